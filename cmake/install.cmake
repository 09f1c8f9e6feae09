# What `cmake --install` puts in place: the program and its man page, the
# library with its header, a CMake package and a pkg-config file.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

install(TARGETS korean-numeral RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS korean_numeral EXPORT korean_numeral-targets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(FILES include/korean_numeral.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/korean_numeral)
install(EXPORT korean_numeral-targets NAMESPACE korean_numeral:: DESTINATION ${package_dir})
configure_package_config_file(cmake/korean_numeral-config.cmake.in
  ${PROJECT_BINARY_DIR}/korean_numeral-config.cmake INSTALL_DESTINATION ${package_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/korean_numeral-config-version.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES
  ${PROJECT_BINARY_DIR}/korean_numeral-config.cmake
  ${PROJECT_BINARY_DIR}/korean_numeral-config-version.cmake
  DESTINATION ${package_dir})

configure_file(cmake/korean_numeral.pc.in ${PROJECT_BINARY_DIR}/korean_numeral.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/korean_numeral.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

# Debian ships man pages compressed.
find_program(GZIP gzip REQUIRED)
set(man_page ${PROJECT_BINARY_DIR}/korean-numeral.1.gz)
add_custom_command(OUTPUT ${man_page}
  COMMAND ${GZIP} -9 -n -c ${PROJECT_SOURCE_DIR}/man/korean-numeral.1 > ${man_page}
  DEPENDS man/korean-numeral.1
  COMMENT "Compressing the man page")
add_custom_target(man_page ALL DEPENDS ${man_page})
install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
