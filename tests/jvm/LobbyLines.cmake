# The lobby's player lines: open pages the carousel to a machine's icon and taps it, a machine whose files
# are absent is downloaded by that tap (the back-end copies its files into the data folder) and opened by the
# next; page turns the carousel; lobby-state reads the lobby; wait-bonus lets the time bonus come due. The
# back-end's record puts the player at level 20, which opens machine 9 (lobby position 8, page 3).
include(${CMAKE_CURRENT_LIST_DIR}/HostTestSupport.cmake)

set(record "1.0 setUserSettingString(\"USER_DATA\", \"1000,20,0,0.0.0.0.0.0.0.0\")\n")

write_fixture(script download.txt "${record}open 9\nspins 3\nlobby\nlobby-state\npage -\nlobby-state\n")
run_host(--offline --quiet --seed 5 --script ${script})
expect_in_order("the carousel pages to machine 9, whose download ends before the second tap opens it"
  "play: open 9\n" "java: downloadAtlas(9, 8)\n" "native: downloadAtlasEnded(9, 8)\n" "spin 1: stake ")
if(NOT EXISTS "${DATA_DIR}/Vozu_divo.png" OR NOT EXISTS "${DATA_DIR}/Vozu_divo_melody.mp3")
  fail("the download puts the machine's files into the data folder")
endif()
count_in_output(spins ": stake ")
if(NOT spins EQUAL 3)
  fail("the downloaded machine plays its three spins (${spins})")
endif()
expect_stored("Vozu_divo" "1" "the downloaded machine is remembered")
# Back from the machine, the lobby shows the page it was opened from.
expect_line("] lobby: page 3, countdown OFFLINE, jackpot " "lobby-state reads the page the machine was opened from")
if(NOT out MATCHES "play: page -\n[^\n]*play: lobby-state\n[^\n]* lobby: page 2, ")
  fail("page - turns the carousel back a page:\n${out}")
endif()

# A second launch finds the files: machine 9 opens at the first tap.
write_fixture(script again.txt "open 9\n")
run_host(--offline --quiet --script ${script})
expect_no_line("java: downloadAtlas(" "a downloaded machine is not downloaded again")

# A download that fails: open names its line, and the lobby plays on (here, after the next launch).
file(REMOVE_RECURSE "${DATA_DIR}")
run_host_exiting(1 --offline --quiet --downloads-fail --script ${WORK_DIR}/download.txt)
set(refusal "open 9: the download of machine 9 did not end: its icon reads \"TAP TO START\"")
expect_line("host: ${WORK_DIR}/download.txt:2: ${refusal}\n" "a failed download refuses the open line")
expect_line("native: downloadAtlasError(8)\n" "the back-end answers the download with the error")
if(EXISTS "${DATA_DIR}/Vozu_divo.png")
  fail("a failed download copies nothing")
endif()
write_fixture(script after.txt "open 4\nspins 1\nlobby\nlobby-state\n")
run_host(--offline --quiet --downloads-fail --script ${script})
expect_in_order("the lobby opens its machines after a failed download" "play: open 4\n" "spin 1: stake "
  " lobby: page 1, ")

# The time bonus: its countdown from the back-end's last collection, and the wait until it is due.
write_fixture(script bonus.txt "wait 4\nlobby-state\nwait-bonus\nlobby-state\n")
file(REMOVE_RECURSE "${DATA_DIR}")
run_host(--quiet --bonus-last 7190 --script ${script})
if(NOT out MATCHES "play: lobby-state\n[^\n]* lobby: page 1, countdown 0:0:[0-9]+, jackpot [0-9.]+, balance 1000\n")
  fail("lobby-state shows the countdown, the jackpot in groups and the balance:\n${out}")
endif()
# At the end of the count the timer is asked again, and its answer makes the bonus due.
set(due "play: wait-bonus\n.*java: zaprosBonusTimeFirst[(][)]\n.*play: lobby-state\n")
string(APPEND due "[^\n]* lobby: page 1, countdown Get bonus, ")
if(NOT out MATCHES "${due}")
  fail("wait-bonus runs until the bonus is due:\n${out}")
endif()
run_host_exiting(1 --offline --quiet --script ${script})
expect_line(": wait-bonus: the time bonus has no countdown: the lobby shows OFFLINE\n"
  "wait-bonus refuses a lobby without a countdown")

# After a free-spin series the lobby line waits until its panel has faded, so the machine leaves for the
# lobby instead of asking whether to quit.
write_fixture(script series.txt "open 4\ngrid 1,2,3,4,5 66,1,66,2,66 7,7,7,7,7\nspin\nok\nok\nlobby\nlobby-state\n")
file(REMOVE_RECURSE "${DATA_DIR}")
run_host(--offline --quiet --seed 3 --script ${script})
expect_in_order("the series ends, then the lobby line leaves the machine" "window: ScatterStart: "
  "window: ScatterWin: " "play: lobby\n" " lobby: page 1, ")
expect_no_line("window: ExitScatter" "no quit window after a finished series")

# A machine that is coming soon is refused by name; page is a line of the lobby.
write_fixture(config config.txt "ALL_set_level=1#777777#4#6#8#10#12#14#16#18\n")
write_fixture(script soon.txt "open 3\n")
file(REMOVE_RECURSE "${DATA_DIR}")
run_host_exiting(1 --quiet --config ${config} --script ${script})
expect_line(": open 3: machine 3 is coming soon; its icon opens nothing\n" "a coming-soon machine is refused")
write_fixture(script machine.txt "open 4\npage +\n")
run_host_exiting(1 --offline --quiet --script ${script})
expect_line(": page +: page is played on the lobby or the pay table, not on a machine\n" "page is refused on a machine")

finish_test()
