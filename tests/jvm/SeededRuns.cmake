# --seed N: two runs with the same seed on fresh data folders print the same transcript and write the same
# first-run draws; another seed draws otherwise.
include(${CMAKE_CURRENT_LIST_DIR}/HostTestSupport.cmake)

set(draw_keys USER_SETTING_3 USER_SETTING_4 USER_SETTING_5 USER_SETTING_6)

# Runs the host on a fresh data folder NAME with seed SEED and the options in ARGN; `transcript` gets its
# output with the folder's path taken out, `draws` the first run's spin numbers of the scripted start,
# `settings` the settings file it left.
function(seeded_run name seed)
  set(folder "${WORK_DIR}/${name}")
  run_host(--offline --seconds 4 --seed ${seed} --data ${folder} ${ARGN})
  string(REPLACE "${folder}" "DATA" printed "${out}")
  set(SETTINGS_FILE "${folder}/gameSettings.plist")
  set(values "")
  foreach(key IN LISTS draw_keys)
    stored_setting(value ${key})
    list(APPEND values "${value}")
  endforeach()
  file(READ "${SETTINGS_FILE}" stored)
  set(transcript "${printed}" PARENT_SCOPE)
  set(draws "${values}" PARENT_SCOPE)
  set(settings "${stored}" PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

seeded_run(first 42)
set(first_transcript "${transcript}")
set(first_draws "${draws}")
expect_line("] host: seed 42\n" "the host names its seed")
seeded_run(second 42)
if(NOT transcript STREQUAL first_transcript)
  fail("two runs on seed 42 print the same transcript")
endif()
if(NOT draws STREQUAL first_draws)
  fail("two runs on seed 42 draw the same spin numbers (${first_draws}, then ${draws})")
endif()
seeded_run(other 43)
if(draws STREQUAL first_draws)
  fail("seed 43 draws other spin numbers than seed 42 (${draws})")
endif()

# A played session: the same seed and script give the same spins, windows and saves.
write_fixture(script played.txt [=[
open 4
spins 12
lobby
]=])
seeded_run(played-first 42 --script ${script})
set(first_transcript "${transcript}")
set(first_settings "${settings}")
count_in(spins "${transcript}" ": stake ")
if(NOT spins EQUAL 12)
  fail("the played session spins 12 times (${spins})")
endif()
seeded_run(played-second 42 --script ${script})
if(NOT transcript STREQUAL first_transcript)
  fail("two played sessions on seed 42 print the same transcript")
endif()
if(NOT settings STREQUAL first_settings)
  fail("two played sessions on seed 42 leave the same settings file")
endif()

finish_test()
