# The lobby through the host's lines: the time bonus collected by the prize wheel's free spin, a paid gold
# spin, a coin package and the VIP page. Each credit is saved at once, the settings file holds every one of
# them, and the wheel pays nothing twice: the Java side's answer to the collection starts no second spin.
include(${CMAKE_CURRENT_LIST_DIR}/HostTestSupport.cmake)

write_fixture(script script.txt [=[
wait-bonus
collect
balance
wheel gold
balance
shop
buy 36000
close
balance
vip
close
]=])
# The time bonus was last collected 8000 s before the launch: it is due. On seed 5 the free spin lands on a
# prize of 150 (times 2 at VIP status 0) and the gold spin on 450 (times 50).
run_host(--seed 5 --bonus-last 8000 --script ${script})
expect_in_order("the free spin pays the time bonus once and saves it, then the timer is asked again"
  "play: collect\n"
  "window: CollectMegaBonus: Pays 10 to 1 | Pays 50 to 1 | Pays 250 to 1\n"
  "log: set parse 1300,1,0,0.0.0.0.0.0.0.0"
  "java: collectBonus()"
  "native: collectBonusEndRequest(true)"
  "balance: 1300 coins")
count_in_output(asked "java: zaprosBonusTimeFirst()")
if(NOT asked EQUAL 2)
  fail("the timer is asked at the launch and again after the collection (${asked} times)")
endif()
expect_in_order("the gold spin is bought, credited and saved before the wheel turns"
  "play: wheel gold\n"
  "java: buyInApp(\"goldwheel\")"
  "native: completeBuyInApp(\"goldwheel\")"
  "log: set parse 23800,1,0,0.0.0.0.0.0.0.0"
  "balance: 23800 coins")
expect_in_order("the coin package is bought and saved while the shop stays"
  "play: buy 36000\n"
  "java: buyInApp(\"36000\")"
  "native: completeBuyInApp(\"36000\")"
  "log: set parse 59800,1,0,0.0.0.0.0.0.0.0"
  "play: close\n"
  "balance: 59800 coins"
  "play: vip\n"
  "window: Status: 40 / 600 | Your status:\n")
count_in_output(saves "log: set parse ")
if(NOT saves EQUAL 3)
  fail("three credits, three saves (${saves})")
endif()
expect_stored("USER_DATA" "59800,1,0,0.0.0.0.0.0.0.0" "every credit is in the settings file")
expect_stored("USER_Status" "40" "the package's VIP points are in it too")
expect_stored("USER_SETTING_9" "1" "the free spin counts towards the scripted start")

finish_test()
