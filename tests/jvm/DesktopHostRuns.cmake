# The desktop host runs for a few simulated seconds, loads the library, steps the frames and prints the scene.
include(${CMAKE_CURRENT_LIST_DIR}/HostTestSupport.cmake)

# The tag path is not numeric, so the native side logs it back: a character outside the BMP must survive
# the way from Java to C++ and back.
set(tap_path "😀/1")
run_host(--seconds 3 --dump --tap ${tap_path})

expect_line("[t=0.000] host: library " "the host names the library it loaded")
expect_line("[t=0.000] jni: version 1.4\n" "the library reports JNI version 1.4")
expect_line("log: tapNode: no node at tag path \"${tap_path}\"\n" "the tag path comes back unchanged through JNI")
if(NOT out MATCHES "\nsummary: frames=180 seconds=3\\.000 events=[0-9]+\n")
  fail("the summary shows 180 frames in 3 simulated seconds")
endif()
if(NOT out MATCHES "scene:\nScene [^\n]+\n")
  fail("the scene dump shows the running scene")
endif()
if(NOT IS_DIRECTORY "${DATA_DIR}")
  fail("the host made its data directory")
endif()

finish_test()
