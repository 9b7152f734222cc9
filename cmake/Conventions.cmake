# What every target of the project has in common.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # A "unique" symbol would pin its library in memory, and a host must be able to unload ours.
    add_compile_options(-fno-gnu-unique)
    # g++ 12 reports impossible overlaps inside std::string when it optimises.
    add_compile_options(-Wno-restrict)
endif()
# Libraries are also linked for the sake of their registration rows alone.
add_link_options(LINKER:--no-undefined LINKER:--no-as-needed)

if(QUILLON_WERROR)
    add_compile_options(-Werror)
endif()
if(QUILLON_SANITIZE)
    set(QUILLON_SANITIZERS -fsanitize=address,undefined,float-cast-overflow)
    add_compile_options(${QUILLON_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(${QUILLON_SANITIZERS})
endif()

set(QUILLON_STANDARD_HEADERS <algorithm> <array> <cmath> <functional> <map> <memory> <optional> <set> <span> <string>
    <unordered_map> <vector>)

# Adds every source under the given folders to a target.
function(quillon_sources target)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    target_sources(${target} PRIVATE ${sources})
    target_precompile_headers(${target} PRIVATE ${QUILLON_STANDARD_HEADERS})
endfunction()

# A shared library that exports only what its headers mark, and whose classes belong to the named framework.
function(quillon_library target framework)
    add_library(${target} SHARED)
    set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    # The name that the loader looks for changes with the binary interface, which a new minor version changes (see
    # CHANGELOG.md): libQuillon.so.0.3, a link to the file libQuillon.so.0.3.0; libQuillon.so, for linking, links to it.
    set_target_properties(${target} PROPERTIES VERSION ${PROJECT_VERSION}
        SOVERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR})
    target_compile_definitions(${target} PRIVATE ZOL_FRAMEWORK="${framework}")
    # Its calls to its own functions are bound when it is linked, which spares the loader a search for each.
    target_link_options(${target} PRIVATE LINKER:-Bsymbolic-functions)
    # The interface check reads the types from there; the other targets build faster without. Its baseline names the
    # sources relative to the checkout, wherever that is.
    if(QUILLON_INTERFACE_CHECK)
        target_compile_options(${target} PRIVATE -g -fdebug-prefix-map=${PROJECT_SOURCE_DIR}/=)
    endif()
endfunction()

# Shows the current folder's resources/ where the platform looks for texts: share/quillon/, beside lib/.
function(quillon_resources name)
    file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/share/quillon)
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/resources ${PROJECT_BINARY_DIR}/share/quillon/${name} SYMBOLIC)
endfunction()

# Tests write their temporary files, and the tour that the workbench plays by default, into this build folder's test
# area. The fixture TestArea makes it before them, and after them checks that they put nothing in the user's folders.
set(QUILLON_TEST_AREA ${PROJECT_BINARY_DIR}/test-area)
set(QUILLON_TEST_PROPERTIES FIXTURES_REQUIRED TestArea ENVIRONMENT TMPDIR=${QUILLON_TEST_AREA}/tmp)

# Gives every test of the current folder, but those of the fixture, its place in the test area.
function(quillon_test_area)
    get_property(tests DIRECTORY PROPERTY TESTS)
    list(FILTER tests EXCLUDE REGEX "^TestArea\\.")
    if(tests)
        set_tests_properties(${tests} PROPERTIES FIXTURES_REQUIRED TestArea
            ENVIRONMENT "TMPDIR=${QUILLON_TEST_AREA}/tmp;QUILLON_TOUR_FOLDER=${QUILLON_TEST_AREA}/default-tour")
    endif()
endfunction()
