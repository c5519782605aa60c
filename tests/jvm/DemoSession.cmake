# The host with no options at all, as `./dev play` runs it: the time bonus collected, a short session on the lobby's first machine,
# printed without the game's own log and audio lines, in a data folder under the user's cache folder.
include(${CMAKE_CURRENT_LIST_DIR}/HostTestSupport.cmake)

execute_process(
  COMMAND ${CMAKE_COMMAND} -E env ${host_env} XDG_CACHE_HOME=${WORK_DIR}/cache ${JAVA} -jar ${JAR}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE errors)
message("--- host\n${out}--- host errors\n${errors}---")
if(NOT status EQUAL 0)
  fail("the session exits with 0 (got ${status})")
endif()
if(errors MATCHES "AddressSanitizer|runtime error")
  fail("a sanitizer reported an error")
endif()
if(NOT EXISTS "${WORK_DIR}/cache/slots/data/gameSettings.plist")
  fail("the session saves in the cache folder's slots/data")
endif()

expect_in_order("the session collects the time bonus on the wheel, opens machine 4, spins, goes back to the lobby and sums up"
  "play: wait-bonus\n" "play: collect\n" "window: CollectMegaBonus: " "native: collectBonusEndRequest(true)"
  "lobby: page 1, " "play: open 4\n" "play: spins 20\n" " spin 1: stake " " spin 20: stake " "play: lobby\n"
  "\nsession: balance ")
if(NOT out MATCHES "play: lobby\n.*play: lobby-state\n[^\n]* lobby: page 1, ")
  fail("back in the lobby, the session reads it on the page machine 4 was opened from")
endif()
# On a first run the scripted start lays the bonus symbols within the first 20 spins.
expect_in_order("the session plays machine 4's bonus game by its picks and credits it"
  "play: spins 20\n" ", bonus won\n" "window: BonusGameStart: " "bonus: pick 1: " "bonus: machine 4: "
  "window: BonusWin: " "play: lobby\n")
expect_no_line("log: " "the game's own log lines are left out")
expect_no_line("audio: " "the audio lines are left out")
expect_no_line("host: demo:" "every line of the session is played")

finish_test()
