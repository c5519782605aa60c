# Store completions: "ERROR" credits and saves nothing; a coin package credits its coins times the VIP coin
# multiplier and its points times the points multiplier, and saves at once.
include(${CMAKE_CURRENT_LIST_DIR}/HostTestSupport.cmake)

# 600 points is VIP status 1: coin packages count 8 times, their points 2 times.
write_fixture(config config.txt [=[
USER_Status=600
]=])
write_fixture(script script.txt [=[
4.0 completeBuyInApp("ERROR")
4.5 completeBuyInApp("12000")
]=])
run_host(--seconds 5 --config ${config} --script ${script})

expect_in_order("a failed purchase saves nothing; the package is saved as soon as it completes"
  "native: completeBuyInApp(\"ERROR\")"
  "native: completeBuyInApp(\"12000\")"
  "log: set parse 97000,1,0,0.0.0.0.0.0.0.0")
expect_in_order("the first save of the run is the package's"
  "native: completeBuyInApp(\"12000\")"
  "log: set parse ")
# 1000 to start with, plus 12000 x 8; 600 points plus 15 x 2.
expect_stored("USER_DATA" "97000,1,0,0.0.0.0.0.0.0.0" "the package's coins are saved in the settings file")
expect_stored("USER_Status" "630" "the package's VIP points are saved with it")

finish_test()
