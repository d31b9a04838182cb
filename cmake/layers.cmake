# The kinds of target in this project. Each takes its sources from one folder.

# Lets TARGET and whatever links it include the folder DIR as "PREFIX/...". No target sees the source
# root, so an include of a layer that is not linked does not build.
function(kv_expose target prefix dir)
    set(root ${CMAKE_BINARY_DIR}/include/${target})
    get_filename_component(parent ${root}/${prefix} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${dir} ${root}/${prefix} SYMBOLIC)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL INTERFACE_LIBRARY)
        target_include_directories(${target} INTERFACE ${root})
    else()
        target_include_directories(${target} PUBLIC ${root})
    endif()
endfunction()

# kv_layer(NAME FOLDER LINKS...): a static library of everything below FOLDER but its main.cpp and
# exports.cpp, which belong to the binary that wraps it.
function(kv_layer name folder)
    set(dir ${PROJECT_SOURCE_DIR}/${folder})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/(main|exports)\\.cpp$")
    if(sources)
        add_library(${name} STATIC ${sources})
        target_link_libraries(${name} PUBLIC ${ARGN})
    else()
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${ARGN})
    endif()
    string(REGEX REPLACE "^src/" "" prefix ${folder})
    kv_expose(${name} ${prefix} ${dir})
endfunction()

# kv_resources(TARGET FOLDERS...): compiles every .rc file below the folders as one script, so that
# strings of different files can share a block of the string table. Paths in a script start at the
# project's root or at src/.
function(kv_resources target)
    list(TRANSFORM ARGN PREPEND ${PROJECT_SOURCE_DIR}/ OUTPUT_VARIABLE dirs)
    list(TRANSFORM dirs APPEND /* OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${patterns} ${PROJECT_SOURCE_DIR}/src/suite/kit_classes.h)
    list(FILTER inputs EXCLUDE REGEX "\\.cpp$")
    set(script "#include <windows.h>\n#include \"suite/kit_classes.h\"\nLANGUAGE LANG_JAPANESE, SUBLANG_DEFAULT\n")
    foreach(input IN LISTS inputs)
        if(input MATCHES "\\.rc$")
            string(APPEND script "#include \"${input}\"\n")
        endif()
    endforeach()
    set(base ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources)
    file(CONFIGURE OUTPUT ${base}.rc CONTENT "${script}")
    add_custom_command(OUTPUT ${base}.obj DEPENDS ${base}.rc ${inputs} VERBATIM
        COMMAND ${CMAKE_RC_COMPILER} --codepage=65001 -I ${PROJECT_SOURCE_DIR} -I ${PROJECT_SOURCE_DIR}/src
                -O coff ${base}.rc ${base}.obj)
    target_sources(${target} PRIVATE ${base}.obj)
endfunction()

# kv_com_server(NAME FOLDER LAYER): a DLL of FOLDER/exports.cpp with the four COM exports.
function(kv_com_server name folder layer)
    add_library(${name} MODULE ${PROJECT_SOURCE_DIR}/${folder}/exports.cpp ${PROJECT_SOURCE_DIR}/cmake/com_server.def)
    target_link_libraries(${name} PRIVATE ${layer})
endfunction()
