# The Windows game: a version resource in thoughtsmith.exe, and the zip a player unzips
# and runs (cmake --workflow --preset windows makes thoughtsmith-<version>-win64.zip):
# thoughtsmith.exe, README.txt (in Windows line ends) and LICENSE.txt, in one folder.
set(win_dir ${PROJECT_SOURCE_DIR}/packaging/windows)

# The resource's version is the project's: 1.06 is 1,6,0,0, shown as "1.06".
math(EXPR THOUGHTSMITH_RC_VERSION_MINOR "${PROJECT_VERSION_MINOR} + 0")
set(THOUGHTSMITH_RC_VERSION "${PROJECT_VERSION_MAJOR},${THOUGHTSMITH_RC_VERSION_MINOR},0,0")
configure_file(${win_dir}/thoughtsmith.rc.in ${CMAKE_CURRENT_BINARY_DIR}/thoughtsmith.rc @ONLY)
enable_language(RC)
target_sources(thoughtsmith PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/thoughtsmith.rc)

# The texts a player opens with Notepad: "\r\n" line ends, whatever git checked out.
set(zip_files ${CMAKE_CURRENT_BINARY_DIR}/zip)
foreach(pair "README.txt;${win_dir}/README.txt" "LICENSE.txt;${PROJECT_SOURCE_DIR}/LICENSE")
  list(GET pair 0 name)
  list(GET pair 1 source)
  file(READ ${source} text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE ${zip_files}/${name} "${text}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
endforeach()

option(THOUGHTSMITH_WINDOWS_ZIP "Set up CPack for the Windows zip (the windows preset)" OFF)
if(NOT THOUGHTSMITH_WINDOWS_ZIP)
  return()
endif()
install(FILES ${zip_files}/README.txt ${zip_files}/LICENSE.txt DESTINATION .)
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The thoughtsmith developers")
set(CPACK_SYSTEM_NAME win64)
set(CPACK_STRIP_FILES ON)
include(CPack)
