# The machine's player lines through real spins on machine 4, the lobby's first: the bet and line buttons
# change the stake, a grid's win shows in its spin line and in the balance, spins K plays K spins, hold plays
# auto spins until the level-up window ends the run, maxbet plays at the highest stake, and lobby leaves for
# the lobby, where balance shows no machine's bet and the machine opens again. The back-end's record puts the
# player 400 experience points before level 2.
include(${CMAKE_CURRENT_LIST_DIR}/HostTestSupport.cmake)

write_fixture(script script.txt [=[
1.0 setUserSettingString("USER_DATA", "1000,1,2000,0.0.0.0.0.0.0.0")
open 4
balance
bet -
balance
bet +
lines -
lines -
balance
lines +
balance
grid 1,2,3,4,5 7,7,7,7,7 1,2,3,4,5
spin
balance
spins 3
hold
spins 1
maxbet
lobby
balance
open 4
balance
]=])
run_host(--offline --quiet --seed 11 --script ${script})

# Each balance line shows the stake as the line before it left it.
expect_in_order("the bet and line buttons change the stake"
  "play: balance\n"
  "balance: 1000 coins, level 1 (experience 2000 of 2400), line bet 2 x 25 lines = 50\n"
  "play: bet -\n"
  "balance: 1000 coins, level 1 (experience 2000 of 2400), line bet 1 x 25 lines = 25\n"
  "play: lines -\n"
  "balance: 1000 coins, level 1 (experience 2000 of 2400), line bet 2 x 23 lines = 46\n"
  "play: lines +\n"
  "balance: 1000 coins, level 1 (experience 2000 of 2400), line bet 2 x 24 lines = 48\n")

# Five sevens on the middle row: the pays of every line through them, credited at once.
output_between(fixed "play: spin\n" "play: spins 3\n")
set(credited "\\] spin 1: stake 48, win 2000, balance 2952, grid 1,2,3,4,5 7,7,7,7,7 1,2,3,4,5\n.*")
string(APPEND credited "balance: 2952 coins, level 1 \\(experience 2048 of 2400\\)")
if(NOT fixed MATCHES "${credited}")
  fail("the grid's spin wins, and the balance holds the win:\n${fixed}")
endif()

output_between(three "play: spins 3\n" "play: hold\n")
count_in(spins "${three}" ": stake ")
if(NOT spins EQUAL 3)
  fail("spins 3 plays three spins (${spins})")
endif()

# Auto spin ends when the level-up window opens; the line after it answers the window first.
output_between(held "play: hold\n" "play: spins 1\n")
count_in(spins "${held}" ": stake ")
if(spins LESS 2)
  fail("hold plays auto spins until the run ends (${spins} spins)")
endif()
if(NOT held MATCHES ", level up to 2\n[^\n]+ window: LevelUp: [^\n]*\n$")
  fail("the auto-spin run ends with the spin that levels up, at the level-up window:\n${held}")
endif()
output_between(answered "play: spins 1\n" "play: maxbet\n")
if(NOT answered MATCHES "window: LevelUp: [^\n]*\n[^\n]+ window: LevelOpenKorobka: [^\n]*\n[^\n]+ spin [0-9]+: [^\n]*\n$")
  fail("spins 1 answers the level-up and new-machine windows, then spins:\n${answered}")
endif()

output_between(max "play: maxbet\n" "play: lobby\n")
count_in(spins "${max}" ": stake ")
if(NOT spins EQUAL 1 OR NOT max MATCHES " spin [0-9]+: stake 125, ")
  fail("maxbet plays one spin on all lines at level 2's highest line bet, 5:\n${max}")
endif()

output_between(back "play: lobby\n" "session: ")
if(NOT back MATCHES "play: balance\n[^\n]+ balance: [0-9]+ coins, level 2 \\(experience [0-9]+ of [0-9]+\\)\n")
  fail("balance in the lobby shows the balance and the level without the last machine's bet:\n${back}")
endif()
if(NOT back MATCHES "play: open 4\n.*line bet 5 x 25 lines = 125\n")
  fail("lobby leaves the machine, which opens again from the lobby:\n${back}")
endif()
if(NOT out MATCHES "\nsession: balance [0-9]+, level 2, [^\n]*, spins [0-9]+ \\(0 free\\)")
  fail("the summary counts the session")
endif()

finish_test()
