# A listener method that throws is reported and counts as failed: a network test that throws reads as no
# network, a product-list request that throws gets no answer, and the game opens all the same.
include(${CMAKE_CURRENT_LIST_DIR}/HostTestSupport.cmake)

run_host(--seconds 4 --throw-in getInternetConnect --throw-in loadInApp)

expect_in_order("the game goes on after each exception and opens offline"
  "host: getInternetConnect throws"
  "java.lang.IllegalStateException: the desktop host was told to fail in getInternetConnect"
  "java: inizializeVK() -> false"
  "host: loadInApp throws"
  "java.lang.IllegalStateException: the desktop host was told to fail in loadInApp"
  "log: НЕ УПАЛ"
  "log: CLOSE LOAD LAYER +++")
expect_no_line("java: isSettings()" "a network test that threw counts as no network")
expect_no_line("native: completeLoadInApp" "a request that threw is not answered")
expect_line("summary: frames=240" "the run goes on to its end")

finish_test()
