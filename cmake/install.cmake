# What `cmake --install` puts in place, in two components, one for each
# Debian package (cmake/debian_package.cmake):
#   program      the program, its man page, its bash completion
#   development  the header, the static (or shared) library, a CMake package
#                and a pkg-config file
# Each also installs its package's copyright file.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(KOREAN_NUMERAL_PROGRAM_PACKAGE korean-numeral)
set(KOREAN_NUMERAL_DEVELOPMENT_PACKAGE libkorean-numeral-dev)
set(KOREAN_NUMERAL_MAINTAINER "korean-numeral maintainers <maintainers@korean-numeral.invalid>")

install(TARGETS korean-numeral RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)
install(FILES src/app/korean-numeral.bash-completion
  DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME korean-numeral
  COMPONENT program)
install(TARGETS korean_numeral EXPORT korean_numeral-targets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development
    NAMELINK_COMPONENT development)
install(FILES include/korean_numeral.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT development)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/korean_numeral)
install(EXPORT korean_numeral-targets NAMESPACE korean_numeral:: DESTINATION ${package_dir}
  COMPONENT development)
configure_package_config_file(cmake/korean_numeral-config.cmake.in
  ${PROJECT_BINARY_DIR}/korean_numeral-config.cmake INSTALL_DESTINATION ${package_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/korean_numeral-config-version.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES
  ${PROJECT_BINARY_DIR}/korean_numeral-config.cmake
  ${PROJECT_BINARY_DIR}/korean_numeral-config-version.cmake
  DESTINATION ${package_dir} COMPONENT development)

# The pkg-config file finds the prefix from its own folder, so the tree can
# be installed under any prefix (`cmake --install --prefix`). The way up
# depends on how deep the library folder is (lib, lib/x86_64-linux-gnu), so
# it is computed here; folders given as absolute paths are written as they
# are.
set(pkgconfig_dir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
if(IS_ABSOLUTE ${pkgconfig_dir})
  set(pc_prefix ${CMAKE_INSTALL_PREFIX})
else()
  file(RELATIVE_PATH pc_up ${CMAKE_INSTALL_PREFIX}/${pkgconfig_dir} ${CMAKE_INSTALL_PREFIX})
  string(REGEX REPLACE "/$" "" pc_up ${pc_up})
  set(pc_prefix "\${pcfiledir}/${pc_up}")
endif()
foreach(dir INCLUDEDIR LIBDIR)
  if(IS_ABSOLUTE ${CMAKE_INSTALL_${dir}})
    set(pc_${dir} ${CMAKE_INSTALL_${dir}})
  else()
    set(pc_${dir} "\${prefix}/${CMAKE_INSTALL_${dir}}")
  endif()
endforeach()
configure_file(cmake/korean_numeral.pc.in ${PROJECT_BINARY_DIR}/korean_numeral.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/korean_numeral.pc DESTINATION ${pkgconfig_dir}
  COMPONENT development)

# Debian ships man pages compressed.
find_program(GZIP gzip REQUIRED)
set(man_page ${PROJECT_BINARY_DIR}/korean-numeral.1.gz)
add_custom_command(OUTPUT ${man_page}
  COMMAND ${GZIP} -9 -n -c ${PROJECT_SOURCE_DIR}/man/korean-numeral.1 > ${man_page}
  DEPENDS man/korean-numeral.1
  COMMENT "Compressing the man page")
add_custom_target(man_page ALL DEPENDS ${man_page})
install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT program)

# The license, in Debian's machine-readable copyright format: the license's
# terms from "Permission" on, indented by one space, an empty line as " .".
file(READ LICENSE license)
string(REGEX REPLACE "^.*\n(Permission)" "\\1" license "${license}")
string(REGEX REPLACE "\n$" "" license "${license}")
string(REPLACE "\n" ";" license_lines "${license}")
set(license_text "")
foreach(line IN LISTS license_lines)
  if(line STREQUAL "")
    string(APPEND license_text " .\n")
  else()
    string(APPEND license_text " ${line}\n")
  endif()
endforeach()
string(REGEX REPLACE "\n$" "" license_text "${license_text}")
configure_file(cmake/copyright.in ${PROJECT_BINARY_DIR}/copyright @ONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS LICENSE)

# A Debian changelog for each package, as Debian's policy asks of every
# package; its date is the build's, or SOURCE_DATE_EPOCH's.
string(TIMESTAMP changelog_date "%a, %d %b %Y %H:%M:%S +0000" UTC)
foreach(component program development)
  string(TOUPPER ${component} upper)
  set(doc_dir ${CMAKE_INSTALL_DATAROOTDIR}/doc/${KOREAN_NUMERAL_${upper}_PACKAGE})
  set(KOREAN_NUMERAL_CHANGELOG_PACKAGE ${KOREAN_NUMERAL_${upper}_PACKAGE})
  set(changelog ${PROJECT_BINARY_DIR}/${component}/changelog)
  configure_file(cmake/changelog.in ${changelog} @ONLY)
  add_custom_command(OUTPUT ${changelog}.gz
    COMMAND ${GZIP} -9 -n -c ${changelog} > ${changelog}.gz
    DEPENDS ${changelog}
    COMMENT "Compressing the ${component} package's changelog")
  add_custom_target(${component}_changelog ALL DEPENDS ${changelog}.gz)
  install(FILES ${PROJECT_BINARY_DIR}/copyright ${changelog}.gz DESTINATION ${doc_dir}
    COMPONENT ${component})
endforeach()
