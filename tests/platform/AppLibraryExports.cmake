# Builds the native library as an app's build does (SLOTS_HOST_SEAMS off) and compares what it exports with
# the library of the host's build: the app's exports only the JNI load hook and the app's natives, none of
# the host's; the host's exports those and the host's natives, and nothing of the game's C++ in either.
cmake_minimum_required(VERSION 3.25)

# The host-only natives: a shipped library must not offer a way to read or tap the scene past the player,
# fix the next grid or seed the outcome streams.
set(host_natives nativeSetSeed nativePresetNextSpin nativeLobbyIcon nativeLobbyState nativeTapNode
    nativeDumpScene nativeVisibleTexts nativeShownNodeCentre nativeWindowButtonCentre nativeWindow
    nativePlayerView nativePlayerTotals nativeLandedGrid nativeDoubleUp)
set(app_natives nativeSetDirectories nativeInit nativeRender nativeOnPause nativeOnResume nativeTouchesBegin
    nativeTouchesEnd nativeDrainEvents)
set(prefix Java_qelvarin_slots_brastovime_SlotsRenderer_)
set(failures "")

set(configure ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${APP_TREE} -G Ninja -DSLOTS_HOST_SEAMS=OFF)
if(LAUNCHER)
  list(APPEND configure -DCMAKE_CXX_COMPILER_LAUNCHER=${LAUNCHER})
endif()
foreach(step IN ITEMS configure build)
  if(step STREQUAL "build")
    set(command ${CMAKE_COMMAND} --build ${APP_TREE} --target slots)
  else()
    set(command ${configure})
  endif()
  execute_process(COMMAND ${command} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the app's build fails to ${step}:\n${output}")
  endif()
endforeach()

# The names a library exports: its defined dynamic symbols.
function(exports var library)
  execute_process(COMMAND ${NM} -D --defined-only --format=posix ${library}
                  RESULT_VARIABLE status OUTPUT_VARIABLE listing ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "nm cannot read ${library}: ${errors}")
  endif()
  string(REGEX MATCHALL "(^|\n)[^ \n]+ [TtWw] " lines "${listing}")
  set(names "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^\n?([^ ]+) .*" "\\1" name "${line}")
    list(APPEND names ${name})
  endforeach()
  set(${var} ${names} PARENT_SCOPE)
endfunction()

function(check library expected forbidden)
  exports(names ${library})
  foreach(native IN LISTS ${expected})
    if(NOT ${prefix}${native} IN_LIST names)
      set(failures "${failures}  ${library} does not export ${native}\n")
    endif()
  endforeach()
  foreach(native IN LISTS ${forbidden})
    if(${prefix}${native} IN_LIST names)
      set(failures "${failures}  ${library} exports the host's ${native}\n")
    endif()
  endforeach()
  foreach(name IN LISTS names)
    # The standard library's headers give their templates default visibility: what they instantiate is theirs.
    if(NOT name MATCHES "^(Java_|JNI_OnLoad$)" AND NOT name MATCHES "^_Z[A-Z]*[KV]*St")
      set(failures "${failures}  ${library} exports ${name}, which is not a JNI entry point\n")
    endif()
  endforeach()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

set(none "")
set(both ${app_natives} ${host_natives})
check(${APP_TREE}/platform/libslots.so app_natives host_natives)
check(${HOST_LIBRARY} both none)
if(failures)
  message(FATAL_ERROR "failed:\n${failures}")
endif()
