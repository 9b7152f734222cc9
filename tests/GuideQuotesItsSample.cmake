# Fails when a block of code in GUIDE is no longer found in SAMPLE, indentation apart.
foreach(name GUIDE SAMPLE)
    file(READ ${${name}} text)
    string(REGEX REPLACE "[ \n]+" " " ${name}_text "${text}")
endforeach()

while(GUIDE_text MATCHES "```cpp([^`]*)```(.*)")
    set(GUIDE_text "${CMAKE_MATCH_2}")
    string(FIND "${SAMPLE_text}" "${CMAKE_MATCH_1}" position)
    if(position EQUAL -1)
        message(SEND_ERROR "Not in ${SAMPLE}:${CMAKE_MATCH_1}")
    endif()
endwhile()
