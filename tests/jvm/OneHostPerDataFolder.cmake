# Two hosts on one data folder would each write the settings file whole and lose the other's saves: while
# one host runs, a second one on the same folder exits at once with an error that names the folder, and
# touches nothing. Once the first has ended, the folder is free again.
include(${CMAKE_CURRENT_LIST_DIR}/HostTestSupport.cmake)

# The first host runs in real time in the background; the second starts once the first holds the folder
# (it has printed its library line, which comes after the lock).
write_fixture(two_hosts two_hosts.sh [=[
java=$1 jar=$2 data=$3 out=$4
shift 4
env "$@" "$java" -jar "$jar" --data "$data" --offline --realtime --seconds 5 >"$out/first.out" 2>"$out/first.err" &
first=$!
tries=0
until grep -q "host: library" "$out/first.out" 2>/dev/null || [ $tries -ge 300 ]; do
  tries=$((tries + 1))
  sleep 0.1
done
env "$@" "$java" -jar "$jar" --data "$data" --offline --seconds 1 >"$out/second.out" 2>"$out/second.err"
echo $? >"$out/second.rc"
wait $first
echo $? >"$out/first.rc"
]=])
file(MAKE_DIRECTORY "${DATA_DIR}")
execute_process(COMMAND sh ${two_hosts} ${JAVA} ${JAR} ${DATA_DIR} ${WORK_DIR} ${host_env})
foreach(part first.out first.err second.out second.err first.rc second.rc)
  if(EXISTS "${WORK_DIR}/${part}")
    file(READ "${WORK_DIR}/${part}" ${part})
  else()
    set(${part} "")
  endif()
  message("--- ${part}\n${${part}}")
endforeach()

string(STRIP "${first.rc}" first_status)
string(STRIP "${second.rc}" second_status)
if(NOT first_status STREQUAL "0")
  fail("the first host runs to its end and exits with 0 (got ${first_status})")
endif()
if(NOT first.out MATCHES "\nsummary: frames=300 ")
  fail("the first host runs all its frames")
endif()
if(second_status STREQUAL "0" OR second_status STREQUAL "")
  fail("the second host exits with an error (got ${second_status})")
endif()
string(FIND "${second.err}" "host: the data folder ${DATA_DIR} is in use by another host" named)
if(named LESS 0)
  fail("the second host's error names the data folder")
endif()
string(FIND "${second.out}" "host: library" loaded)
if(NOT loaded LESS 0)
  fail("the second host exits before it loads the library")
endif()
if(first.err MATCHES "AddressSanitizer|runtime error" OR second.err MATCHES "AddressSanitizer|runtime error")
  fail("a sanitizer reported an error")
endif()
expect_stored("USER_DATA" "1000,1,0,0.0.0.0.0.0.0.0" "the first host's settings file is whole")

# The first host has ended: the folder is free for the next one.
run_host(--offline --seconds 3)
expect_line("log: Settings file found" "the next host on the folder reads the first one's settings file")

finish_test()
