# The determinism gate of the host: a scripted session on a fixed seed (machine 4 opened, 30 spins with bet
# and line changes, an auto-spin run, back to the lobby) gives the same results as the recorded one in
# DeterminismGate.expected: its player lines, spin lines (stake, win, balance, grid), windows, saved records
# and summary, with the times taken out. A change of a game result fails it, naming the first line that
# differs.
#
# When a result changes on purpose, record the expectation again and commit it with the change, saying in the
# message why the results changed:
#   SLOTS_RECORD_GATE=1 ctest --test-dir build/release -R jvm.DeterminismGate
# then check that the sanitizer tree agrees: ctest --test-dir build/asan -R jvm.DeterminismGate
include(${CMAKE_CURRENT_LIST_DIR}/HostTestSupport.cmake)

set(expected_file "${CMAKE_CURRENT_LIST_DIR}/DeterminismGate.expected")

# The back-end's record gives the player coins enough for the whole session.
write_fixture(script gate.txt [=[
1.0 setUserSettingString("USER_DATA", "5000,1,0,0.0.0.0.0.0.0.0")
open 4
spins 8
bet -
spins 6
lines -
lines -
lines -
spins 6
bet +
lines +
spins 5
maxbet
spins 3
hold
spins 1
lobby
]=])
run_host(--offline --seed 2024 --script ${script})

# The lines that carry results, without their times; ";" and brackets kept out of the CMake list.
set(results "")
string(REPLACE ";" "<semicolon>" text "${out}")
string(REPLACE "[" "<" text "${text}")
string(REPLACE "]" ">" text "${text}")
string(REPLACE "\n" ";" lines "${text}")
foreach(line IN LISTS lines)
  if(line MATCHES "^<t=[0-9.]+> ((play|window|bonus game|bonus|balance): .*|spin [0-9]+: .*|log: set parse .*)$")
    list(APPEND results "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^session: ")
    list(APPEND results "${line}")
  endif()
endforeach()
list(LENGTH results count)
if(count LESS 40)
  fail("the session plays: ${count} result lines")
endif()

if("$ENV{SLOTS_RECORD_GATE}" STREQUAL "1")
  string(REPLACE ";" "\n" recorded "${results}")
  file(WRITE "${expected_file}" "${recorded}\n")
  message("recorded ${count} lines into ${expected_file}")
  finish_test()
  return()
endif()

file(STRINGS "${expected_file}" expected)
list(LENGTH expected expected_count)
set(index 0)
foreach(line IN LISTS expected)
  if(index GREATER_EQUAL count)
    fail("the session ends before line ${index} of the expectation: ${line}")
    break()
  endif()
  list(GET results ${index} actual)
  math(EXPR number "${index} + 1")
  if(NOT actual STREQUAL line)
    fail("line ${number} differs from the recorded session\n    expected: ${line}\n    got:      ${actual}")
    break()
  endif()
  math(EXPR index "${index} + 1")
endforeach()
if(NOT failures AND count GREATER expected_count)
  list(GET results ${expected_count} extra)
  fail("the session goes on past the recorded ${expected_count} lines: ${extra}")
endif()

finish_test()
