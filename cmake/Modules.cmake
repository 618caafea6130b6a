# One static library per engine folder, so a folder builds (and is tested) on its own.
#   tosspan_engine_module(NAME core DEPS ... [PUBLIC_LIBS ...])
function(tosspan_engine_module)
  cmake_parse_arguments(M "" "NAME" "DEPS;LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(target tosspan_engine_${M_NAME})
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_include_directories(${target} SYSTEM PUBLIC ${GLM_INCLUDE_DIR})
    target_compile_definitions(${target} PUBLIC GLM_FORCE_XYZW_ONLY GLM_ENABLE_EXPERIMENTAL)
    foreach(dep ${M_DEPS})
      target_link_libraries(${target} PUBLIC tosspan_engine_${dep})
    endforeach()
    target_link_libraries(${target} PUBLIC ${M_LIBS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR}/src)
  endif()
endfunction()

# One GoogleTest executable per test folder: test_<folder path with _>.
function(tosspan_test_folder)
  cmake_parse_arguments(T "" "NAME;DIR;LABEL" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${T_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(target test_${T_NAME})
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${target} PRIVATE ${T_LIBS} tosspan_testsupport GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${target} PRIVATE
    TOSSPAN_FIXTURE_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures"
    TOSSPAN_ASSET_DIR="${PROJECT_SOURCE_DIR}/assets"
    TOSSPAN_BUILD_ASSET_DIR="${CMAKE_BINARY_DIR}/assets"
    TOSSPAN_APP_DIR="${CMAKE_BINARY_DIR}/src/app")
  # Every test of a kind parses the shared headers once, in one host target (below).
  set(kind game)
  if(T_LIBS MATCHES "^tosspan_engine_")
    set(kind engine)
  endif()
  tosspan_test_precompile(${target} ${kind} "${T_LIBS}")
  if(kind STREQUAL "game")
    # The game's test scenes (tests/support/game).
    target_link_libraries(${target} PRIVATE tosspan_testsupport_game)
  endif()
  set(environment "")
  if(T_LABEL STREQUAL "app")
    # The executables these tests run open GL, whose drivers leak at unload from modules that
    # are gone by the time the leak checker reports (no suppression can name them); memory
    # errors are still caught. The unit tests keep the leak checker on.
    set(environment "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1")
  endif()
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300 LABELS "${T_LABEL}" ENVIRONMENT "${environment}")
  if(T_LABEL STREQUAL "unit")
    add_dependencies(tosspan_unit_tests ${target})
  endif()
endfunction()

# Precompiled headers: the standard library, glm, nlohmann/json and fmt (and GoogleTest for tests)
# are parsed once per target instead of once per file. Off with -DTOSSPAN_PCH=OFF.
option(TOSSPAN_PCH "Use precompiled headers" ON)
function(tosspan_precompile target)
  if(NOT TOSSPAN_PCH)
    return()
  endif()
  cmake_parse_arguments(P "TEST" "" "" ${ARGN})
  set(headers <algorithm> <cmath> <cstdint> <filesystem> <functional> <map> <memory> <optional>
      <string> <string_view> <unordered_map> <vector> <glm/glm.hpp> <glm/gtc/quaternion.hpp>
      <nlohmann/json.hpp> <fmt/format.h>)
  if(P_TEST)
    list(APPEND headers <gtest/gtest.h>)
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

# The test executables share two precompiled headers instead of making one each (about 150 MB
# apiece in the sanitized build): one for the engine's tests and one for the game's and the
# executables'. A header precompiled under other macro definitions is not used, so each kind's
# host is built with what its tests see (the engine module alone, or the game library).
function(tosspan_test_precompile target kind libs)
  if(NOT TOSSPAN_PCH)
    return()
  endif()
  set(host tosspan_test_pch_${kind})
  if(NOT TARGET ${host})
    set(source ${CMAKE_BINARY_DIR}/${host}.cpp)
    if(NOT EXISTS ${source})
      file(WRITE ${source} "// Host of the tests' shared precompiled header.\n")
    endif()
    add_library(${host} STATIC ${source})
    if(kind STREQUAL "engine")
      target_link_libraries(${host} PRIVATE tosspan_engine_core)
    else()
      target_link_libraries(${host} PRIVATE ${libs})
    endif()
    target_link_libraries(${host} PRIVATE GTest::gtest GTest::gmock)
    tosspan_precompile(${host} TEST)
  endif()
  target_precompile_headers(${target} REUSE_FROM ${host})
endfunction()
