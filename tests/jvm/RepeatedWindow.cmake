# Two bonus games won in one free-spin series: the second bonus-start window has the kind and texts of the
# first and follows its answer at once. It is a new window, answered in its turn, and the series plays on.
include(${CMAKE_CURRENT_LIST_DIR}/HostTestSupport.cmake)

write_fixture(script script.txt [=[
open 4
grid 1,2,3,4,5 66,1,66,2,66 7,7,7,7,7
spin
grid 1,2,3,4,5 77,1,77,2,77 7,7,7,7,7
ok
grid 1,2,3,4,5 77,1,77,2,77 7,7,7,7,7
spins 1
balance
]=])
run_host(--offline --quiet --seed 3 --script ${script})

expect_no_line("stays open" "the second bonus-start window is not taken for the first")
output_between(spins "play: spins 1\n" "play: balance\n")
count_in(starts "${spins}" "window: BonusGameStart: \"Dice Bonus\"")
if(NOT starts EQUAL 2)
  fail("spins answers both bonus-start windows (${starts}):\n${spins}")
endif()
if(NOT spins MATCHES "spin 3: stake 0, [^\n]*, bonus won, free spin\n([^\n]+ show: [^\n]+\n)*[^\n]+ window: BonusGameStart: [^\n]*\n"
   OR NOT spins MATCHES "window: ScatterWin: [^\n]*\n[^\n]+ spin 9: stake 50, ")
  fail("the series plays on to its end, then the paid spin of the line:\n${spins}")
endif()
if(NOT out MATCHES "\nsession: [^\n]*, spins 9 \\(7 free\\), [^\n]*, bonus triggers 2\n")
  fail("the summary counts both bonus games")
endif()

finish_test()
