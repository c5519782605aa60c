# Machine 14's frog crossing played through the host: three bonus symbols, the start window's ok, then
# `pick K` hops onto the K-th lily of the next row, and after four rows a pick of the super game's two
# halves; the result window's total is the points times the total bet and is in the balance. The pushed
# prize list makes every hop safe (chances 99), so the rows pay 2, 5, 7 and 10 in some order. A pick past
# the row's five lilies is refused, and `spins 1` plays the crossing when its spin wins it.
include(${CMAKE_CURRENT_LIST_DIR}/HostTestSupport.cmake)

set(prelude [=[
1.0 setUserSettingString("USER_DATA", "100000,30,2300,0.0.0.0.0.0.0.0")
1.0 setUserSettingString("zovureder", "1")
1.0 setUserSettingString("k14_BonusGame3Symbol", "2,5,7,10,99,99")
open 14
grid 1,2,3,4,5 77,1,77,2,77 7,8,7,8,9
]=])

write_fixture(script script.txt "${prelude}spin\nwindow\nok\npick 5\nbonus\npick 1\npick 1\npick 1\nbonus\npick 2\nwait 5\nwindow\nok\nbalance\n")
run_host(--offline --quiet --seed 3 --script ${script})
string(REGEX MATCHALL "bonus: pick [0-9]: won [0-9]+, points [0-9]+\n" rows "${out}")
list(LENGTH rows crossed)
if(NOT crossed EQUAL 4)
  fail("the four hops of the seeded session each win their row's prize (${crossed}):\n${out}")
endif()
expect_line("bonus: machine 14, stage 1, picks left 4, points " "after a row three rows and the super pick are left")
expect_line("bonus: machine 14, stage 5 (super game), picks left 1, points 24\n" "the fourth row opens the super game")
set(points 0)
if(out MATCHES "bonus: pick 2: (won 50|lost), points (74|24)\n")
  set(points ${CMAKE_MATCH_2})
else()
  fail("pick 2 is the super game's right half, worth 50 when won")
endif()
math(EXPR win "${points} * 31250")
math(EXPR balance "68750 + ${win}")
expect_line("bonus game: win ${win}, balance ${balance}\n" "the points times the total bet are credited once")
expect_line("window: BonusWin: YOUR WIN: | Congratulations! You have completed the bonus game! | ${points} x 31250 = ${win}"
            "the result window shows the points, the bet and their product")
expect_line("balance: ${balance} coins" "the credit stays after the window's ok")
stored_setting(record USER_DATA)
if(NOT record MATCHES "^${balance},")
  fail("the settings file holds the credited balance (${record})")
endif()

write_fixture(refused refused.txt "${prelude}spin\nwindow\nok\npick 6\n")
run_host_exiting(1 --offline --quiet --seed 3 --script ${refused})
expect_line("pick 6: the bonus game offers 5 objects, not 6" "a row has five lilies")

write_fixture(spins spins.txt "${prelude}spins 1\n")
run_host(--offline --quiet --seed 3 --script ${spins})
if(NOT out MATCHES "bonus: machine 14: ([0-9]+) points, credit ([0-9]+) x 31250 = ([0-9]+)\n")
  fail("spins 1 plays the crossing its spin won to the end:\n${out}")
endif()

finish_test()
