# Online, the game asks for its settings, the back-end pushes the configuration file's keys and then opens the
# game, once: the pushed keys are used, and a later flush writes them into the settings file. HOST_MODE "at-once"
# answers from inside the game's calls, "queued" between frames.
include(${CMAKE_CURRENT_LIST_DIR}/HostTestSupport.cmake)

write_fixture(config config.txt [=[
# Pushed when the game asks for its settings.
ALL_set_kol=30
USER_DATA=5000,3,100,0.0.0.0.0.0.0.0
host_probe=pushed before the opening
]=])
write_fixture(script script.txt [=[
4.0 setParseUserId("desk-1")
4.5 openGameParseId()
]=])
# Queued, the bonus has never been collected; at once, it was collected 600 s before the launch, which the
# game answers with a notification for the 6598 s left.
set(mode_args "")
set(bonus_answer "native: otvetBonusTimeId(-1, 1700000002)"
                 "log: TIME  -1.000000 ,  1700000002.000000")
if(HOST_MODE STREQUAL "at-once")
  set(mode_args --answer-at-once --bonus-last 600)
  set(bonus_answer "native: otvetBonusTimeId(1699999400, 1700000002)"
                   "log: TIME  1699999400.000000 ,  1700000002.000000"
                   "java: pushLocal(6598)")
endif()
run_host(--seconds 5 --dump --config ${config} --script ${script} ${mode_args})

expect_in_order("the online launch fetches the settings, pushes them, then opens the game"
  "native: startTimer(ScriptedBackEnd)"
  "java: getInternetConnect() -> true"
  "java: isSettings()"
  "native: setUserSettingInteger(\"ALL_set_kol\", 30)"
  "native: setUserSettingString(\"USER_DATA\", \"5000,3,100,0.0.0.0.0.0.0.0\")"
  "native: setUserSettingString(\"host_probe\", \"pushed before the opening\")"
  "native: openGameParseId()"
  "java: inizializeVK() -> false"
  "log: Start begin settings"
  "java: loadInApp()"
  "log: НЕ УПАЛ"
  "log: CLOSE LOAD LAYER +++"
  "java: zaprosBonusTimeFirst()"
  ${bonus_answer}
  "native: setParseUserId(\"desk-1\")")
expect_line("native: completeLoadInApp(1)" "the product list request is answered")
expect_line("text=\"5000\"" "the lobby shows the balance of the pushed save record")
count_in_output(openings "log: НЕ УПАЛ")
if(NOT openings EQUAL 1)
  fail("a second openGameParseId does not open the game again (it opened ${openings} times)")
endif()
expect_no_line("java: zaprosBonusTimeLast()" "without a player id the first-time bonus request is used")

expect_stored("host_probe" "pushed before the opening" "a pushed text reaches the settings file")
expect_stored("ALL_set_kol" "30" "a pushed integer reaches the settings file as decimal text")
expect_stored("USER_DATA" "5000,3,100,0.0.0.0.0.0.0.0" "the pushed save record reaches the settings file")
expect_stored("USER_ID" "desk-1" "the player id reaches the settings file")

finish_test()
