# pelaxon_add_win32_checks(<test prefix> COMPILER <mingw g++> BASE <dir> FLAGS <flags...>
#                          [WINDOWS_SOURCES <files...>] [SOURCES <files...>])
# One ctest entry <test prefix>_win32_compiles_<path from BASE> a source, which compiles it
# with mingw-w64 (syntax only) and fails on any warning.
#
# Most of such a check's time went into parsing <windows.h> again for every source, so the
# sources that include it (WINDOWS_SOURCES) read it precompiled: built once per call, with the
# same flags, as part of the build. Only the precompiled form is put where the checks look for
# the header, so a missing one fails the check ("No such file") and -Winvalid-pch -Werror turns a
# stale or mismatched one into a failure too: neither can fall back silently to a slow parse.
# SOURCES are checked as they are: <windows.h>'s macros (min, max, ERROR, DELETE...) must not
# leak into code that never includes it.
function(pelaxon_add_win32_checks prefix)
  cmake_parse_arguments(ARG "" "COMPILER;BASE" "FLAGS;WINDOWS_SOURCES;SOURCES" ${ARGN})
  set(flags -std=c++20 -Wall -Wextra -Werror ${ARG_FLAGS})
  if(ARG_WINDOWS_SOURCES)
    # A source that uses sockets must see <winsock2.h> before <windows.h>.
    set(text "${CMAKE_CURRENT_BINARY_DIR}/${prefix}_windows_prefix/windows_prefix.h")
    file(CONFIGURE OUTPUT "${text}" CONTENT "#include <winsock2.h>\n#include <windows.h>\n")
    set(precompiled_dir "${CMAKE_CURRENT_BINARY_DIR}/${prefix}_windows_prefix/precompiled")
    set(precompiled "${precompiled_dir}/windows_prefix.h.gch")
    add_custom_command(OUTPUT "${precompiled}"
      COMMAND "${CMAKE_COMMAND}" -E make_directory "${precompiled_dir}"
      # mingw-w64's g++ 12 now and then stops with an internal error while it writes a
      # precompiled header, and writes it on a second run: one such hiccup must not fail a build.
      COMMAND sh -c "for attempt in 1 2 3; do \"$0\" \"$@\" && exit 0; done; exit 1"
              "${ARG_COMPILER}" ${flags} -x c++-header "${text}" -o "${precompiled}"
      DEPENDS "${text}" "${ARG_COMPILER}"
      COMMENT "Precompiling <windows.h> for the ${prefix} Win32 checks"
      VERBATIM)
    add_custom_target(${prefix}_win32_windows_prefix ALL DEPENDS "${precompiled}")
  endif()
  foreach(kind IN ITEMS WINDOWS_SOURCES SOURCES)
    foreach(source IN LISTS ARG_${kind})
      get_filename_component(source "${source}" ABSOLUTE BASE_DIR "${ARG_BASE}")
      file(RELATIVE_PATH name "${ARG_BASE}" "${source}")
      string(REGEX REPLACE "[/.]" "_" name "${name}")
      set(prefix_flags "")
      if(kind STREQUAL "WINDOWS_SOURCES")
        set(prefix_flags -Winvalid-pch -include "${precompiled_dir}/windows_prefix.h")
      endif()
      add_test(NAME ${prefix}_win32_compiles_${name}
        COMMAND "${ARG_COMPILER}" ${flags} -fsyntax-only ${prefix_flags} "${source}")
    endforeach()
  endforeach()
endfunction()
