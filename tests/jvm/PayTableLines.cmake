# The pay-table lines on machine 4: paytable opens it over the machine, page + and page - turn its pages with
# the arrow's sound (the left arrow does nothing on the first page), back returns to play and the next spin
# plays; page is refused on the machine itself.
include(${CMAKE_CURRENT_LIST_DIR}/HostTestSupport.cmake)

write_fixture(script script.txt [=[
open 4
paytable
page +
page +
page +
page +
page +
page -
back
spin
paytable
page -
back
page +
]=])
run_host_exiting(1 --seed 5 --script ${script})
expect_in_order("the pay table opens, turns its pages, goes back to play and opens again after the spin"
  "play: paytable\n"
  "pay_table_open.wav loop=0"
  "play: page +\n"
  "Lobby_btn_levo_pravo.wav loop=0"
  "play: back\n"
  "pay_table_btn_back_game.wav loop=0"
  "play: spin\n"
  "spin 1: stake 50,"
  "host: ${script}:14: page +: page is played on the lobby or the pay table, not on a machine\n")
count_in_output(turns "Lobby_btn_levo_pravo.wav loop=0")
if(NOT turns EQUAL 5)
  fail("four turns right and one left sound; the right arrow on the last page and the left arrow of the"
       " table opened again at its first page do nothing: 5 sounds (${turns})")
endif()

finish_test()
