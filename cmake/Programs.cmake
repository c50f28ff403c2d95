# The game, the local server, the tools and the benchmarks.

file(GLOB game_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp)
if(game_sources)
  program(skarnell SOURCES ${game_sources} USES ui)
endif()

file(GLOB server_main CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/server/main.cpp)
if(server_main)
  program(skarnell-server LEAN SOURCES ${server_main} USES server)
  add_dependencies(skarnell-server packed_content)
endif()

# tools/<name>/ becomes skarnell-<name>, linked with the layers that it includes. A tool that needs more, or that the
# build itself runs, declares itself in tools/<name>/Tool.cmake, which finds its sources in `tool_sources`.
folders_in(tools tools)
file(GLOB tool_scripts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/*/Tool.cmake)
foreach(tool IN LISTS tools)
  sources_under(tool_sources tools/${tool})
  if(${CMAKE_SOURCE_DIR}/tools/${tool}/Tool.cmake IN_LIST tool_scripts)
    include(${CMAKE_SOURCE_DIR}/tools/${tool}/Tool.cmake)
  elseif(tool_sources)
    layers_included_by(layers ${tool_sources})
    program(skarnell-${tool} LEAN SOURCES ${tool_sources} USES ${layers})
  endif()
endforeach()

# bench/<Name>.cpp becomes bench_<Name>: a process of its own, since the game's state is process-wide.
add_custom_target(benchmarks)
file(GLOB bench_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*.cpp)
foreach(source IN LISTS bench_sources)
  cmake_path(GET source STEM name)
  layers_included_by(layers ${source})
  program(bench_${name} SOURCES ${source} USES ${layers} bench_harness)
  add_dependencies(benchmarks bench_${name})
endforeach()
add_dependencies(bench_HostMemory skarnell)
