# The bonus games of two machines played through the host. On machine 4 three bonus symbols open its dice
# game, whose first-run bonus is scripted: the start window's ok, the bonus line, four picks that win their
# prizes and a lost super pick, then the result window with the points times the bet, credited to the
# balance at the save. On machine 3 a spins line plays the casket game that three bonus symbols open by picking the first
# casket still open each time, and prints its points and credit.
include(${CMAKE_CURRENT_LIST_DIR}/HostTestSupport.cmake)

write_fixture(script script.txt [=[
1.0 setUserSettingString("USER_DATA", "5000,5,0,0.0.0.0.0.0.0.0")
open 4
grid 1,2,3,4,5 77,1,77,2,77 7,8,9,8,7
spin
ok
bonus
pick 1
pick 2
bonus
pick 1
pick 1
bonus
pick 2
balance
ok
lobby
open 3
grid 1,2,3,4,5 77,1,77,2,77 7,8,9,8,7
spins 1
balance
]=])
run_host(--offline --quiet --seed 5 --script ${script})

output_between(dice "play: ok\n" "play: balance\n")
if(NOT dice MATCHES "bonus: machine 4, stage 0, picks left 5, points 0\n.*bonus: pick 1: won [0-9]+, points [0-9]+\n.*bonus: pick 2: won [0-9]+, points [0-9]+\n.*bonus: machine 4, stage 2, picks left 3, points [0-9]+\n.*play: pick 1\n[^\n]* bonus: pick 1: won .*play: pick 1\n[^\n]* bonus: pick 1: won .*bonus: machine 4, stage 5 \\(super game\\), picks left 1, points [0-9]+\n.*bonus: pick 2: lost, points [0-9]+\n[^\n]* window: BonusWin: YOUR WIN: \\| Congratulations! You have completed the bonus game!")
  fail("machine 4's bonus: the bonus line, the picks with their prizes, the stage and points, the window:\n${dice}")
endif()
if(NOT out MATCHES "window: BonusGameStart: \"Dice Bonus\"")
  fail("three bonus symbols open machine 4's start window")
endif()

# The four prizes of the list, in whatever order the shuffle dealt them, sum to the points the window shows.
output_between(picks "play: pick 1\n" "play: balance\n")
string(REGEX MATCHALL "won [0-9]+" wins "${picks}")
set(sum 0)
foreach(win IN LISTS wins)
  string(REGEX REPLACE "won " "" prize "${win}")
  math(EXPR sum "${sum} + ${prize}")
endforeach()
if(NOT picks MATCHES "lost, points ${sum}\n")
  fail("the lost super pick keeps the four prizes' sum ${sum}:\n${picks}")
endif()
if(NOT picks MATCHES "\\| ${sum} x ([0-9]+) = ([0-9]+) \\|")
  fail("the result window shows the ${sum} points times the bet:\n${picks}")
endif()
math(EXPR credit "${sum} * ${CMAKE_MATCH_1}")
if(NOT CMAKE_MATCH_2 EQUAL credit)
  fail("the window's total is ${sum} times the bet ${CMAKE_MATCH_1}:\n${picks}")
endif()
if(NOT picks MATCHES "bonus game: win ${credit}, balance ([0-9]+)\n")
  fail("the bonus's save credits ${credit} coins:\n${picks}")
endif()
set(balance "${CMAKE_MATCH_1}")
output_between(credited "play: balance\n" "play: ok\n")
if(NOT credited MATCHES "balance: ${balance} coins")
  fail("the balance holds the credit once the bonus has saved:\n${credited}")
endif()

output_between(casket "play: spins 1\n" "play: balance\n")
if(NOT casket MATCHES "window: BonusGameStart: \"Casket Bonus\"[^\n]*\n[^\n]* bonus: machine 3, stage 0, picks left 5, points 0\n")
  fail("the spins line starts machine 3's casket game:\n${casket}")
endif()
if(NOT casket MATCHES "bonus: pick 1: (won [0-9]+|lost), points [0-9]+\n")
  fail("each pick is printed with its prize:\n${casket}")
endif()
if(NOT casket MATCHES "bonus: machine 3: ([0-9]+) points, credit [0-9]+ x ([0-9]+) = [0-9]+\n")
  fail("the spins line prints the bonus's points and credit:\n${casket}")
endif()
set(points "${CMAKE_MATCH_1}")
if(NOT casket MATCHES "window: BonusWin: [^\n]*\\| ${points} x ")
  fail("the result window shows the bonus's ${points} points:\n${casket}")
endif()
finish_test()
