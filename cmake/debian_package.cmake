# `cpack -G DEB` in the build tree (or `cmake --workflow --preset deb`) makes
# two Debian packages of what cmake/install.cmake installs, under /usr: the
# program, and the library's development files. Configured with
# -DCMAKE_INSTALL_PREFIX=/usr, as the deb preset is, the library goes to
# Debian's multiarch folder (lib/x86_64-linux-gnu).
set(CPACK_PACKAGE_NAME korean-numeral)
set(CPACK_PACKAGE_VENDOR "the korean-numeral authors")
set(CPACK_PACKAGE_CONTACT ${KOREAN_NUMERAL_MAINTAINER})
set(CPACK_PACKAGE_HOMEPAGE_URL "https://korean-numeral.invalid/")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)

set(CPACK_COMPONENTS_ALL program development)
set(CPACK_DEB_COMPONENT_INSTALL ON)
# Each package's description below starts with its own summary line. CPack
# puts the project's summary before it unless the summary is left at
# CPack's default text.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CMAKE_PROJECT_NAME} built using CMake")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)

set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME ${KOREAN_NUMERAL_PROGRAM_PACKAGE})
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PROGRAM_DESCRIPTION
  "convert Korean numerals to numbers and back\nkorean-numeral converts Korean numerals written in Hangul, such as 만이천삼백십,\nto their exact values, and values to numerals in four styles: its arguments,\nthe lines of standard input or chosen fields of them, in the manner of numfmt.")
# The bash completion it installs is read by bash-completion.
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SUGGESTS bash-completion)
# Dependencies as dpkg-shlibdeps finds them from the program's libraries.
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SHLIBDEPS ON)

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME ${KOREAN_NUMERAL_DEVELOPMENT_PACKAGE})
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION
  "C++ library for Korean numerals: development files\nThe korean_numeral C++20 library reads Korean numerals written in Hangul,\nsuch as 만이천삼백십, to their values (exact past 2^53, or strictly, saying\nwhat is wrong and where) and writes values as numerals. This package holds\nits header, static library, CMake package and pkg-config file.")
include(CPack)
