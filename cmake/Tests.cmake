# One test program a folder: tests/net is test_net, tests/engine/core is test_engine_core, and tests/journeys/shop is
# test_journeys_shop. ctest runs each test in a process of its own.
enable_testing()
include(GoogleTest)

# A folder links the layer of its name, and these besides.
set(EXTRA_FOR_engine_render rig)
set(EXTRA_FOR_engine_ui rig)
set(EXTRA_FOR_engine_runtime rig)
set(EXTRA_FOR_assets rig)
set(EXTRA_FOR_data rig)
set(EXTRA_FOR_net server_rig)
set(EXTRA_FOR_platform rig server)
set(EXTRA_FOR_app rig server)
set(EXTRA_FOR_battle battle_rig)

# The programs whose code starts threads: all that the tsan preset builds.
set(THREADED_TESTS engine_os engine_audio transport)

add_custom_target(tests)
add_custom_target(threaded_tests)

function(add_test_folder folder)
  sources_under(sources tests/${folder})
  if(NOT sources)
    return()
  endif()
  string(REPLACE / _ name ${folder})
  get_property(layers GLOBAL PROPERTY LAYERS)
  if(name IN_LIST layers AND NOT name STREQUAL "ui")
    set(uses ${name} ${EXTRA_FOR_${name}})
  else()
    set(uses game_rig)
  endif()
  program(test_${name} TEST SOURCES ${sources} ${CMAKE_SOURCE_DIR}/tests/support/TestMain.cpp USES ${uses} test_support)
  add_dependencies(tests test_${name})

  set(label ${name})
  if(SKARNELL_FLAVOUR STREQUAL "tsan" AND name IN_LIST THREADED_TESTS)
    add_dependencies(threaded_tests test_${name})
    set(label threaded)
  endif()
  # The bot battles play whole matches in one process each; starved of a core, they run out of time.
  set(processors 1)
  if(name STREQUAL "journeys_bots")
    set(processors 3)
  endif()
  discover_tests(test_${name} ${name} "${FILTER_FOR_${name}}" LABELS ${label} PROCESSORS ${processors})
endfunction()

# Registers the tests of a program that the gtest filter picks, all of them where it is empty, each to run in a process
# of its own, with these properties beside the usual. A wait that never ends fails inside the test, against the virtual
# clock or the rig's real-time limit; the time limit only stops a test that loops for ever. Whole matches and whole
# games take minutes, and a busy machine stretches them several times over, so the limit leaves them that room.
function(discover_tests target prefix filter)
  gtest_discover_tests(${target} TEST_PREFIX ${prefix}. TEST_FILTER "${filter}" DISCOVERY_MODE PRE_TEST
                       DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                       PROPERTIES TIMEOUT 1800 ${ARGN})
endfunction()

# A server on a thread of its own in the test's process, a flood of connects and games, each on a thread of its own, at
# a real rate: starved of their cores by other tests, the server takes in the pings too late and closes a game's link.
# They run one at a time, each with room for its three threads.
set(server_at_a_real_rate "ConnectsAtFullFiles.*")
set(FILTER_FOR_server "-${server_at_a_real_rate}")

folders_in(test_folders tests)
list(REMOVE_ITEM test_folders engine journeys support rig fuzz)
foreach(parent engine journeys)
  folders_in(folders tests/${parent})
  list(TRANSFORM folders PREPEND ${parent}/)
  list(APPEND test_folders ${folders})
endforeach()
foreach(folder IN LISTS test_folders)
  add_test_folder(${folder})
endforeach()
add_dependencies(test_server skarnell-server)

# Kernels before Linux 6.2, Debian 12's among them, give no count of a process's open files, and the server then finds
# it another way. The server's tests at full files run again on that path, whatever this kernel gives: the crowds' and
# the ServerLinks tests whose names speak of files. FileCounts, ServerLinksCounting and the rows of ConnectsAtFullFiles
# that name older kernels take both paths themselves.
if(TARGET test_server)
  set(real_rate_properties LABELS server PROCESSORS 3 RESOURCE_LOCK server_at_a_real_rate)
  discover_tests(test_server server "${server_at_a_real_rate}" ${real_rate_properties})

  set(at_full_files LoginOnAFullServer LoginSceneOnAFullServer LoginSceneBesideSilentConnects LoginBesideAQueueFlood
                    GamesArriving)
  list(TRANSFORM at_full_files APPEND ".*")
  list(APPEND at_full_files "ServerLinks.*File*")
  list(JOIN at_full_files ":" at_full_files)
  set(older_kernels server_on_older_kernels)
  set(asked_for_older_kernels ENVIRONMENT SKARNELL_FILE_COUNT=older)
  discover_tests(test_server ${older_kernels} "${at_full_files}" LABELS server PROCESSORS 1 ${asked_for_older_kernels})
  discover_tests(test_server ${older_kernels} "${server_at_a_real_rate}:-*OnOlderKernels" ${real_rate_properties}
                 ${asked_for_older_kernels})
endif()
add_dependencies(test_journeys_startup skarnell)
target_link_libraries(test_journeys_startup PRIVATE bench_harness)

# tests/fuzz/<Name>.cpp becomes fuzz_<Name>, linked with the layers that it includes.
if(SKARNELL_FLAVOUR STREQUAL "fuzz")
  add_custom_target(fuzzers)
  file(GLOB fuzz_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/fuzz/*.cpp)
  foreach(source IN LISTS fuzz_sources)
    cmake_path(GET source STEM name)
    layers_included_by(layers ${source})
    program(fuzz_${name} LEAN SOURCES ${source} USES ${layers})
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    add_dependencies(fuzzers fuzz_${name})
  endforeach()
  add_dependencies(fuzz_Dispatch packed_tables)
endif()
