// For the fuzzers: input that arrives in pieces of sizes drawn from a seed,
// as from a pipe or a terminal, with reads interrupted (EINTR) now and
// then; and output collected in memory.
#pragma once

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <string_view>

#include "byte_source.h"

class piecewise_input {
 public:
  piecewise_input(std::string_view text, std::uint64_t seed)
      : text_(text),
        random_(static_cast<std::minstd_rand::result_type>(seed)),
        largest_(1 + seed % 17) {}

  // All of `text` in the first read that has room for it.
  static piecewise_input whole(std::string_view text) {
    piecewise_input input(text, 0);
    input.largest_ = text.size() + 1;
    return input;
  }

  korean_numeral::app::byte_source source() {
    return korean_numeral::app::byte_source{read, give_back, this};
  }

  // How many bytes the reader has taken and not given back.
  [[nodiscard]] std::size_t consumed() const { return position_; }

 private:
  static ssize_t read(void* context, char* buffer, std::size_t size) {
    auto& self = *static_cast<piecewise_input*>(context);
    if (self.random_() % 8 == 0) {
      errno = EINTR;
      return -1;
    }
    std::uniform_int_distribution<std::size_t> piece(1, self.largest_);
    const std::size_t count =
        std::min({self.text_.size() - self.position_, size, piece(self.random_)});
    std::memcpy(buffer, self.text_.data() + self.position_, count);
    self.position_ += count;
    return static_cast<ssize_t>(count);
  }

  static void give_back(void* context, std::size_t count) {
    static_cast<piecewise_input*>(context)->position_ -= count;
  }

  std::string_view text_;
  std::minstd_rand random_;
  std::size_t largest_;
  std::size_t position_ = 0;
};

// Collects what is written, taking it in pieces drawn from a seed, with
// writes interrupted now and then.
class memory_output {
 public:
  explicit memory_output(std::uint64_t seed)
      : random_(static_cast<std::minstd_rand::result_type>(seed)) {}

  korean_numeral::app::byte_sink sink() { return korean_numeral::app::byte_sink{write, this}; }
  [[nodiscard]] const std::string& text() const { return text_; }

 private:
  static ssize_t write(void* context, const char* bytes, std::size_t size) {
    auto& self = *static_cast<memory_output*>(context);
    if (self.random_() % 8 == 0) {
      errno = EINTR;
      return -1;
    }
    const std::size_t count = std::min<std::size_t>(size, 1 + self.random_() % 4096);
    self.text_.append(bytes, count);
    return static_cast<ssize_t>(count);
  }

  std::minstd_rand random_;
  std::string text_;
};
