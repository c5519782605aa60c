# A seeded session that meets a big-win show and doubles twice through the host's lines: three 9s win 400
# and are celebrated; `double 2` plays as a cautious player does: an equal rank deals again, a higher one
# doubles the stake to 800, which is taken; the next win of 20 is doubled with `double 3` and lost. The
# balances follow. Five 9s are five of a kind and a mega win, three gems the brilliant win, each celebrated
# in its turn; the saved record holds the last balance, and a spin without a win has nothing to double.
include(${CMAKE_CURRENT_LIST_DIR}/HostTestSupport.cmake)

write_fixture(script script.txt [=[
open 4
grid 2,5,7,3,5 9,9,9,2,7 1,3,6,1,4
spin
double 2
grid 2,5,7,3,5 4,4,4,2,7 1,3,6,1,4
spin
double 3
grid 2,5,7,3,5 9,9,9,9,9 1,3,6,1,4
spin
grid 2,5,7,3,5 55,4,55,2,55 1,3,6,1,4
spin
balance
double
]=])
run_host_exiting(1 --offline --quiet --seed 3 --script ${script})

expect_in_order("the win, its celebration, the double-up up and taken, the next win lost"
  "spin 1: stake 50, win 400, balance 1350, grid 2,5,7,3,5 9,9,9,2,7 1,3,6,1,4\n"
  "show: big win 400\n"
  "play: double 2\n"
  "double: dealer ace of spades, card 2 ace of clubs, equal, stake 400\n"
  "double: dealer 5 of diamonds, card 2 9 of clubs, higher, stake 800\n"
  "double: took 800, balance 1750\n"
  "spin 2: stake 50, win 20, balance 1720, "
  "play: double 3\n"
  "double: dealer ace of clubs, card 3 7 of clubs, lower, stake 0\n"
  "double: lost 20, balance 1700\n"
  "spin 3: stake 50, win 10000, balance 11650, "
  "show: five of a kind\n"
  "show: mega win 10000\n"
  "spin 4: stake 50, win 0, balance 11600, "
  "show: brilliant win\n"
  "balance: 11600 coins, ")
count_in_output(shows "] show: ")
if(NOT shows EQUAL 4)
  fail("four celebrations: the win of 20 is no big win (${shows})")
endif()
expect_line("double: the double-up game did not open: the spin has no win to double"
  "the gems won no coins to double")
stored_setting(record USER_DATA)
if(NOT record MATCHES "^11600,")
  fail("the saved record holds the last balance (${record})")
endif()

finish_test()
