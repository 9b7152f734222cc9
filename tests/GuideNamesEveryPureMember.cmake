cmake_minimum_required(VERSION 3.25)
# Fails when GUIDE does not name, as code, every pure member of the HEADERS (separated by |): an author who
# derives from those classes must write each of them, and learns which from the guide.
string(REPLACE "|" ";" HEADERS "${HEADERS}")
file(READ "${GUIDE}" guide)
set(members 0)
foreach(header IN LISTS HEADERS)
    file(READ "${header}" text)
    # Comments may show calls, which would pass for declarations.
    string(REGEX REPLACE "//[^\n]*" "" text "${text}")
    string(REGEX REPLACE "[ \n]+" " " text "${text}")
    # A declaration that ends in "= 0;", with no body or other declaration in between.
    string(REGEX MATCHALL "[A-Za-z_][A-Za-z_0-9]*\\([^;{}]*\\)[^;{}()]*= 0;" pure "${text}")
    foreach(declaration IN LISTS pure)
        string(REGEX MATCH "^[A-Za-z_0-9]+" name "${declaration}")
        math(EXPR members "${members} + 1")
        # As `Name`, `Name(argument)` or `Class::Name`.
        if(NOT guide MATCHES "[`:]${name}[`(]")
            message(SEND_ERROR "${GUIDE} does not name `${name}`, a pure member in ${header}")
        endif()
    endforeach()
endforeach()
if(members EQUAL 0)
    message(SEND_ERROR "No pure member found in ${HEADERS}")
endif()
