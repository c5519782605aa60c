# Coin packages bought in the coin shop through the host's lines: a purchase the store refuses credits and
# saves nothing, and neither does a completion nobody asked for; a bought package credits its coins times the
# VIP coin multiplier and its points times the points multiplier once, saves at once, and the shop stays open.
include(${CMAKE_CURRENT_LIST_DIR}/HostTestSupport.cmake)

# 600 points is VIP status 1: coin packages count 8 times, their points 2 times.
write_fixture(config config.txt [=[
USER_Status=600
]=])
write_fixture(refused refused.txt [=[
shop
buy 12000
4.0 completeBuyInApp("12000")
wait 2
window
]=])
run_host(--seconds 6 --store-fails --config ${config} --script ${refused})
expect_in_order("the store refuses the purchase; a later completion was not asked for"
  "play: buy 12000\n"
  "java: buyInApp(\"12000\")"
  "native: completeBuyInApp(\"ERROR\")"
  "native: completeBuyInApp(\"12000\")"
  "play: window\n")
count_in_output(shown "window: Magazin: ")
if(NOT shown EQUAL 3)
  fail("the shop stays open after the refusal (shown ${shown} times, not 3)")
endif()
expect_no_line("log: set parse " "nothing is saved")
expect_stored("USER_DATA" "1000,1,0,0.0.0.0.0.0.0.0" "nothing is credited")

write_fixture(bought bought.txt [=[
shop
buy 12000
window
close
balance
]=])
run_host(--config ${config} --script ${bought})
expect_in_order("the package is saved as soon as it completes, and the shop stays"
  "play: shop\n"
  "window: Magazin: 96000 | 30 | "
  "play: buy 12000\n"
  "java: buyInApp(\"12000\")"
  "native: completeBuyInApp(\"12000\")"
  "log: set parse 97000,1,0,0.0.0.0.0.0.0.0"
  "play: close\n"
  "play: balance\n"
  "balance: 97000 coins")
# 1000 to start with, plus 12000 x 8; 600 points plus 15 x 2.
expect_stored("USER_DATA" "97000,1,0,0.0.0.0.0.0.0.0" "the package's coins are saved in the settings file")
expect_stored("USER_Status" "630" "the package's VIP points are saved with it")

finish_test()
