# Writes the CTest entries of a GoogleTest binary: one entry per part of a long suite, and
# one per run of neighbouring short suites together ("A+B+C"). One process per test spent
# most of its time starting (the sanitizer binary is large, and its leak check at exit
# scans it all), so each process runs several tests: at most CHUNK of the suites that
# drive the built game, which take seconds each, and at most PACK of the others.
# Run as a script: cmake -D TEST_BINARY=... -D OUT=... -D WORKING_DIR=... -D CHUNK=8
#   -D PACK=32 -D TIMEOUT=600 -P SuiteTests.cmake
execute_process(COMMAND "${TEST_BINARY}" --gtest_list_tests
                OUTPUT_VARIABLE listing RESULT_VARIABLE status WORKING_DIRECTORY "${WORKING_DIR}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${TEST_BINARY} --gtest_list_tests failed (${status}):\n${listing}")
endif()

string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")

set(script "")
set(suite "")
set(tests "")
# Small suites that follow each other share one entry of at most PACK tests; a suite that
# drives the game packs with none.
set(packed_names "")
set(packed_filters "")
set(packed_count 0)

# The suites named ...Run, ...Script and ...Binary, and the Scripts/ cases, drive the
# built game, which takes far longer than a test in this process. A first run has no
# timings yet, so CTest starts their entries first.
macro(drives_game out filter)
  if("${filter}" MATCHES "(Run|Script|Binary)\\.|^Scripts/")
    set(${out} TRUE)
  else()
    set(${out} FALSE)
  endif()
endmacro()

macro(add_entry name filter)
  drives_game(slow "${filter}")
  if(slow)
    set(cost 100)
  else()
    set(cost 1)
  endif()
  string(APPEND script
    "add_test([=[${name}]=] \"${TEST_BINARY}\" [==[--gtest_filter=${filter}]==])\n"
    "set_tests_properties([=[${name}]=] PROPERTIES WORKING_DIRECTORY \"${WORKING_DIR}\" TIMEOUT ${TIMEOUT} COST ${cost})\n")
endmacro()

macro(flush_packed)
  if(packed_count GREATER 0)
    list(JOIN packed_names "+" name)
    list(JOIN packed_filters ":" filter)
    add_entry("${name}" "${filter}")
  endif()
  set(packed_names "")
  set(packed_filters "")
  set(packed_count 0)
endmacro()

# Places the suite gathered so far: packed with its neighbours when it is small, else in
# parts of CHUNK tests.
macro(flush_suite)
  if(NOT suite STREQUAL "")
    list(LENGTH tests count)
    drives_game(slow "${suite}.")
    if(slow)
      set(size ${CHUNK})
    else()
      set(size ${PACK})
    endif()
    if(slow AND count LESS_EQUAL size)
      # Alone, so its long entry does not carry other suites along.
      flush_packed()
      add_entry("${suite}" "${suite}.*")
    elseif(count LESS_EQUAL size)
      math(EXPR together "${packed_count} + ${count}")
      if(together GREATER size)
        flush_packed()
      endif()
      list(APPEND packed_names "${suite}")
      list(APPEND packed_filters "${suite}.*")
      math(EXPR packed_count "${packed_count} + ${count}")
    else()
      flush_packed()
      math(EXPR parts "(${count} + ${size} - 1) / ${size}")
      foreach(part RANGE 1 ${parts})
        math(EXPR first "(${part} - 1) * ${size}")
        list(SUBLIST tests ${first} ${size} chunk)
        list(TRANSFORM chunk PREPEND "${suite}.")
        list(JOIN chunk ":" filter)
        add_entry("${suite}/${part}" "${filter}")
      endforeach()
    endif()
  endif()
  set(tests "")
endmacro()

foreach(line IN LISTS lines)
  string(REGEX REPLACE "  #.*$" "" line "${line}")
  if(line MATCHES "^([^ ].*)\\.$")
    set(next "${CMAKE_MATCH_1}")
    flush_suite()
    set(suite "${next}")
  elseif(line MATCHES "^  ([^ ]+)$" AND NOT suite STREQUAL "")
    list(APPEND tests "${CMAKE_MATCH_1}")
  endif()
endforeach()
flush_suite()
flush_packed()

file(WRITE "${OUT}" "${script}")
