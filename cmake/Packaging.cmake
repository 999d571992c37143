# The Debian package (and a .tar.gz of the same files), made by CPack from the package
# preset: `cmake --workflow --preset package`. The preset chooses what a package build is
# (Release, /usr/games, Debian's hardening flags); this file adds the files a package
# carries and describes it. Everything here is off unless THOUGHTSMITH_PACKAGE is on, so
# the everyday build and `cmake --install` stay as they are.
option(THOUGHTSMITH_PACKAGE "Install the package's files and set up CPack (the package preset)" OFF)
if(NOT THOUGHTSMITH_PACKAGE)
  return()
endif()

# The package promises line editing, and its Depends come from what the program links.
if(NOT THOUGHTSMITH_LINE_EDITING OR NOT LIBEDIT_INCLUDE_DIR OR NOT LIBEDIT_LIBRARY)
  message(FATAL_ERROR "The package is built with line editing: install libedit-dev")
endif()
if(NOT CMAKE_INSTALL_BINDIR STREQUAL "games")
  message(WARNING "A Debian package of a game installs it in /usr/games (CMAKE_INSTALL_BINDIR=games)")
endif()

set(pkg_dir ${CMAKE_CURRENT_SOURCE_DIR}/packaging)
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/${PROJECT_NAME})

# The changelog's newest entry must be this version; its date dates every entry of the
# .deb (SOURCE_DATE_EPOCH, unless the caller sets one), so that rebuilds give the same bytes.
find_program(DPKG_PARSECHANGELOG dpkg-parsechangelog REQUIRED)
foreach(field Version Timestamp)
  execute_process(COMMAND ${DPKG_PARSECHANGELOG} -l ${pkg_dir}/changelog -S${field}
    OUTPUT_VARIABLE changelog_${field} OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endforeach()
if(NOT changelog_Version STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "packaging/changelog's newest entry is ${changelog_Version}, not ${PROJECT_VERSION}")
endif()
set(THOUGHTSMITH_PACKAGE_TIME ${changelog_Timestamp})
configure_file(${CMAKE_CURRENT_LIST_DIR}/PackagingTime.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/PackagingTime.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/PackagingTime.cmake)

# The manual page and the changelog compressed as Debian does: gzip -9n, no name, no time.
find_program(GZIP_PROGRAM gzip REQUIRED)
set(man_gz ${CMAKE_CURRENT_BINARY_DIR}/thoughtsmith.6.gz)
set(changelog_gz ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${man_gz}
  COMMAND ${GZIP_PROGRAM} -9n -c ${CMAKE_CURRENT_SOURCE_DIR}/doc/thoughtsmith.6 > ${man_gz}
  DEPENDS doc/thoughtsmith.6 VERBATIM)
add_custom_command(OUTPUT ${changelog_gz}
  COMMAND ${GZIP_PROGRAM} -9n -c ${pkg_dir}/changelog > ${changelog_gz}
  DEPENDS packaging/changelog VERBATIM)
add_custom_target(thoughtsmith_package_files ALL DEPENDS ${man_gz} ${changelog_gz})

install(FILES ${man_gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${changelog_gz} ${pkg_dir}/copyright DESTINATION ${doc_dir})
install(FILES ${pkg_dir}/thoughtsmith.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${pkg_dir}/thoughtsmith.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${pkg_dir}/org.example.thoughtsmith.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# CPack strips the program (CPACK_STRIP_FILES); Debian also drops the compiler's notes.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/thoughtsmith\"
      COMMAND_ERROR_IS_FATAL ANY)
  endif()")

# What the package says of itself: a one-line summary, then the long description.
file(READ ${pkg_dir}/description.txt description)
string(FIND "${description}" "\n" summary_end)
string(SUBSTRING "${description}" 0 ${summary_end} summary)
math(EXPR summary_end "${summary_end} + 1")
string(SUBSTRING "${description}" ${summary_end} -1 description)
string(STRIP "${description}" description)

set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_GENERATOR DEB TGZ)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The thoughtsmith developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${summary}")
# CPack puts the summary before it as the first line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${description}")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
# Directories 0755 whatever the umask of whoever builds.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# A distributor puts its own name and address here (see README, Install).
set(THOUGHTSMITH_MAINTAINER "The thoughtsmith developers <thoughtsmith@example.org>"
  CACHE STRING "The package's Maintainer field")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${THOUGHTSMITH_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

include(CPack)
