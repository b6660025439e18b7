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

# Whole runs link the suites of a library's test folders into one program, which saves most of
# the links; a developer's build keeps a program per suite, so that changing one relinks only it.
option(PELAXON_TEST_PROGRAM_PER_FOLDER "Link the suites of a library's tests into one program" OFF)

# pelaxon_add_test(<name> SOURCES <files...> LIBS <targets...> [QT_MAIN | GUI_MAIN | OWN_MAIN]
#                  [ALONE])
# A test suite linked with exactly what it uses, and its ctest entry <name>. QT_MAIN runs the
# tests inside a QCoreApplication so that event loops, timers and coroutines work; GUI_MAIN inside
# a headless QGuiApplication; OWN_MAIN takes the suite's own main. A suite with its own main, or
# marked ALONE, always gets a program of its own.
function(pelaxon_add_test name)
  cmake_parse_arguments(ARG "QT_MAIN;GUI_MAIN;OWN_MAIN;ALONE" "" "SOURCES;LIBS" ${ARGN})
  if(ARG_GUI_MAIN)
    set(kind gui)
    set(main test_main_gui)
  elseif(ARG_QT_MAIN)
    set(kind qt)
    set(main test_main_qt)
  else()
    set(kind plain)
    set(main test_main)
  endif()
  if(ARG_OWN_MAIN)
    set(main "")
    set(ARG_ALONE TRUE)
  endif()
  if(PELAXON_TEST_PROGRAM_PER_FOLDER AND NOT ARG_ALONE)
    # The folder's program compiles the suites' sources itself, in batches, which parses the
    # headers they share once a batch: a test's file-local helpers need names that no other test
    # of its folder uses. The suite's own target compiles nothing: it carries what the suite
    # needs (libraries, definitions, build dependencies) to the program.
    set(carrier "${CMAKE_CURRENT_BINARY_DIR}/${name}_suite.h")
    file(CONFIGURE OUTPUT "${carrier}" CONTENT "")
    add_library(${name} OBJECT "${carrier}")
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
    target_link_libraries(${name} PUBLIC ${ARG_LIBS} ${main} GTest::gtest GTest::gmock)
    # The suites of a whole library (of one section of the application) share one program, so
    # that most of them are batches of a program that precompiles their headers, not programs of
    # one batch that each parse them again. A batch still holds sources of one folder only, whose
    # file-local names are kept apart.
    file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}/tests" "${CMAKE_CURRENT_SOURCE_DIR}")
    string(REPLACE "/" ";" parts "${folder}")
    list(LENGTH parts depth)
    if(depth GREATER 1 AND folder MATCHES "^app/")
      list(SUBLIST parts 0 2 parts)
    else()
      list(SUBLIST parts 0 1 parts)
    endif()
    list(JOIN parts "_" library)
    string(MAKE_C_IDENTIFIER "${library}_${kind}_suites" program)
    string(MAKE_C_IDENTIFIER "${folder}_${kind}" batch_stem)
    if(NOT TARGET ${program})
      add_executable(${program})
      set_target_properties(${program} PROPERTIES UNITY_BUILD ${PELAXON_UNITY_BUILD}
                                                  UNITY_BUILD_MODE GROUP)
      target_include_directories(${program} PRIVATE "${PROJECT_SOURCE_DIR}")
      set_property(GLOBAL APPEND PROPERTY PELAXON_TEST_PROGRAMS ${program})
    endif()
    target_sources(${program} PRIVATE ${ARG_SOURCES})
    get_property(batched GLOBAL PROPERTY PELAXON_BATCHED_${batch_stem})
    if(NOT batched)
      set(batched 0)
    endif()
    foreach(source IN LISTS ARG_SOURCES)
      get_filename_component(source "${source}" ABSOLUTE)
      math(EXPR batch "${batched} / 8")
      set_property(SOURCE "${source}" TARGET_DIRECTORY ${program} PROPERTY
                   UNITY_GROUP "${batch_stem}_${batch}")
      math(EXPR batched "${batched} + 1")
    endforeach()
    set_property(GLOBAL PROPERTY PELAXON_BATCHED_${batch_stem} ${batched})
    target_link_libraries(${program} PRIVATE ${name})
    target_compile_definitions(${program} PRIVATE
      "$<TARGET_PROPERTY:${name},COMPILE_DEFINITIONS>")
    target_include_directories(${program} PRIVATE
      "$<TARGET_PROPERTY:${name},INCLUDE_DIRECTORIES>")
    set(sources "")
    foreach(source IN LISTS ARG_SOURCES)
      get_filename_component(source "${source}" ABSOLUTE)
      file(RELATIVE_PATH source "${PROJECT_SOURCE_DIR}" "${source}")
      list(APPEND sources "${source}")
    endforeach()
    list(JOIN sources "," sources)
    set(command ${program} "--suite-sources=${sources}")
  else()
    set(program ${name})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} ${main} GTest::gtest GTest::gmock)
    set(command ${name})
  endif()
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}")
  add_test(NAME ${name} COMMAND ${command})
  set(environment "QT_QPA_PLATFORM=offscreen" "PELAXON_TEST_BINARY=$<TARGET_FILE:${program}>"
                  ${PELAXON_TEST_ENVIRONMENT})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT 300)
endfunction()

# pelaxon_add_sanitized_test(<name> SOURCES <files...> LIBS <targets...> [QT_MAIN])
# A test whose own sources (and the headers they include) are built under the address and
# undefined-behaviour sanitizers: lifetime faults that a plain build runs through silently.
function(pelaxon_add_sanitized_test name)
  pelaxon_add_test(${name} ${ARGN} ALONE)
  set(flags -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_compile_options(${name} PRIVATE ${flags})
  target_link_options(${name} PRIVATE ${flags})
endfunction()

# pelaxon_add_bench(<name> SOURCES <files...> LIBS <targets...>)
# Every benchmark program runs with the house defaults (bench/benchmark_defaults.h): a program
# without a main of its own gets the shared one. Outside a Release build a benchmark is only kept
# compiling: its sources are compiled unoptimised and without debug information, all in one target,
# and the program is built only when asked for by name (`cmake --build build --target <name>`),
# which spares a test build some ninety links that no test runs.
function(pelaxon_add_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  if(CMAKE_BUILD_TYPE STREQUAL "Release")
    add_executable(${name} ${ARG_SOURCES})
  else()
    add_executable(${name} EXCLUDE_FROM_ALL ${ARG_SOURCES})
    # Every benchmark's sources are also compiled in one target of all of them, which the build
    # makes, so that they share one precompiled header of what they include; the definitions a
    # benchmark is given after this call reach its sources there through the sources' own
    # properties (pelaxon_precompile_shared_programs).
    if(NOT TARGET pelaxon_bench_sources)
      add_library(pelaxon_bench_sources OBJECT)
      target_compile_options(pelaxon_bench_sources PRIVATE -O0 -g0)
    endif()
    target_sources(pelaxon_bench_sources PRIVATE ${ARG_SOURCES})
    target_link_libraries(pelaxon_bench_sources PRIVATE ${ARG_LIBS} pelaxon_bench_main)
    set_property(GLOBAL APPEND PROPERTY PELAXON_BENCHES ${name})
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} pelaxon_bench_main)
  target_compile_options(${name} PRIVATE "$<$<NOT:$<CONFIG:Release>>:-O0;-g0>")
  target_link_options(${name} PRIVATE $<$<NOT:$<CONFIG:Release>>:-Wl,--strip-all>)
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

# Sets PELAXON_CLANGXX, and PELAXON_LIBFUZZER_WORKS to whether that clang links a libFuzzer
# target here; probed once a build tree.
function(pelaxon_find_libfuzzer)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    set(PELAXON_CLANGXX "${CMAKE_CXX_COMPILER}" CACHE FILEPATH "The clang that builds the fuzzers")
  else()
    find_program(PELAXON_CLANGXX NAMES clang++-16 clang++)
  endif()
  if(PELAXON_CLANGXX AND NOT DEFINED PELAXON_LIBFUZZER_WORKS)
    set(probe "${CMAKE_BINARY_DIR}/fuzz_probe.cpp")
    file(WRITE "${probe}"
      "#include <cstddef>\n#include <cstdint>\n"
      "extern \"C\" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }\n")
    execute_process(
      COMMAND "${PELAXON_CLANGXX}" -fsanitize=fuzzer "${probe}" -o "${CMAKE_BINARY_DIR}/fuzz_probe"
      RESULT_VARIABLE probe_result OUTPUT_QUIET ERROR_QUIET)
    if(probe_result EQUAL 0)
      set(PELAXON_LIBFUZZER_WORKS ON CACHE INTERNAL "")
    else()
      set(PELAXON_LIBFUZZER_WORKS OFF CACHE INTERNAL "")
    endif()
  endif()
endfunction()

# pelaxon_add_fuzzer(<binary> SOURCES <files...> [FLAGS <compile flags...>] [LINK <args...>])
# Builds the libFuzzer program <binary> with clang under the address and undefined sanitizers.
# Each source compiles as a step of its own, so that a fuzzer's sources build in parallel instead
# of in one long clang run near the end of a build, and a source that several fuzzers of a folder
# share with the same flags compiles once. Line tables are all the debug information a sanitizer
# report needs for its file and line numbers, and far cheaper to write than full information.
function(pelaxon_add_fuzzer binary)
  cmake_parse_arguments(ARG "" "" "SOURCES;FLAGS;LINK" ${ARGN})
  set(flags -std=c++20 -g1 -O1 -fsanitize=fuzzer,address,undefined
            -fno-sanitize-recover=undefined "-I${PROJECT_SOURCE_DIR}" ${ARG_FLAGS})
  string(MD5 flags_key "${flags}")
  string(SUBSTRING "${flags_key}" 0 8 flags_key)
  set(objects "")
  foreach(source IN LISTS ARG_SOURCES)
    get_filename_component(source "${source}" ABSOLUTE)
    file(RELATIVE_PATH object "${PROJECT_SOURCE_DIR}" "${source}")
    set(object "${CMAKE_CURRENT_BINARY_DIR}/fuzz_objects_${flags_key}/${object}.o")
    get_property(known DIRECTORY PROPERTY PELAXON_FUZZ_OBJECTS)
    if(NOT object IN_LIST known)
      set_property(DIRECTORY APPEND PROPERTY PELAXON_FUZZ_OBJECTS "${object}")
      add_custom_command(OUTPUT "${object}"
        COMMAND "${PELAXON_CLANGXX}" ${flags} -MD -MF "${object}.d" -c "${source}" -o "${object}"
        DEPENDS "${source}"
        DEPFILE "${object}.d"
        COMMAND_EXPAND_LISTS
        VERBATIM)
    endif()
    list(APPEND objects "${object}")
  endforeach()
  add_custom_command(OUTPUT "${binary}"
    COMMAND "${PELAXON_CLANGXX}" -fsanitize=fuzzer,address,undefined ${objects} ${ARG_LINK}
            -o "${binary}"
    DEPENDS ${objects}
    COMMENT "Linking the fuzzer ${binary}"
    VERBATIM)
endfunction()

# pelaxon_add_fuzz_test(<name> SOURCES <files...> [LINK <flags...>] CORPUS <dir> RUNS <count>)
# A libFuzzer target built with clang under the address and undefined sanitizers, and a test
# that runs every seed in CORPUS and then RUNS inputs in all. New inputs go to the build tree,
# never to the seeds. Without a clang whose libFuzzer links, neither is added.
#
# A count of inputs, not a time, bounds the test: the same work on a loaded machine as on an
# idle one, and a cost that does not grow with the machine's speed. The seeds carry the
# coverage that longer runs reached; the count only adds fresh mutations on top of them.
function(pelaxon_add_fuzz_test name)
  cmake_parse_arguments(ARG "" "CORPUS;RUNS" "SOURCES;LINK" ${ARGN})
  pelaxon_find_libfuzzer()
  if(NOT PELAXON_LIBFUZZER_WORKS)
    return()
  endif()
  set(binary "${CMAKE_CURRENT_BINARY_DIR}/${name}")
  pelaxon_add_fuzzer("${binary}" SOURCES ${ARG_SOURCES} LINK ${ARG_LINK})
  add_custom_target(${name}_build ALL DEPENDS "${binary}")
  file(MAKE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}/${name}_inputs")
  add_test(NAME ${name}
    COMMAND "${binary}" -runs=${ARG_RUNS} -timeout=10 -rss_limit_mb=2048
            "${CMAKE_CURRENT_BINARY_DIR}/${name}_inputs" "${ARG_CORPUS}"
    WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
endfunction()

# pelaxon_precompile_shared_includes(<target> <min-batches> <batch-size>)
# Precompiles the headers that at least two of the target's own sources include, as the target
# itself reaches them, so that its batches of sources parse them once a target instead of once a
# batch. Building the precompiled header costs about one batch's parse, so a target of fewer than
# <min-batches> batches is left as it is. Headers matching the optional fourth argument are left
# out. Called once the target has all its sources.
function(pelaxon_precompile_shared_includes target min_batches batch_size)
  set(left_out "${ARGV3}")
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  list(FILTER sources INCLUDE REGEX "\\.(cpp|cc|cxx)$")
  list(LENGTH sources source_count)
  math(EXPR batches "(${source_count} + ${batch_size} - 1) / ${batch_size}")
  if(batches LESS min_batches)
    return()
  endif()
  set(counted "")
  foreach(source IN LISTS sources)
    if(NOT IS_ABSOLUTE "${source}")
      set(source "${source_dir}/${source}")
    endif()
    if(NOT EXISTS "${source}")
      continue()
    endif()
    file(STRINGS "${source}" lines REGEX "^#include [<\"][^>\"]+[>\"]")
    list(REMOVE_DUPLICATES lines)
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^#include ([<\"][^>\"]+[>\"]).*" "\\1" header "${line}")
      # Only headers named from the source root: one named beside its source is not found from
      # the build folder's precompiled header.
      string(REGEX REPLACE "^\"(.*)\"$" "\\1" quoted "${header}")
      if(header MATCHES "\\.cpp" OR (left_out AND header MATCHES "${left_out}") OR
         (NOT quoted STREQUAL header AND NOT EXISTS "${PROJECT_SOURCE_DIR}/${quoted}"))
        continue()
      endif()
      string(MAKE_C_IDENTIFIER "${header}" key)
      if(NOT DEFINED count_${key})
        set(count_${key} 0)
        list(APPEND counted "${header}")
      endif()
      math(EXPR count_${key} "${count_${key}} + 1")
    endforeach()
  endforeach()
  set(shared "")
  foreach(header IN LISTS counted)
    string(MAKE_C_IDENTIFIER "${header}" key)
    if(count_${key} GREATER_EQUAL 2)
      list(APPEND shared "${header}")
    endif()
  endforeach()
  if(shared)
    # Listed in a header of its own, rewritten only when the list changes: the precompiled header
    # is then built again, which CMake's own list of it, kept at its first time, would not cause.
    list(TRANSFORM shared PREPEND "#include ")
    list(JOIN shared "\n" content)
    set(listing "${CMAKE_BINARY_DIR}/shared_includes/${target}.h")
    file(CONFIGURE OUTPUT "${listing}" CONTENT "#pragma once\n${content}\n" @ONLY)
    target_precompile_headers(${target} PRIVATE "${listing}")
  endif()
endfunction()

# Gives the test programs of a whole run, the libraries of the application and the kit that
# compile in several batches, the scenes and the benchmarks the headers their sources share,
# precompiled.
function(pelaxon_precompile_shared_programs)
  if(NOT PELAXON_UNITY_BUILD)
    return()
  endif()
  get_property(programs GLOBAL PROPERTY PELAXON_TEST_PROGRAMS)
  foreach(program IN LISTS programs)
    # A folder's own test headers stay out: folders of one program give their helpers like names.
    pelaxon_precompile_shared_includes(${program} 3 8 "^\"tests/([a-rt-z][^/]*|standin)/")
  endforeach()
  get_property(libraries GLOBAL PROPERTY PELAXON_APP_LIBRARIES)
  foreach(library IN LISTS libraries ITEMS lumiq_ui)
    pelaxon_precompile_shared_includes(${library} 4 16)
  endforeach()
  # The benchmarks compile one source at a time (their file-local names repeat from file to
  # file), so each of them would parse the kit's and the screens' headers again.
  pelaxon_precompile_shared_includes(app_gallery_scenes 4 16)
  if(TARGET pelaxon_bench_sources)
    # The benchmarks' own headers read the definitions each benchmark is given.
    pelaxon_precompile_shared_includes(pelaxon_bench_sources 4 1 "^\"bench/")
    get_property(benches GLOBAL PROPERTY PELAXON_BENCHES)
    foreach(bench IN LISTS benches)
      get_target_property(definitions ${bench} COMPILE_DEFINITIONS)
      if(definitions)
        get_target_property(sources ${bench} SOURCES)
        get_target_property(source_dir ${bench} SOURCE_DIR)
        list(TRANSFORM sources PREPEND "${source_dir}/")
        set_property(SOURCE ${sources} TARGET_DIRECTORY pelaxon_bench_sources APPEND PROPERTY
                     COMPILE_DEFINITIONS ${definitions})
      endif()
    endforeach()
  endif()
endfunction()
