# Machine 8's running-light bonus game, which plays by itself, through the host. A spins line waits while
# it plays from the start window's ok to its result window and prints its turns, points and credit; a pick
# line while it runs is refused on its line, and the script stops there.
include(${CMAKE_CURRENT_LIST_DIR}/HostTestSupport.cmake)

write_fixture(script spins.txt [=[
1.0 setUserSettingString("USER_DATA", "100000,30,0,0.0.0.0.0.0.0.0")
open 8
grid 1,2,3,4,5 77,1,77,2,77 7,8,9,8,7
spins 1
bonus
balance
]=])
run_host(--offline --quiet --seed 5 --script ${script})

output_between(light "play: spins 1\n" "play: balance\n")
if(NOT light MATCHES "window: BonusGameStart: [^\n]*\n.*bonus game: win [0-9]+, balance [0-9]+\n[^\n]* window: BonusWin: ")
  fail("the spins line answers the start window and waits for the game's save and result window:\n${light}")
endif()
if(NOT light MATCHES "bonus: machine 8 played by itself: ([0-9]+) turns\n")
  fail("the spins line prints the turns the game played:\n${light}")
endif()
if(CMAKE_MATCH_1 LESS 1)
  fail("one bonus symbol's try gives at least one turn:\n${light}")
endif()
if(NOT light MATCHES "bonus: machine 8: ([0-9]+) points, credit [0-9]+ x ([0-9]+) = ([0-9]+)\n")
  fail("the spins line prints the bonus's points and credit:\n${light}")
endif()
set(points "${CMAKE_MATCH_1}")
set(credit "${CMAKE_MATCH_3}")
if(NOT light MATCHES "window: BonusWin: [^\n]*\\| ${points} x [0-9]+ = ${credit} \\|")
  fail("the result window shows the ${points} points and the ${credit} coins:\n${light}")
endif()
if(NOT light MATCHES "bonus game: win ${credit}, ")
  fail("the save credits the ${credit} coins:\n${light}")
endif()
if(NOT light MATCHES "bonus: machine 8, plays by itself, turn [0-9]+, tries left 0, points ${points}\n")
  fail("the bonus line tells a game that plays by itself, its turns, tries and points:\n${light}")
endif()

write_fixture(script pick.txt [=[
1.0 setUserSettingString("USER_DATA", "100000,30,0,0.0.0.0.0.0.0.0")
open 8
grid 1,2,3,4,5 77,1,77,2,77 7,8,9,8,7
spin
pick 1
balance
]=])
run_host_exiting(1 --offline --quiet --seed 5 --script ${script})
expect_line("] host: ${script}:5: pick 1: the bonus game of machine 8 plays by itself and takes no pick; spins waits for it to end\n"
  "a pick on the running-light game is refused on its line")
expect_no_line("play: balance\n" "the script stops at the refused pick")

finish_test()
