# Debian's libraries, each as a target `lib::<name>`. tools/check-layers says which folder may include which.
find_package(PkgConfig REQUIRED)
find_program(PROTOC protoc REQUIRED)

# third_party(<name> <pkg-config module>...)
function(third_party name)
  pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
  add_library(lib::${name} ALIAS PkgConfig::${name})
endfunction()

third_party(bullet bullet)
third_party(crypto libcrypto)
third_party(curl libcurl)
third_party(fmt fmt)
third_party(fonts freetype2 raqm fontconfig)
third_party(gles glesv2)
third_party(icu icu-uc)
third_party(lua lua5.3-c++) # This build of Lua unwinds with exceptions, so destructors run.
third_party(lzma liblzma)
third_party(opus opus)
third_party(protobuf protobuf)
third_party(pugixml pugixml)
third_party(sdl sdl2)
third_party(sdl_image SDL2_image)
third_party(spdlog spdlog)
third_party(sqlite sqlite3)

# Their pkg-config files define a macro that would clash with the precompiled header.
add_library(lib::gtest INTERFACE IMPORTED)
target_link_libraries(lib::gtest INTERFACE gmock gtest)

find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
add_library(lib::recast INTERFACE IMPORTED)
target_include_directories(lib::recast INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(lib::recast INTERFACE Recast Detour)

# The server's sockets. Its headers stand on the default path; the target says who uses them.
find_path(ASIO_INCLUDE_DIR asio.hpp REQUIRED)
add_library(lib::asio INTERFACE IMPORTED)
target_include_directories(lib::asio INTERFACE ${ASIO_INCLUDE_DIR})
target_compile_definitions(lib::asio INTERFACE ASIO_NO_DEPRECATED)

# GLM, CLI11 and nlohmann-json are headers on the default path. FFmpeg is loaded at run time.
