# A spin hurried by a second tap of its button: its reels land sooner than an unhurried spin's, they show
# the grid that the spin line reports (after its celebrations), and the spin is credited as the same grid is
# without the hurry.
include(${CMAKE_CURRENT_LIST_DIR}/HostTestSupport.cmake)

write_fixture(script script.txt [=[
open 4
grid 1,1,2,3,1 3,4,5,8,4 5,3,8,1,2
hurry 0.2
window
grid 1,1,2,3,1 3,4,5,8,4 5,3,8,1,2
spin
balance
grid 1,2,3,4,5 7,7,7,7,7 1,2,3,4,5
hurry 0.3
grid 1,2,3,4,5 7,7,7,7,7 1,2,3,4,5
spins 1
hurry 40
]=])
run_host_exiting(1 --offline --quiet --seed 5 --script ${script})

# Milliseconds of simulated time from the first line with `from` to the first line with `to`.
function(millis_between var from to)
  time_of_first(start "${from}")
  time_of_first(end "${to}")
  string(REPLACE "." "" start "${start}")
  string(REPLACE "." "" end "${end}")
  math(EXPR elapsed "${end} - ${start}")
  set(${var} ${elapsed} PARENT_SCOPE)
endfunction()
millis_between(hurried "play: hurry 0.2\n" "play: window\n")
millis_between(unhurried "play: spin\n" "play: balance\n")
if(NOT hurried LESS unhurried)
  fail("the hurried spin of a losing grid ends sooner (${hurried} ms) than the unhurried one (${unhurried} ms)")
endif()

set(seven "grid 1,2,3,4,5 7,7,7,7,7 1,2,3,4,5")
output_between(fast "play: hurry 0.3\n" "play: hurry 40\n")
if(NOT fast MATCHES "spin 3: stake 50, win ([0-9]+), [^\n]*${seven}\n([^\n]+ show: [^\n]+\n)*[^\n]+ landed: ${seven}\n")
  fail("the hurried reels land on the grid the spin credits:\n${fast}")
elseif(NOT fast MATCHES "spin 4: stake 50, win ${CMAKE_MATCH_1}, [^\n]*${seven}\n")
  fail("the hurried spin wins what the same grid wins unhurried (${CMAKE_MATCH_1}):\n${fast}")
endif()
expect_line("landed: grid 1,1,2,3,1 3,4,5,8,4 5,3,8,1,2\n" "the landed grid of the losing spin is printed")
expect_line("host: ${script}:12: hurry 40: the spin has ended before the second tap\n"
  "a second tap after the spin has ended is refused, since it would start another spin")

finish_test()
