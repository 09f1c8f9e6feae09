# `cpack -G DEB` in the build tree makes a Debian package of what
# cmake/install.cmake installs, under /usr.
set(CPACK_PACKAGE_NAME korean-numeral)
set(CPACK_PACKAGE_VENDOR "korean-numeral")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "print the value of a Korean numeral")
set(CPACK_PACKAGE_DESCRIPTION
  "korean-numeral reads a Korean numeral written in Sino-Korean number syllables\n(Hangul), such as 만이천삼백십, and prints its value. The package also holds\nthe korean_numeral C++ library, with its header, CMake package and\npkg-config file.")
set(CPACK_PACKAGE_CONTACT "korean-numeral maintainers <maintainers@korean-numeral.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_STRIP_FILES ON)
# Dependencies as dpkg-shlibdeps finds them from the program's libraries.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
