# Project-wide helpers for declaring subdirectories, tests and benchmarks.

# Adds each listed subdirectory that has a build file.
function(pelaxon_add_subdirectories)
  foreach(dir IN LISTS ARGN)
    if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt")
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

# Precompiles the Qt and JSON headers that dominate compile time of Qt-heavy targets.
function(pelaxon_precompile_qt target)
  target_precompile_headers(${target} PRIVATE "${PROJECT_SOURCE_DIR}/cmake/qt_core_pch.h")
endfunction()

# pelaxon_add_test(<name> SOURCES <files...> LIBS <targets...> [QT_MAIN])
# One test binary linked with exactly what it uses. QT_MAIN runs the tests inside a
# QCoreApplication so that event loops, timers and coroutines work.
function(pelaxon_add_test name)
  cmake_parse_arguments(ARG "QT_MAIN;GUI_MAIN" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_GUI_MAIN)
    target_link_libraries(${name} PRIVATE test_main_gui)
  elseif(ARG_QT_MAIN)
    target_link_libraries(${name} PRIVATE test_main_qt)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock)
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;PELAXON_TEST_BINARY=$<TARGET_FILE:${name}>"
    TIMEOUT 300)
endfunction()

# pelaxon_add_bench(<name> SOURCES <files...> LIBS <targets...>)
# Outside a Release build a benchmark is only kept compiling, so it is compiled unoptimised and
# linked without debug information: the cheapest build that still catches one that rots.
function(pelaxon_add_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark_main)
  target_compile_options(${name} PRIVATE "$<$<NOT:$<CONFIG:Release>>:-O0;-g0>")
  target_link_options(${name} PRIVATE $<$<NOT:$<CONFIG:Release>>:-Wl,--strip-debug>)
endfunction()

# pelaxon_app_library(<name> SOURCES <files...> LIBS <targets...>)
# An internal static library of `app`; the shared library `app` links every one of them.
function(pelaxon_app_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  set_property(GLOBAL APPEND PROPERTY PELAXON_APP_LIBRARIES ${name})
endfunction()
