# Runs the desktop host for a few simulated seconds and checks what it printed.
# -DJAVA=... -DJAR=... -DDATA_DIR=... -DHOST_ENV=NAME=VALUE|NAME=VALUE
string(REPLACE "|" ";" host_env "${HOST_ENV}")
file(REMOVE_RECURSE "${DATA_DIR}")

# The tag path is not numeric, so the native side logs it back: a character outside the BMP must survive
# the way from Java to C++ and back.
set(tap_path "😀/1")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env ${host_env}
          ${JAVA} -jar ${JAR} --seconds 3 --dump --data ${DATA_DIR} --tap ${tap_path}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
message("--- host output\n${out}--- host errors\n${err}---")

set(failures "")
function(fail what)
  set(failures "${failures}  ${what}\n" PARENT_SCOPE)
endfunction()
function(expect_line line what)
  string(FIND "${out}" "${line}" at)
  if(at LESS 0)
    fail("${what}")
    set(failures "${failures}" PARENT_SCOPE)
  endif()
endfunction()

if(NOT status EQUAL 0)
  fail("the host exits with 0 (got ${status})")
endif()
expect_line("[t=0.000] host: library " "the host names the library it loaded")
expect_line("[t=0.000] jni: version 1.4\n" "the library reports JNI version 1.4")
expect_line("log: tapNode: no node at tag path \"${tap_path}\"\n" "the tag path comes back unchanged through JNI")
if(NOT out MATCHES "\nsummary: frames=180 seconds=3\\.000 events=[0-9]+\n")
  fail("the summary shows 180 frames in 3 simulated seconds")
endif()
if(NOT out MATCHES "scene:\nScene [^\n]+\n")
  fail("the scene dump shows the running scene")
endif()
if(err MATCHES "AddressSanitizer|runtime error")
  fail("a sanitizer reported an error")
endif()
if(NOT IS_DIRECTORY "${DATA_DIR}")
  fail("the host made its data directory")
endif()

if(failures)
  message(FATAL_ERROR "the desktop host run failed:\n${failures}")
endif()
