# Without the network the game asks Java only what it must and opens at once from the stored configuration.
include(${CMAKE_CURRENT_LIST_DIR}/HostTestSupport.cmake)

run_host(--offline --seconds 4)

expect_in_order("the offline launch asks Java in this order and opens the game"
  "native: startTimer(ScriptedBackEnd)"
  "java: getInternetConnect() -> false"
  "java: inizializeVK() -> false"
  "log: Start begin settings"
  "java: loadInApp()"
  "log: НЕ УПАЛ"
  "log: CLOSE LOAD LAYER +++"
  "java: pushLocal(0)"
  "native: completeLoadInApp(1)")
expect_no_line("the listener has no method"
  "the listener has every method the game looks up, \"openURLС\" with its Cyrillic Es among them")
expect_no_line("java: isSettings()" "an offline launch fetches no settings")
expect_no_line("java: zaprosBonusTime" "an offline launch asks for no bonus timer")
expect_no_line("native: openGameParseId()" "nothing tells the game to open a second time")
time_of_first(first_call "] java: ")
if(first_call LESS 2.9)
  fail("the game's first call into Java comes 2.9 s after the launch at the earliest (it came at ${first_call})")
endif()

finish_test()
