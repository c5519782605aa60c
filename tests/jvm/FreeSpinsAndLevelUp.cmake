# A session that wins free spins and levels up, each window read and closed through the host: three scatters
# win the free-spin series, whose first free spin takes the player (50 experience points short of level 2 by
# the back-end's record) to level 2; the level-up window, the new-machine window that follows it and the
# window that ends the series are answered with ok and close, and play goes on with a paid spin.
include(${CMAKE_CURRENT_LIST_DIR}/HostTestSupport.cmake)

write_fixture(script script.txt [=[
1.0 setUserSettingString("USER_DATA", "1000,1,2300,0.0.0.0.0.0.0.0")
open 4
grid 1,2,3,4,5 66,1,66,2,66 7,7,7,7,7
spin
window
ok
window
ok
window
close
window
ok
window
spin
balance
]=])
run_host(--offline --quiet --seed 3 --script ${script})

output_between(won "play: spin\n" "play: window\n")
if(NOT won MATCHES "spin 1: stake 50, win [0-9]+, balance [0-9]+, grid 1,2,3,4,5 66,1,66,2,66 7,7,7,7,7, free spins won\n")
  fail("the three scatters win free spins:\n${won}")
endif()

# What each window line printed, and what each answer led to, in the order of the script.
output_between(start "play: window\n" "play: ok\n")
output_between(series "play: ok\n" "play: window\n")
if(NOT start MATCHES "window: ScatterStart: 7\n$")
  fail("window shows the free-spins-won window with its count:\n${start}")
endif()
if(NOT series MATCHES "^[^\n]+\n[^\n]+ spin 2: stake 0, [^\n]*, level up to 2, free spin\n[^\n]+ window: LevelUp: [^\n]*\n$")
  fail("Start plays the first free spin, which levels up; its window follows:\n${series}")
endif()
expect_in_order("the level-up window answered with ok, the new-machine window closed"
  "window: LevelUp: New max bet:  | 5 | Level up reward:  | 1600 | 2\n"
  "window: LevelOpenKorobka: Vodara\n"
  "play: close\n")
output_between(rest "play: close\n" "play: balance\n")
count_in(free "${rest}" ", free spin\n")
if(NOT free EQUAL 6)
  fail("the series goes on after the windows: six more free spins (${free})")
endif()
if(NOT rest MATCHES "window: ScatterWin: 7 Free spins completed! \\| Your win: \\| [0-9]+\n[^\n]+ play: window\n")
  fail("the series ends at its window:\n${rest}")
endif()
if(NOT rest MATCHES "play: ok\n[^\n]+ play: window\n[^\n]+ window: none\n[^\n]+ play: spin\n[^\n]+ spin 9: stake 50, ")
  fail("ok closes the last window and play goes on with a paid spin:\n${rest}")
endif()
expect_line("] balance: " "the balance line is played")
if(NOT out MATCHES "balance: [0-9]+ coins, level 2 ")
  fail("the player is at level 2")
endif()
if(NOT out MATCHES "\nsession: [^\n]*, level 2, [^\n]*, spins 9 \\(7 free\\), [^\n]*, free-spin triggers 1,")
  fail("the summary counts the series")
endif()
stored_setting(record USER_DATA)
if(NOT record MATCHES "^[0-9]+,2,")
  fail("the saved record holds level 2 (${record})")
endif()

finish_test()
