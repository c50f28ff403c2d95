# Writes protocol/MessageList.inc under `directory`: one line for each code of msg_type.proto, and one for each request
# that has an answer. MsgTypes.h turns the lines into compile-time lookups, so the schema stays the only list.
function(write_message_list directory)
    set(schema "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/msg_type.proto")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${schema}")
    file(READ "${schema}" text)
    string(REGEX MATCHALL "The[A-Za-z0-9]+ =" names "${text}")
    list(TRANSFORM names REPLACE "^The(.+) =$" "\\1")

    set(lines "")
    foreach(name IN LISTS names)
        string(APPEND lines "MESSAGE(${name})\n")
        if(name MATCHES "^(.+)R$")
            string(APPEND lines "REQUEST(${name}, ${CMAKE_MATCH_1}A)\n")
        endif()
    endforeach()
    file(CONFIGURE OUTPUT "${directory}/protocol/MessageList.inc" CONTENT "${lines}")
endfunction()
