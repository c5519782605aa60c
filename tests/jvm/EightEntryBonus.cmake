# Eight-entry bonus games played through the host, on two downloaded machines whose files lie in the data
# folder as the Java side leaves them, with eight-entry prize lists pushed as the back-end pushes them, read
# whole: chances of 99 win every pick, a super chance of -1 loses the super pick. On machine 26 three bonus
# symbols open the pie game: the start window's ok, the bonus lines, four picks that win the stages' prizes
# and a won super pick of the list's 80; its result window shows the points times the bet with the title of a
# game not completed (the pie game's finished super game does not count as completed), and the save credits
# them once. On machine 19 a spins line plays the card game by picking the first card still open each time:
# four prizes and a lost super pick, a completed game.
include(${CMAKE_CURRENT_LIST_DIR}/HostTestSupport.cmake)

foreach(machine Rozereza Vevod)
  file(GLOB files "${CMAKE_CURRENT_LIST_DIR}/../../assets/downloads/${machine}/*")
  file(COPY ${files} DESTINATION "${DATA_DIR}")
endforeach()

write_two_machine_bonus_script(script
  "1.0 setUserSettingString(\"USER_DATA\", \"10000000,50,0,0.0.0.0.0.0.0.0\")\n\
1.0 setUserSettingString(\"Rozereza\", \"1\")\n\
1.0 setUserSettingString(\"Vevod\", \"1\")\n\
1.0 setUserSettingString(\"k26_BonusGame3Symbol\", \"2,5,7,10,80,99,99,99\")\n\
1.0 setUserSettingString(\"k26_BonusGame4Symbol\", \"2,5,7,10,80,99,99,99\")\n\
1.0 setUserSettingString(\"k26_BonusGame5Symbol\", \"2,5,7,10,80,99,99,99\")\n\
1.0 setUserSettingString(\"k19_BonusGame3Symbol\", \"2,5,7,10,80,99,99,-1\")\n\
1.0 setUserSettingString(\"k19_BonusGame4Symbol\", \"2,5,7,10,80,99,99,-1\")\n\
1.0 setUserSettingString(\"k19_BonusGame5Symbol\", \"2,5,7,10,80,99,99,-1\")\n"
  26 "bonus\npick 1\npick 1\npick 1\npick 1\nbonus\npick 2\n" 19)
run_host(--offline --quiet --seed 5 --script ${script})

output_between(pies "play: ok\n" "play: balance\n")
set(won_pick "bonus: pick 1: won [0-9]+, points [0-9]+\n")
if(NOT pies MATCHES "bonus: machine 26, stage 0, picks left 5, points 0\n.*${won_pick}.*${won_pick}.*${won_pick}.*${won_pick}.*bonus: machine 26, stage 5 \\(super game\\), picks left 1, points [0-9]+\n.*bonus: pick 2: (won 80), points (104)\n[^\n]* window: BonusWin: YOUR WIN: \\| The bonus game is over\\. Better luck next time! \\| ([0-9]+) x ([0-9]+) = ([0-9]+) \\|")
  fail("machine 26's bonus: the bonus lines, four won picks and the won super pick, the window of a game not completed:\n${pies}")
  finish_test()
endif()
set(points "${CMAKE_MATCH_2}")
math(EXPR credit "${points} * ${CMAKE_MATCH_4}")
if(NOT CMAKE_MATCH_3 EQUAL points OR NOT CMAKE_MATCH_5 EQUAL credit)
  fail("the window shows the ${points} points times the bet:\n${pies}")
endif()
expect_bonus_start_window(26 Pie)
# The four stages' prizes are the four of the list, in whatever order the shuffle dealt them.
sum_of_wins(sum "${pies}")
if(NOT sum EQUAL points)
  fail("the bonus is worth the prizes it showed (${sum}), not ${points} points:\n${pies}")
endif()
expect_bonus_credited("${pies}" ${credit})

output_between(cards "play: spins 1\n" "play: balance\n")
expect_spins_start_bonus("${cards}" 19 Card card)
if(NOT cards MATCHES "bonus: pick 1: lost, points 24\n[^\n]* bonus: machine 19: 24 points, credit 24 x ([0-9]+) = [0-9]+\n")
  fail("the spins line plays four prizes and a lost super pick and prints the points and credit:\n${cards}")
endif()
if(NOT cards MATCHES "window: BonusWin: YOUR WIN: \\| Congratulations! You have completed the bonus game! \\| 24 x ")
  fail("the result window shows the card game's points as a completed game:\n${cards}")
endif()
finish_test()
