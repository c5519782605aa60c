# Player lines the host cannot play: a line it cannot read stops it before the launch (exit 2), a line the
# game cannot act on stops the script at that line (exit 1); both name the script's file and line. Counts and
# times have bounds, so that a script neither runs for ever nor wraps its time round.
include(${CMAKE_CURRENT_LIST_DIR}/HostTestSupport.cmake)

# A case "LINE|MESSAGE" into `line` and `message`.
function(split_case case)
  string(FIND "${case}" "|" bar)
  string(SUBSTRING "${case}" 0 ${bar} before)
  math(EXPR after "${bar} + 1")
  string(SUBSTRING "${case}" ${after} -1 rest)
  set(line "${before}" PARENT_SCOPE)
  set(message "${rest}" PARENT_SCOPE)
endfunction()

# A malformed line and what the host says of it, one run each.
set(malformed
  "spins 0|spins needs a whole number above 0, not 0"
  "open one|open needs a whole number above 0, not one"
  "bet x|bet takes + or -, not x"
  "spin now|spin takes nothing after it, not now"
  "spins 100001|spins takes at most 100000, not 100001"
  "spins 99999999999999999999|spins takes at most 100000, not 99999999999999999999"
  "wait -1|wait needs a number of seconds, zero or more, not -1"
  "wait 31536001|wait takes at most 31536000 seconds (a year of simulated time), not 31536001"
  "wait 1e400|wait takes at most 31536000 seconds (a year of simulated time), not 1e400"
  "tap 3/-1|tap takes the tags of a path, and -1 is no tag: 3/-1"
  "jump 3|no player line starts with jump"
  "card 5|card takes at most 4, not 5"
  "double 2 3|double takes one word after it, not 2"
  "grid 1,2,3,4,5 66,1,66,2,66|grid takes three rows, the top one first, not 2"
  "grid 1,2,3,4,5 66,1,66,2 7,7,7,7,7|a grid row has five codes separated by commas, not 66,1,66,2"
  "grid 1,2,3,4,5 66,x,66,2,66 7,7,7,7,7|a grid cell is a symbol code, not x")
foreach(case IN LISTS malformed)
  split_case("${case}")
  write_fixture(script malformed.txt "balance\n${line}\n")
  run_host_exiting(2 --offline --script ${script})
  expect_error("host: ${script}:2: ${message}" "\"${line}\" is refused on line 2")
endforeach()

# The same bounds on the options.
set(bad_options
  "--seconds 31536001|--seconds takes at most 31536000 seconds (a year of simulated time), not 31536001"
  "--tap -1|--tap takes the tags of a path, and -1 is no tag: -1")
foreach(case IN LISTS bad_options)
  split_case("${case}")
  separate_arguments(option UNIX_COMMAND "${line}")
  run_host_exiting(2 --offline ${option})
  expect_error("host: ${message}\n" "${line} is refused")
endforeach()

# A script that is not UTF-8 text is refused at its first bad line; a byte order mark at its start is not
# part of its first line.
string(ASCII 239 187 191 byte_order_mark)
string(ASCII 255 not_utf8)
write_fixture(script bytes.txt "${byte_order_mark}balance\n# Баланс\r\nwait 1\n${not_utf8}\nbalance ${not_utf8}\n")
run_host_exiting(2 --offline --script ${script})
expect_error("host: ${script}:4: the line is not UTF-8 text\n"
  "a script with a byte that is not UTF-8 is refused at line 4")
write_fixture(script marked.txt "${byte_order_mark}balance\n")
run_host(--offline --script ${script})
expect_line("] balance: 1000 coins, level 1" "a script that starts with a byte order mark plays its first line")

# A line the game cannot act on, after a line that plays; the line after it is not played.
set(refused
  "lobby|no button named \"lobby\" is on screen"
  "grid 1,2,3,4,5 66,1,66,2,66 7,7,7,7,7|no machine is open"
  "tap 99|no node at tag path 99"
  "card 1|no double-up game is open"
  "open 31|no lobby position shows machine 31"
  "open 1|machine 1 is locked until level 8 (the player is at level 1)"
  "page -|the carousel has no page before page 1")
foreach(case IN LISTS refused)
  split_case("${case}")
  write_fixture(script refused.txt "balance\n${line}\nbalance\n")
  run_host_exiting(1 --offline --script ${script})
  expect_line("] host: ${script}:2: ${line}: ${message}\n" "\"${line}\" in the lobby is refused on line 2")
  count_in_output(balances "] balance: 1000 coins, level 1")
  if(NOT balances EQUAL 1)
    fail("the script stops at \"${line}\": one balance line, not ${balances}")
  endif()
  expect_line("\nsession: balance 1000, level 1," "the summary follows the refusal")
endforeach()

# Mid-session, inside the machine: the free-spins-won window takes the taps, so the bet button cannot be
# pressed; the script stops there, after the spins it played.
write_fixture(script session.txt [=[
open 4
spins 2
grid 1,2,3,4,5 66,1,66,2,66 7,7,7,7,7
spin
bet +
spins 1
]=])
run_host_exiting(1 --offline --quiet --script ${script})
expect_line("] host: ${script}:5: bet +: the window ScatterStart is open; answer it with ok or close first\n"
  "a button behind a window is refused on its line")
expect_no_line("play: spins 1\n" "the script stops at the refused line")
if(NOT out MATCHES "\nsession: [^\n]*, spins 3 \\(0 free\\), [^\n]*, free-spin triggers 1,")
  fail("the summary counts the three spins played before the refusal")
endif()

# Spins that meet a balance below the lowest stake stop there, saying how many were played: the need-coins
# window's Play stakes the last coin on one line, and the spin loses it.
write_fixture(script broke.txt [=[
1.0 setUserSettingString("USER_DATA", "1,1,0,0.0.0.0.0.0.0.0")
open 4
grid 1,1,2,3,1 3,4,5,8,4 5,3,8,1,2
spins 20
]=])
run_host_exiting(1 --offline --quiet --script ${script})
expect_in_order("the spins stop once the balance cannot pay the lowest stake"
  "spin 1: stake 1, win 0, balance 0,"
  "] host: ${script}:4: spins 20: the balance of 0 coins is below the lowest stake of 1 coins; 1 of 20 spins played\n")

finish_test()
