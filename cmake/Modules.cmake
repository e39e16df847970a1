# One static library per source folder, and one test program per test folder.

# runner_library(NAME DIR [DEPS ...]): every .cpp directly in DIR becomes library NAME.
# A folder with headers only becomes an interface library, so dependants can link it either way.
function(runner_library name dir)
  # a library waits for its folder: a placeholder target for code not yet written only hides what is missing
  if(NOT IS_DIRECTORY ${CMAKE_SOURCE_DIR}/${dir})
    message(FATAL_ERROR "runner_library(${name}): folder ${dir} does not exist; add the library with its first source")
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()

# runner_tests(DIR [DEPS ...]): every .cpp in tests/DIR becomes one GoogleTest program.
function(runner_tests dir)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  string(REPLACE "/" "_" name "test_${dir}")
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE RUNNER_SOURCE_DIR="${CMAKE_SOURCE_DIR}" RUNNER_BINARY_DIR="${CMAKE_BINARY_DIR}")
  # each test runs in its own process, so the game's global record starts fresh for every test
  # found when ctest runs, not right after linking: an executable just written can still be busy to exec
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp")
endfunction()
