# Every fuzz target's checks as an ordinary test: each fuzz/<target>_fuzzer.cpp
# is built with fuzz/replay_main.cpp instead of libFuzzer and run on its seed
# corpus, fuzz/corpus/<target>/, so that every saved input stays a
# regression case in every build.
file(GLOB fuzz_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/fuzz/*_fuzzer.cpp)

# FuzzedDataProvider.h comes with clang (Debian: libclang-common-*-dev), in
# its resource folder, which clang++ searches and g++ does not. Only that
# header is copied into the build tree, since the rest of the folder holds
# clang's own versions of compiler headers.
set(clang_resource_dirs)
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-resource-dir
    OUTPUT_VARIABLE resource_dir OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  list(APPEND clang_resource_dirs ${resource_dir})
endif()
file(GLOB installed_resource_dirs LIST_DIRECTORIES true /usr/lib/llvm-*/lib/clang/*)
list(SORT installed_resource_dirs COMPARE NATURAL ORDER DESCENDING)
list(APPEND clang_resource_dirs ${installed_resource_dirs})
set(data_provider_header)
foreach(dir IN LISTS clang_resource_dirs)
  if(EXISTS ${dir}/include/fuzzer/FuzzedDataProvider.h)
    set(data_provider_header ${dir}/include/fuzzer/FuzzedDataProvider.h)
    break()
  endif()
endforeach()
set(data_provider_dir ${CMAKE_CURRENT_BINARY_DIR}/fuzzed_data_provider)
if(data_provider_header)
  configure_file(${data_provider_header} ${data_provider_dir}/fuzzer/FuzzedDataProvider.h COPYONLY)
endif()

foreach(source IN LISTS fuzz_sources)
  get_filename_component(fuzzer ${source} NAME_WE)
  string(REGEX REPLACE "_fuzzer$" "" target ${fuzzer})
  file(STRINGS ${source} needs_data_provider REGEX "FuzzedDataProvider\\.h")
  if(needs_data_provider AND NOT data_provider_header)
    message(STATUS "No FuzzedDataProvider.h (Debian package libclang-common-14-dev): "
                   "the ${target} corpus is not replayed")
    continue()
  endif()
  add_executable(${target}_replay ${source} ${PROJECT_SOURCE_DIR}/fuzz/replay_main.cpp)
  target_include_directories(${target}_replay SYSTEM PRIVATE ${data_provider_dir})
  target_link_libraries(${target}_replay PRIVATE
    korean_numeral_console korean_numeral_internal korean_numeral_warnings)
  add_test(NAME fuzz_corpus_${target}
    COMMAND ${target}_replay ${PROJECT_SOURCE_DIR}/fuzz/corpus/${target})
  set_tests_properties(fuzz_corpus_${target} PROPERTIES
    ENVIRONMENT LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0)
endforeach()
