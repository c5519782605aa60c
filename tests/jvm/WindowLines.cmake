# The window lines on the update notice, which an export opens over the lobby: window prints its kind and
# texts, ok presses its Update button (the notice stays, as it must), the lobby's buttons wait behind it, and
# close is refused because the notice has no close button.
include(${CMAKE_CURRENT_LIST_DIR}/HostTestSupport.cmake)

write_fixture(script script.txt [=[
window
4.0 openUpdateWindow("2.0")
wait 1.5
window
ok
lobby
]=])
run_host_exiting(1 --offline --script ${script})
expect_in_order("the notice is read, answered and keeps the lobby's buttons behind it"
  "play: window\n"
  "window: none\n"
  "native: openUpdateWindow(\"2.0\")"
  "window: DangerVersion: New update 2.0 is available!\n"
  "play: ok\n"
  "java: openURLС("
  "play: lobby\n"
  "host: ${script}:6: lobby: the window DangerVersion is open; answer it with ok or close first\n")
count_in_output(shown "window: DangerVersion: New update 2.0 is available!\n")
if(NOT shown EQUAL 2)
  fail("the notice is printed by window and again after ok, where it stays (${shown} times)")
endif()

write_fixture(script close.txt [=[
4.0 openUpdateWindow("2.0")
wait 4.5
close
]=])
run_host_exiting(1 --offline --script ${script})
expect_line("host: ${script}:3: close: the window DangerVersion shows no button named \"close\"\n"
  "the update notice has no close button")

finish_test()
