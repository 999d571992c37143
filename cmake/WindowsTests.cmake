# The tests of the Windows build, cross-built and run under Wine (the toolchain file's
# emulator): GoogleTest from Debian's sources (googletest), built by the cross compiler.
set(THOUGHTSMITH_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources, for a cross build")
if(EXISTS ${THOUGHTSMITH_GOOGLETEST_SOURCE}/CMakeLists.txt)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(${THOUGHTSMITH_GOOGLETEST_SOURCE} googletest EXCLUDE_FROM_ALL SYSTEM)
  # Where a native build finds it among the system's headers: for every target here.
  include_directories(SYSTEM ${THOUGHTSMITH_GOOGLETEST_SOURCE}/googletest/include)
  set(GTest_FOUND TRUE)
else()
  set(GTest_FOUND FALSE)
endif()

# Every test runs under Wine, in one prefix made for the run in a temporary folder: a
# CTest fixture makes it and keeps its server up (without it, parallel tests race the
# prefix's creation), and at the end ends that server and removes the prefix. A WINEPREFIX
# in the environment is used instead, and left as it is.
function(thoughtsmith_wine_tests target properties_var)
  find_program(THOUGHTSMITH_WINE NAMES wine wine64 REQUIRED)
  set(state ${CMAKE_BINARY_DIR}/wine-prefix.path)
  set(prefix_script ${PROJECT_SOURCE_DIR}/cmake/wine-prefix.sh)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/wine-run.sh.in ${CMAKE_BINARY_DIR}/wine-run @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set_target_properties(${target} PROPERTIES CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run)

  add_test(NAME Wine.StartPrefix COMMAND sh ${prefix_script} start ${state})
  set_tests_properties(Wine.StartPrefix PROPERTIES FIXTURES_SETUP wine TIMEOUT 120)
  add_test(NAME Wine.EndPrefix COMMAND sh ${prefix_script} end ${state})
  set_tests_properties(Wine.EndPrefix PROPERTIES FIXTURES_CLEANUP wine TIMEOUT 60)

  # The console window's front end at a real Windows console: Wine inside tmux.
  add_test(NAME Windows.ConsoleInTmux
    COMMAND sh ${PROJECT_SOURCE_DIR}/tests/windows_console.sh ${CMAKE_BINARY_DIR}/wine-run
      $<TARGET_FILE:thoughtsmith>)
  set_tests_properties(Windows.ConsoleInTmux PROPERTIES FIXTURES_REQUIRED wine TIMEOUT 120
    SKIP_RETURN_CODE 77)

  set(${properties_var} ${${properties_var}} FIXTURES_REQUIRED wine PARENT_SCOPE)
endfunction()
