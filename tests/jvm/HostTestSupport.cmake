# Helpers of the JVM tests: each test is a CMake script that runs the desktop host (the real library in a
# real JVM) one or more times and checks what it printed and what it left in its data folder.
# The test passes -DJAVA=... -DJAR=... -DWORK_DIR=... -DHOST_ENV=NAME=VALUE|NAME=VALUE.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" host_env "${HOST_ENV}")
set(failures "")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(DATA_DIR "${WORK_DIR}/data")
set(SETTINGS_FILE "${DATA_DIR}/gameSettings.plist")

function(fail what)
  set(failures "${failures}  ${what}\n" PARENT_SCOPE)
endfunction()

# Writes a fixture file (a configuration or a script) into the test's folder; its path goes into VAR.
function(write_fixture var name content)
  file(WRITE "${WORK_DIR}/${name}" "${content}")
  set(${var} "${WORK_DIR}/${name}" PARENT_SCOPE)
endfunction()

# Runs the host with ARGN on the test's data folder; its standard output goes into `out`, its standard error
# into `err`. A run that does not exit with `expected` or that a sanitizer reported on fails the test.
function(run_host_exiting expected)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env ${host_env} ${JAVA} -jar ${JAR} --data ${DATA_DIR} ${ARGN}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors)
  message("--- host ${ARGN}\n${output}--- host errors\n${errors}---")
  if(NOT status EQUAL expected)
    fail("the host exits with ${expected} (got ${status})")
  endif()
  if(errors MATCHES "AddressSanitizer|runtime error")
    fail("a sanitizer reported an error")
  endif()
  set(out "${output}" PARENT_SCOPE)
  set(err "${errors}" PARENT_SCOPE)
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

# run_host_exiting(0 ARGN).
function(run_host)
  run_host_exiting(0 ${ARGN})
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

function(expect_line line what)
  string(FIND "${out}" "${line}" at)
  if(at LESS 0)
    fail("${what} (no line with: ${line})")
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

# As expect_line, in what the host wrote to its standard error.
function(expect_error line what)
  string(FIND "${err}" "${line}" at)
  if(at LESS 0)
    fail("${what} (no error with: ${line})")
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

function(expect_no_line line what)
  string(FIND "${out}" "${line}" at)
  if(NOT at LESS 0)
    fail("${what} (a line has: ${line})")
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

# The first appearances of the texts in ARGN come in this order.
function(expect_in_order what)
  set(previous -1)
  set(previous_line "the start")
  foreach(line IN LISTS ARGN)
    string(FIND "${out}" "${line}" at)
    if(at LESS 0)
      fail("${what} (missing: ${line})")
    elseif(NOT at GREATER previous)
      fail("${what} (${line} comes before ${previous_line})")
    endif()
    set(previous ${at})
    set(previous_line "${line}")
  endforeach()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

# The number of times `text` appears in the output.
function(count_in_output var text)
  count_in(count "${out}" "${text}")
  set(${var} ${count} PARENT_SCOPE)
endfunction()

# The number of times `text` appears in `haystack`.
function(count_in var haystack text)
  string(LENGTH "${text}" length)
  set(rest "${haystack}")
  set(count 0)
  while(TRUE)
    string(FIND "${rest}" "${text}" at)
    if(at LESS 0)
      break()
    endif()
    math(EXPR count "${count} + 1")
    math(EXPR after "${at} + ${length}")
    string(SUBSTRING "${rest}" ${after} -1 rest)
  endwhile()
  set(${var} ${count} PARENT_SCOPE)
endfunction()

# The lines of the output from the first line that holds `from` up to the line that holds the next `to`
# (that line left out; to the end without one), so a test can look at what one player line led to.
function(output_between var from to)
  set(${var} "" PARENT_SCOPE)
  string(FIND "${out}" "${from}" at)
  if(at LESS 0)
    return()
  endif()
  string(SUBSTRING "${out}" 0 ${at} before)
  string(FIND "${before}" "\n" line_start REVERSE)
  math(EXPR line_start "${line_start} + 1")
  string(SUBSTRING "${out}" ${line_start} -1 rest)
  math(EXPR skip "${at} - ${line_start} + 1")
  string(SUBSTRING "${rest}" ${skip} -1 after)
  string(FIND "${after}" "${to}" end)
  if(NOT end LESS 0)
    string(SUBSTRING "${after}" 0 ${end} until)
    string(FIND "${until}" "\n" last_break REVERSE)
    math(EXPR end "${skip} + ${last_break} + 1")
    string(SUBSTRING "${rest}" 0 ${end} rest)
  endif()
  set(${var} "${rest}" PARENT_SCOPE)
endfunction()

# The sum of the prizes that the bonus lines in `text` show won ("bonus: pick K: won P, points T").
function(sum_of_wins var text)
  string(REGEX MATCHALL "won [0-9]+, points" wins "${text}")
  set(sum 0)
  foreach(win IN LISTS wins)
    string(REGEX REPLACE "won ([0-9]+), points" "\\1" prize "${win}")
    math(EXPR sum "${sum} + ${prize}")
  endforeach()
  set(${var} ${sum} PARENT_SCOPE)
endfunction()

# The bonus's save in `text` credits `credit` coins, and the next balance line of the output, the one
# between "play: balance" and "play: ok", holds the balance the save left.
function(expect_bonus_credited text credit)
  if(NOT text MATCHES "bonus game: win ${credit}, balance ([0-9]+)\n")
    fail("the bonus's save credits ${credit} coins:\n${text}")
  else()
    set(balance "${CMAKE_MATCH_1}")
    output_between(credited "play: balance\n" "play: ok\n")
    if(NOT credited MATCHES "balance: ${balance} coins")
      fail("the balance holds the credit once the bonus has saved:\n${credited}")
    endif()
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

# A script that plays a bonus game on two machines: on `first` three bonus symbols open the game, whose start
# window's ok is followed by the `picks` lines (one a line) and a balance line; after the lobby, on `second`
# a spins line plays the bonus the same grid opens. `settings` are the script's setting lines before them.
function(write_two_machine_bonus_script var settings first picks second)
  set(grid "grid 1,2,3,4,5 77,1,77,2,77 7,8,9,8,7\n")
  write_fixture(script script.txt "${settings}open ${first}\n${grid}spin\nok\n${picks}balance\nok\nlobby\nopen ${second}\n${grid}spins 1\nbalance\n")
  set(${var} "${script}" PARENT_SCOPE)
endfunction()

# Three bonus symbols of the whole output opened `machine`'s start window of the `game` bonus.
function(expect_bonus_start_window machine game)
  if(NOT out MATCHES "window: BonusGameStart: \"${game} Bonus\"")
    fail("three bonus symbols open machine ${machine}'s start window")
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

# The spins line in `text` answered the start window of `machine`'s `game` bonus ("the X game", `noun`) and
# printed the game's first bonus line.
function(expect_spins_start_bonus text machine game noun)
  if(NOT text MATCHES "window: BonusGameStart: \"${game} Bonus\"[^\n]*\n[^\n]* bonus: machine ${machine}, stage 0, picks left 5, points 0\n")
    fail("the spins line starts machine ${machine}'s ${noun} game:\n${text}")
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

# The simulated time of the first line that holds `text`; -1 when no line does.
function(time_of_first var text)
  set(${var} -1 PARENT_SCOPE)
  string(FIND "${out}" "${text}" at)
  if(at LESS 0)
    return()
  endif()
  string(SUBSTRING "${out}" 0 ${at} before)
  if(before MATCHES "\\[t=([0-9.]+)[^\n]*$")
    set(${var} ${CMAKE_MATCH_1} PARENT_SCOPE)
  endif()
endfunction()

# The text stored under `key` in the settings file, with the XML escapes undone; "<missing>" when the file
# has no such key.
function(stored_setting var key)
  set(${var} "<missing>" PARENT_SCOPE)
  if(NOT EXISTS "${SETTINGS_FILE}")
    return()
  endif()
  file(READ "${SETTINGS_FILE}" xml)
  if(NOT xml MATCHES "<key>${key}</key>[ \t\r\n]*<string>([^<]*)</string>")
    return()
  endif()
  set(value "${CMAKE_MATCH_1}")
  string(REPLACE "&lt;" "<" value "${value}")
  string(REPLACE "&gt;" ">" value "${value}")
  string(REPLACE "&quot;" "\"" value "${value}")
  string(REPLACE "&apos;" "'" value "${value}")
  string(REPLACE "&amp;" "&" value "${value}")
  set(${var} "${value}" PARENT_SCOPE)
endfunction()

function(expect_stored key expected what)
  stored_setting(value "${key}")
  if(NOT value STREQUAL expected)
    fail("${what} (\"${key}\" is \"${value}\" in the settings file, not \"${expected}\")")
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

function(finish_test)
  if(failures)
    message(FATAL_ERROR "failed:\n${failures}")
  endif()
endfunction()
