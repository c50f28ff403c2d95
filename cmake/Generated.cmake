# Generated code and the sources of the precompiled headers live outside the checkout, in folders named by their
# content. Their paths are then the same for every checkout, which lets ccache share what is compiled against them.
file(MAKE_DIRECTORY ${SKARNELL_SHARED_DIR})

# content_key(<result> <salt> <file>...): a short digest of the files. Editing one of them configures again.
function(content_key result salt)
  foreach(file IN LISTS ARGN)
    file(SHA256 ${file} digest)
    string(APPEND salt ${digest})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  endforeach()
  string(SHA256 key "${salt}")
  string(SUBSTRING ${key} 0 16 key)
  set(${result} ${key} PARENT_SCOPE)
endfunction()

function(run_protoc schema folder)
  file(REMOVE_RECURSE ${folder}.tmp)
  file(MAKE_DIRECTORY ${folder}.tmp)
  execute_process(COMMAND ${PROTOC} -I${CMAKE_SOURCE_DIR}/src -I${CMAKE_SOURCE_DIR} --cpp_out=${folder}.tmp ${schema}
                  COMMAND_ERROR_IS_FATAL ANY)
  # In protoc's code for the table `arena`, a parameter hides the class.
  file(GLOB_RECURSE header ${folder}.tmp/*.pb.h)
  execute_process(COMMAND sed -i "s/CreateMaybeMessage<arena>(arena)/CreateMaybeMessage<::Config::arena>(arena)/"
                          ${header} COMMAND_ERROR_IS_FATAL ANY)
  file(RENAME ${folder}.tmp ${folder})
endfunction()

# src/<layer>/<name>.proto becomes the library schema_<name> and the header "<layer>/<name>.pb.h".
function(add_schema schema)
  file(STRINGS ${CMAKE_SOURCE_DIR}/src/${schema} imports REGEX "^import \"")
  list(TRANSFORM imports REPLACE "^import \"([^\"]+)\".*" "${CMAKE_SOURCE_DIR}/src/\\1")
  content_key(key "${protobuf_VERSION}${schema}" ${CMAKE_SOURCE_DIR}/src/${schema} ${imports})
  cmake_path(GET schema STEM name)
  cmake_path(GET schema PARENT_PATH layer)
  set(folder ${SKARNELL_SHARED_DIR}/${name}-${key})
  file(LOCK ${SKARNELL_SHARED_DIR}/lock GUARD FUNCTION)
  if(NOT EXISTS ${folder})
    run_protoc(${schema} ${folder})
  endif()

  add_library(schema_${name} STATIC EXCLUDE_FROM_ALL ${folder}/${layer}/${name}.pb.cc)
  target_include_directories(schema_${name} SYSTEM PUBLIC ${folder})
  target_compile_options(schema_${name} PRIVATE ${SCHEMA_OPTIMISATION} -w)
  target_link_libraries(schema_${name} PUBLIC lib::protobuf)
  foreach(import IN LISTS imports)
    cmake_path(GET import STEM imported)
    target_link_libraries(schema_${name} PUBLIC schema_${imported})
  endforeach()
  set_property(GLOBAL APPEND PROPERTY SCHEMAS_OF_${layer} schema_${name})
  set(SCHEMA_DIRS ${SCHEMA_DIRS} ${folder} PARENT_SCOPE)
  set(SCHEMA_INCLUDES "${SCHEMA_INCLUDES}#include \"${layer}/${name}.pb.h\"\n" PARENT_SCOPE)
endfunction()

file(GLOB schemas CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/src/*/*.proto)
foreach(schema IN LISTS schemas)
  add_schema(${schema})
endforeach()

include(${CMAKE_SOURCE_DIR}/src/protocol/MessageList.cmake)
write_message_list(${CMAKE_BINARY_DIR}/generated)
include_directories(${CMAKE_BINARY_DIR}/generated)

# The server's stored records stay out of the precompiled headers, so that a new field rebuilds only the server.
function(add_account_schema)
  set(stem server/store/account)
  set(scratch ${CMAKE_BINARY_DIR}/account-schema)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${stem}.proto)
  file(REMOVE_RECURSE ${scratch})
  run_protoc(${stem}.proto ${scratch})
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/generated/server/store)
  foreach(file ${stem}.pb.h ${stem}.pb.cc)
    file(COPY_FILE ${scratch}/${file} ${CMAKE_BINARY_DIR}/generated/${file} ONLY_IF_DIFFERENT)
  endforeach()
  add_library(schema_account STATIC EXCLUDE_FROM_ALL ${CMAKE_BINARY_DIR}/generated/${stem}.pb.cc)
  target_compile_options(schema_account PRIVATE ${SCHEMA_OPTIMISATION} -w)
  target_link_libraries(schema_account PUBLIC schema_msg)
  set_property(GLOBAL APPEND PROPERTY SCHEMAS_OF_server schema_account)
endfunction()
add_account_schema()

# add_profile(<name> [SCHEMAS] HEADERS <file in cmake/pch>... OPTIONS <flag>...)
# A profile is a set of flags with a header precompiled for them. CMake's own precompiled headers defeat the cache.
function(add_profile name)
  cmake_parse_arguments(arg SCHEMAS "" "HEADERS;OPTIONS" ${ARGN})
  foreach(header IN LISTS arg_HEADERS)
    file(READ ${CMAKE_SOURCE_DIR}/cmake/pch/${header} part)
    string(APPEND text "${part}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS cmake/pch/${header})
  endforeach()
  add_library(flags_${name} INTERFACE)
  target_compile_options(flags_${name} INTERFACE ${arg_OPTIONS})
  if(arg_SCHEMAS)
    string(APPEND text "${SCHEMA_INCLUDES}")
    target_include_directories(flags_${name} SYSTEM INTERFACE ${SCHEMA_DIRS})
  endif()

  content_key(key "${text}")
  set(source ${SKARNELL_SHARED_DIR}/${name}-${key}.h)
  file(LOCK ${SKARNELL_SHARED_DIR}/lock GUARD FUNCTION)
  if(NOT EXISTS ${source})
    file(WRITE ${source} "${text}")
  endif()

  # The one "object" of this library is the precompiled header, which so gets the flags of every other file.
  add_library(pch_object_${name} OBJECT EXCLUDE_FROM_ALL ${source})
  set_source_files_properties(${source} PROPERTIES LANGUAGE CXX)
  target_link_libraries(pch_object_${name} PRIVATE flags_${name})
  target_compile_options(pch_object_${name} PRIVATE -xc++-header -fpch-instantiate-templates
                         "SHELL:-Xclang -fno-pch-timestamp" "SHELL:-Xclang -sys-header-deps")
  # ccache reads the .sum file in place of the large one.
  set(pch ${CMAKE_BINARY_DIR}/${name}.pch)
  add_custom_command(OUTPUT ${pch} ${pch}.sum
    COMMAND ln -f $<TARGET_OBJECTS:pch_object_${name}> ${pch}
    COMMAND sha256sum < ${pch} > ${pch}.sum
    DEPENDS pch_object_${name} $<TARGET_OBJECTS:pch_object_${name}>)
  add_custom_target(pch_${name} DEPENDS ${pch})
endfunction()

function(use_profile target name)
  set(pch ${CMAKE_BINARY_DIR}/${name}.pch)
  add_dependencies(${target} pch_${name})
  target_link_libraries(${target} PRIVATE $<BUILD_INTERFACE:flags_${name}>)
  target_compile_options(${target} PRIVATE "SHELL:-Xclang -include-pch -Xclang ${pch}")
  get_target_property(sources ${target} SOURCES)
  set_source_files_properties(${sources} PROPERTIES OBJECT_DEPENDS ${pch})
endfunction()

add_profile(engine HEADERS Common.h OPTIONS ${ENGINE_OPTIMISATION})
add_profile(game SCHEMAS HEADERS Common.h OPTIONS ${GAME_OPTIMISATION})
add_profile(engine_test HEADERS Common.h Testing.h OPTIONS ${GAME_OPTIMISATION})
add_profile(game_test SCHEMAS HEADERS Common.h Testing.h OPTIONS ${GAME_OPTIMISATION})
