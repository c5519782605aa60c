# Exports called straight from a script: the name table, the server version, the offer wall, and calls with
# a null string, which log and change nothing.
include(${CMAKE_CURRENT_LIST_DIR}/HostTestSupport.cmake)

write_fixture(script script.txt [=[
3.5 numberToName(23)
3.5 numberToName(31)
3.5 getTESTSERVERVERSION()
3.5 setUserSettingString(null, "under no key")
3.5 setUserSettingString("host_null_value", null)
3.5 setParseUserId(null)
3.5 completeBuyInApp(null)
3.5 openUpdateWindow(null)
4.0 completeOfferWall(250)
]=])
run_host(--offline --seconds 5 --script ${script})

expect_line("native: numberToName(23) -> \"Ruzavo\"" "machine 23 is named Ruzavo")
expect_line("native: numberToName(31) -> \"\"" "a number outside 1 to 30 has the empty name")
expect_line("native: getTESTSERVERVERSION() -> 0" "the server version is 0")
count_in_output(null_logs "a null string")
if(NOT null_logs EQUAL 5)
  fail("each of the five calls with a null string logs one line (${null_logs} did)")
endif()
# The offer wall's save writes the store: the coins are in it, nothing of the null calls is.
expect_stored("USER_DATA" "1250,1,0,0.0.0.0.0.0.0.0" "the offer-wall coins are credited and saved")
expect_stored("host_null_value" "<missing>" "a null value stores nothing")
expect_stored("" "<missing>" "a null key stores nothing")
expect_stored("USER_ID" "<missing>" "a null player id stores no id")

finish_test()
