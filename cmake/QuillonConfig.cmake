# find_package(Quillon) gives Quillon::Quillon, the library with the platform's headers and library; with
# COMPONENTS User, also Quillon::User, the scripted user and its workbench.

include(${CMAKE_CURRENT_LIST_DIR}/QuillonTargets.cmake)

foreach(component IN LISTS Quillon_FIND_COMPONENTS)
    set(targets ${CMAKE_CURRENT_LIST_DIR}/Quillon${component}Targets.cmake)
    if(EXISTS ${targets})
        include(${targets})
        set(Quillon_${component}_FOUND TRUE)
    else()
        set(Quillon_${component}_FOUND FALSE)
        if(Quillon_FIND_REQUIRED_${component})
            set(Quillon_FOUND FALSE)
            set(Quillon_NOT_FOUND_MESSAGE "This package has no component ${component}.")
        endif()
    endif()
endforeach()
