// Runs a fuzz target's checks without libFuzzer, on saved inputs: the empty
// input, as libFuzzer runs it first, then each file named on the command
// line, or each file in a folder named there, in name order. Each input is
// copied to a buffer of exactly its size, so that reading past it is caught
// where the build is sanitized. A failed check aborts, naming the input.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

void replay(const std::vector<char>& bytes) {
  const auto copy = std::make_unique<std::uint8_t[]>(bytes.size());
  std::copy(bytes.begin(), bytes.end(), copy.get());
  LLVMFuzzerTestOneInput(copy.get(), bytes.size());
}

bool replay_file(const std::filesystem::path& file) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  std::vector<char> bytes(error ? 0 : size);
  std::ifstream in(file, std::ios::binary);
  if (error || !in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
    static_cast<void>(std::fprintf(stderr, "replay: cannot read %s\n", file.c_str()));
    return false;
  }
  static_cast<void>(std::fprintf(stderr, "replay: %s\n", file.c_str()));
  replay(bytes);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  replay({});
  std::size_t replayed = 1;
  for (int i = 1; i < argc; ++i) {
    const std::filesystem::path argument(argv[i]);
    std::error_code error;
    std::vector<std::filesystem::path> files;
    if (std::filesystem::is_directory(argument, error)) {
      for (const auto& entry : std::filesystem::directory_iterator(argument, error)) {
        if (entry.is_regular_file()) {
          files.push_back(entry.path());
        }
      }
      std::sort(files.begin(), files.end());
    } else {
      files.push_back(argument);
    }
    if (error) {
      static_cast<void>(
          std::fprintf(stderr, "replay: cannot read %s: %s\n", argv[i], error.message().c_str()));
      return 1;
    }
    for (const auto& file : files) {
      if (!replay_file(file)) {
        return 1;
      }
      ++replayed;
    }
  }
  static_cast<void>(std::printf("replayed %zu inputs\n", replayed));
  return 0;
}
