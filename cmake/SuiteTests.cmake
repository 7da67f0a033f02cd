# Writes the CTest entries of a GoogleTest binary: one entry per suite, or per part of a
# suite of more than CHUNK tests. One process per test spent most of its time starting
# (the sanitizer binary is large), so each process now runs a few tests.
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

# Emits the entries of the suite gathered so far.
macro(flush_suite)
  if(NOT suite STREQUAL "")
    list(LENGTH tests count)
    if(count LESS_EQUAL CHUNK)
      set(parts 1)
    else()
      math(EXPR parts "(${count} + ${CHUNK} - 1) / ${CHUNK}")
    endif()
    foreach(part RANGE 1 ${parts})
      if(parts EQUAL 1)
        set(name "${suite}")
        set(filter "${suite}.*")
      else()
        set(name "${suite}/${part}")
        math(EXPR first "(${part} - 1) * ${CHUNK}")
        list(SUBLIST tests ${first} ${CHUNK} chunk)
        list(TRANSFORM chunk PREPEND "${suite}.")
        list(JOIN chunk ":" filter)
      endif()
      string(APPEND script
        "add_test([=[${name}]=] \"${TEST_BINARY}\" [==[--gtest_filter=${filter}]==])\n"
        "set_tests_properties([=[${name}]=] PROPERTIES WORKING_DIRECTORY \"${WORKING_DIR}\" TIMEOUT ${TIMEOUT})\n")
    endforeach()
  endif()
  set(tests "")
endmacro()

foreach(line IN LISTS lines)
  string(REGEX REPLACE "  #.*$" "" line "${line}")
  if(line MATCHES "^([^ ].*)\\.$")
    flush_suite()
    set(suite "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^  ([^ ]+)$" AND NOT suite STREQUAL "")
    list(APPEND tests "${CMAKE_MATCH_1}")
  endif()
endforeach()
flush_suite()

file(WRITE "${OUT}" "${script}")
