# Compiler, cache, linker and the flags of each preset.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  message(FATAL_ERROR "Skarnell needs clang 19 or later: GCC 12 frees a temporary lambda in a co_await expression "
                      "twice. Run `make build`, or `cmake --preset check`.")
endif()

set(SKARNELL_FLAVOUR release CACHE STRING "check, release, tsan or fuzz")
set(SKARNELL_SHARED_DIR $ENV{HOME}/.cache/skarnell-build CACHE PATH "Generated code that all checkouts share")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)

# No object file holds the path of its checkout, so that all checkouts share one cache.
# A header changed while its includer compiles must keep that object out of the cache: ccache hashes
# the headers after the compiler has read them, so it would file the old object under the new header.
# The header's mtime and ctime tell it, which is why neither is in the sloppiness.
set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
    CCACHE_PCH_EXTSUM=1 CCACHE_MAXSIZE=20G CCACHE_SLOPPINESS=pch_defines,time_macros ccache)
add_compile_options(-ffile-prefix-map=${CMAKE_SOURCE_DIR}=. -fdebug-compilation-dir=.)
# Leaving system headers out of the dependency lists makes a cache hit four times faster.
set(CMAKE_DEPFILE_FLAGS_CXX "-MMD -MT <DEP_TARGET> -MF <DEP_FILE>")

# Thin archives name their objects instead of copying them.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")
add_link_options(-fuse-ld=mold -pthread LINKER:--as-needed)

add_compile_options(-pthread -ffp-contract=off -gline-tables-only -Wall -Wextra -Wimplicit-fallthrough -Werror
                    -Wno-missing-field-initializers)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)
include_directories(${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR})

# The checks that are left out double the size of unoptimised code; a null access still stops the program.
set(memory_sanitizers -fsanitize=address,undefined -fno-sanitize=vptr,function,alignment,null)
set(memory_checks ${memory_sanitizers} -fno-sanitize-recover=all -fsanitize-address-use-after-return=never
    -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)

# The engine holds the inner loops and changes seldom; the rest is compiled far more often than it runs.
if(SKARNELL_FLAVOUR STREQUAL "check")
  add_compile_options(${memory_checks})
  add_link_options(${memory_sanitizers})
  set(ENGINE_OPTIMISATION -O1)
  set(GAME_OPTIMISATION -O0 -fsanitize-address-outline-instrumentation)
  set(SCHEMA_OPTIMISATION -O0 -g0 -fno-sanitize=all)
elseif(SKARNELL_FLAVOUR STREQUAL "fuzz")
  add_compile_options(${memory_checks} -fsanitize=fuzzer-no-link)
  add_link_options(${memory_sanitizers} -fsanitize=fuzzer-no-link)
  set(ENGINE_OPTIMISATION -O1)
  set(GAME_OPTIMISATION -O1)
  set(SCHEMA_OPTIMISATION -O0 -g0 -fno-sanitize=all)
elseif(SKARNELL_FLAVOUR STREQUAL "tsan")
  add_compile_options(-fsanitize=thread)
  add_link_options(-fsanitize=thread)
  set(ENGINE_OPTIMISATION -O1)
  set(GAME_OPTIMISATION -O0)
  set(SCHEMA_OPTIMISATION -O0 -g0 -fno-sanitize=all)
else()
  add_compile_definitions(NDEBUG)
  set(ENGINE_OPTIMISATION -O2)
  set(GAME_OPTIMISATION -O2)
  set(SCHEMA_OPTIMISATION -O1 -g0)
endif()
