# A pushed value with XML markup characters, Cyrillic text and a character outside the BMP is written to
# the settings file by a flush and read back intact at the next launch; a value pushed after the last flush
# is lost with the run.
include(${CMAKE_CURRENT_LIST_DIR}/HostTestSupport.cmake)

set(text "Tom & Jerry <b>Привет, мир</b> 😀 \"5 > 3\"")
write_fixture(config config.txt "host_text=${text}\n")
write_fixture(first_script first.txt [=[
4.0 setParseUserId("desk-1")
4.5 setUserSettingString("host_unflushed", "lost with the run")
]=])
run_host(--seconds 5 --config ${config} --script ${first_script})
expect_stored("host_text" "${text}" "the pushed text is in the settings file after the flush")
file(READ "${SETTINGS_FILE}" xml)
string(FIND "${xml}" "Tom &amp; Jerry &lt;b&gt;" escaped)
if(escaped LESS 0)
  fail("the markup characters of the value are escaped in the file")
endif()

write_fixture(second_script second.txt [=[
3.5 setParseUserId("desk-2")
]=])
run_host(--offline --seconds 4 --script ${second_script})
expect_line("log: Settings file found" "the relaunch reads the settings file")
expect_stored("host_text" "${text}" "the text survives the relaunch and the next flush")
expect_stored("USER_ID" "desk-2" "the relaunch flushes the store it read")
expect_stored("host_unflushed" "<missing>" "a value pushed after the last flush is lost")

finish_test()
