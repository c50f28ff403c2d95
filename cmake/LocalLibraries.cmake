# The libraries that stand in for the platform's own. The game finds them by name beside its program, and they link
# nothing of the engine or the game.

# local_library(<module name> <folder> [SOURCES <file>...] [LIBS <library>...])
function(local_library name folder)
  cmake_parse_arguments(arg "" "" "SOURCES;LIBS" ${ARGN})
  sources_under(sources ${folder})
  add_library(${name} MODULE ${sources} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBS})
  # The entry points' signatures are fixed, and few need all of their arguments.
  target_compile_options(${name} PRIVATE ${GAME_OPTIMISATION} -Wno-unused-parameter)
  # Keeps a call from one entry point to another inside the library.
  target_link_options(${name} PRIVATE LINKER:-Bsymbolic-functions)
  set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden
                                           LIBRARY_OUTPUT_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
  add_dependencies(platform ${name})
endfunction()

local_library(NerioAdapter src/platform/local/nerio)
local_library(Murrel src/platform/local/murrel LIBS lib::opus
              SOURCES src/protocol/Framing.cpp src/protocol/VoiceFrame.cpp)
