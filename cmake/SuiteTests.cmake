# Writes the CTest entries of a GoogleTest binary: one entry per part of CHUNK tests of a
# long suite, and one per run of neighbouring short suites of at most CHUNK tests
# together ("A+B+C"). One process per test spent most of its time starting (the
# sanitizer binary is large), so each process now runs a few tests.
# Run as a script: cmake -D TEST_BINARY=... -D OUT=... -D WORKING_DIR=... -D CHUNK=8
#   -D TIMEOUT=600 -P SuiteTests.cmake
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
# Small suites that follow each other share one entry of at most CHUNK tests.
set(packed_names "")
set(packed_filters "")
set(packed_count 0)

# A first run has no timings yet, so CTest starts the costliest entries first by this
# guess: the suites named ...Run, ...Script and ...Binary drive the built game, which takes
# far longer than a test in this process.
macro(add_entry name filter)
  if("${filter}" MATCHES "(Run|Script|Binary)\\.")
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
    if(count LESS_EQUAL CHUNK)
      math(EXPR together "${packed_count} + ${count}")
      if(together GREATER CHUNK)
        flush_packed()
      endif()
      list(APPEND packed_names "${suite}")
      list(APPEND packed_filters "${suite}.*")
      math(EXPR packed_count "${packed_count} + ${count}")
    else()
      flush_packed()
      math(EXPR parts "(${count} + ${CHUNK} - 1) / ${CHUNK}")
      foreach(part RANGE 1 ${parts})
        math(EXPR first "(${part} - 1) * ${CHUNK}")
        list(SUBLIST tests ${first} ${CHUNK} chunk)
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
