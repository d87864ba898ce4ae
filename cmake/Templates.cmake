# Builds every .qml and .svg file under src/ into `target`, side by side under their file names, so that any template
# can use any other and any drawing by name.
function(moonvale_embed_templates target)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.qml ${PROJECT_SOURCE_DIR}/src/*.svg)
    foreach(file IN LISTS files)
        cmake_path(GET file FILENAME name)
        if(name IN_LIST names)
            message(FATAL_ERROR "Two files under src/ are named ${name}; the second is ${file}")
        endif()
        list(APPEND names ${name})
        string(APPEND entries "  <file alias=\"${name}\">${file}</file>\n")
    endforeach()

    set(list ${CMAKE_CURRENT_BINARY_DIR}/templates.qrc)
    set(source ${CMAKE_CURRENT_BINARY_DIR}/templates.cpp)
    file(CONFIGURE OUTPUT ${list} CONTENT "<RCC><qresource prefix=\"/templates\">\n${entries}</qresource></RCC>\n")
    add_custom_command(OUTPUT ${source} DEPENDS ${list} ${files}
                       COMMAND Qt6::rcc --name templates --output ${source} ${list})
    target_sources(${target} PRIVATE ${source})
    set_source_files_properties(${source} PROPERTIES SKIP_PRECOMPILE_HEADERS ON SKIP_AUTOMOC ON)
endfunction()
