# GoogleTest from the Debian source package, built with the same compiler as the code,
# so the same tests build natively and for Windows.
set(RUVODIM_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources")
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
add_subdirectory(${RUVODIM_GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

# Fixtures are found through a compile definition, never the working directory.
# Wine shows the Unix root as drive Z:.
if(WIN32)
  set(RUVODIM_TEST_DATA_DIR "Z:${PROJECT_SOURCE_DIR}/tests/data")
  set(RUVODIM_PACKAGE_DIR "Z:${PROJECT_SOURCE_DIR}/package")
else()
  set(RUVODIM_TEST_DATA_DIR "${PROJECT_SOURCE_DIR}/tests/data")
  set(RUVODIM_PACKAGE_DIR "${PROJECT_SOURCE_DIR}/package")
endif()

# One executable per area, registered as one CTest test. add_test runs it through
# CMAKE_CROSSCOMPILING_EMULATOR (wine) in the Windows build.
function(ruvodim_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  ruvodim_target_options(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest_main)
  # Test helpers shared between test programs live in tests/support.
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE
    RUVODIM_TEST_DATA_DIR="${RUVODIM_TEST_DATA_DIR}")
  add_test(NAME ${name} COMMAND ${name})
endfunction()
