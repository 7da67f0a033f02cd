# Unity builds and line-table debug info: the two settings that shorten the builds of
# `make test`. Both are off in a plain configure, so a developer who edits one file
# recompiles that file alone and keeps full debug info for gdb.
option(GAME_UNITY_BUILD "Compile the test sources and the game libraries in batches of several files" OFF)
set(GAME_UNITY_TEST_BATCH 16 CACHE STRING "Test sources per unity batch")
option(GAME_DEBUG_LINES "Debug info as line tables only (-g1): sanitizer and fuzzer reports keep file:line" OFF)

if(GAME_DEBUG_LINES)
  foreach(config DEBUG RELWITHDEBINFO)
    string(REGEX REPLACE "(^| )-g( |$)" "\\1-g1\\2" CMAKE_CXX_FLAGS_${config} "${CMAKE_CXX_FLAGS_${config}}")
  endforeach()
endif()

# Batches follow the order of the sources, so each holds neighbours from one folder.
function(game_unity batch)
  if(NOT GAME_UNITY_BUILD OR batch LESS_EQUAL 1)
    return()
  endif()
  foreach(target IN LISTS ARGN)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${batch})
  endforeach()
endfunction()

# The game libraries are batched by a table, cmake/UnityGroups.cmake, that
# tools/unity_groups.py writes from a plain build: it keeps apart sources whose local
# helpers share a name, where a batch would fail or, worse, let one file's call reach
# another's helper. A source the table does not name compiles alone.
function(game_unity_group group)
  list(TRANSFORM ARGN PREPEND ${CMAKE_SOURCE_DIR}/)
  set_source_files_properties(${ARGN} PROPERTIES UNITY_GROUP ${group})
endfunction()

function(game_unity_libraries)
  if(NOT GAME_UNITY_BUILD)
    return()
  endif()
  include(${CMAKE_SOURCE_DIR}/cmake/UnityGroups.cmake)
  foreach(target IN LISTS ARGN)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  endforeach()
endfunction()
