# Precompiled headers: the standard and third-party headers that nearly every source
# parses again (the test sources also GoogleTest, the costliest of them). Our own headers
# stay out, so editing one rebuilds only what includes it.
option(GAME_PCH "Precompile the standard and library headers most sources include" ON)

set(GAME_PCH_HEADERS
  <algorithm> <array> <cmath> <cstddef> <cstdint> <cstdio> <functional> <map> <memory>
  <mutex> <optional> <span> <string> <string_view> <unordered_map> <utility> <vector>
  <pugixml.hpp>)
set(GAME_TEST_PCH_HEADERS ${GAME_PCH_HEADERS}
  <chrono> <deque> <filesystem> <fstream> <set> <sstream> <thread>
  <gtest/gtest.h>)

# ccache reuses objects built against a precompiled header only when told it may.
if(GAME_PCH AND CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(CMAKE_CXX_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

# The first target given builds the header; the others reuse it (same flags, so it fits).
function(game_precompile first)
  if(NOT GAME_PCH)
    return()
  endif()
  target_precompile_headers(${first} PRIVATE ${GAME_PCH_HEADERS})
  foreach(target IN LISTS ARGN)
    target_precompile_headers(${target} REUSE_FROM ${first})
  endforeach()
endfunction()

function(game_precompile_tests target)
  if(GAME_PCH)
    target_precompile_headers(${target} PRIVATE ${GAME_TEST_PCH_HEADERS})
  endif()
endfunction()
