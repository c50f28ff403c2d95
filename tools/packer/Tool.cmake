# Packs content/tables and content/texts into bin/Configs, where the programs look for their built-in tables.
program(skarnell-packer LEAN SOURCES ${CMAKE_CURRENT_LIST_DIR}/main.cpp USES packer)

file(GLOB_RECURSE table_sources CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/content/tables/*.lua ${CMAKE_SOURCE_DIR}/content/texts/*.txt)

# The list is a dependency too, so that removing a source packs again.
set(source_list ${CMAKE_BINARY_DIR}/table_sources.txt)
file(CONFIGURE OUTPUT ${source_list} CONTENT "${table_sources}")

set(stamp ${CMAKE_BINARY_DIR}/tables.stamp)
add_custom_command(OUTPUT ${stamp}
  COMMAND skarnell-packer ${CMAKE_SOURCE_DIR}/content $<TARGET_FILE_DIR:skarnell-packer>/Configs
  COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
  DEPENDS skarnell-packer ${table_sources} ${source_list}
  COMMENT "Packing the tables and texts")
add_custom_target(packed_tables DEPENDS ${stamp})
add_dependencies(packed_content packed_tables)
