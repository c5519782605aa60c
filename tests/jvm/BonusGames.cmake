# The bonus games of two machines played through the host. On machine 4 three bonus symbols open its dice
# game, whose first-run bonus is scripted: the start window's ok, the bonus line, four picks that win their
# prizes and a lost super pick, then the result window with the points times the bet, credited to the
# balance at the save. On machine 3 a spins line plays the casket game that three bonus symbols open by picking the first
# casket still open each time, and prints its points and credit.
include(${CMAKE_CURRENT_LIST_DIR}/HostTestSupport.cmake)

write_two_machine_bonus_script(script
  "1.0 setUserSettingString(\"USER_DATA\", \"5000,5,0,0.0.0.0.0.0.0.0\")\n"
  4 "bonus\npick 1\npick 2\nbonus\npick 1\npick 1\nbonus\npick 2\n" 3)
run_host(--offline --quiet --seed 5 --script ${script})

output_between(dice "play: ok\n" "play: balance\n")
if(NOT dice MATCHES "bonus: machine 4, stage 0, picks left 5, points 0\n.*bonus: pick 1: won [0-9]+, points [0-9]+\n.*bonus: pick 2: won [0-9]+, points [0-9]+\n.*bonus: machine 4, stage 2, picks left 3, points [0-9]+\n.*play: pick 1\n[^\n]* bonus: pick 1: won .*play: pick 1\n[^\n]* bonus: pick 1: won .*bonus: machine 4, stage 5 \\(super game\\), picks left 1, points [0-9]+\n.*bonus: pick 2: lost, points [0-9]+\n[^\n]* window: BonusWin: YOUR WIN: \\| Congratulations! You have completed the bonus game!")
  fail("machine 4's bonus: the bonus line, the picks with their prizes, the stage and points, the window:\n${dice}")
endif()
expect_bonus_start_window(4 Dice)

# The four prizes of the list, in whatever order the shuffle dealt them, sum to the points the window shows.
output_between(picks "play: pick 1\n" "play: balance\n")
sum_of_wins(sum "${picks}")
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
expect_bonus_credited("${picks}" ${credit})

output_between(casket "play: spins 1\n" "play: balance\n")
expect_spins_start_bonus("${casket}" 3 Casket casket)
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
