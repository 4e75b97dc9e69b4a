# The target tandor_content lays out data/, served/ and sandbox-data/ in the build tree (see docs/content.md).
# It runs in every build and finds out by itself what has changed, so a new asset needs no new configure step.
set(TANDOR_ASSETS ${PROJECT_SOURCE_DIR}/assets)
set(TANDOR_GENERATED ${CMAKE_BINARY_DIR}/generated)

add_custom_target(tandor_content ALL
    COMMAND tandor-pack ${TANDOR_ASSETS} ${CMAKE_BINARY_DIR} $<TARGET_PROPERTY:tandor_content,GENERATED_FOLDERS>
    COMMAND_EXPAND_LISTS
    COMMENT "Packing the content")

# tandor_generate_assets(<name> COMMAND <program> <argument>... INPUTS <path>...)
#
# Runs the command, with an empty folder as its last argument, whenever the program or a file under INPUTS (relative
# to assets/) has changed. What it writes to <folder>/a/b is then packed as if it were assets/a/b.
function(tandor_generate_assets name)
    cmake_parse_arguments(arg "" "" "COMMAND;INPUTS" ${ARGN})
    list(TRANSFORM arg_INPUTS PREPEND ${TANDOR_ASSETS}/)
    set(inputs)
    foreach(path IN LISTS arg_INPUTS)
        if(IS_DIRECTORY ${path})
            file(GLOB_RECURSE path CONFIGURE_DEPENDS ${path}/*)
        endif()
        list(APPEND inputs ${path})
    endforeach()

    # A removed input leaves no newer file behind, so the list itself is an input.
    set(folder ${TANDOR_GENERATED}/${name})
    file(CONFIGURE OUTPUT ${folder}.inputs CONTENT "${inputs}")

    list(GET arg_COMMAND 0 program)
    add_custom_command(OUTPUT ${folder}.stamp
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${folder} ${folder}.stamp
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${arg_COMMAND} ${folder}
        COMMAND ${CMAKE_COMMAND} -E touch ${folder}.stamp
        DEPENDS ${program} ${inputs} ${folder}.inputs
        COMMENT "Generating ${name}")
    add_custom_target(generate_${name} DEPENDS ${folder}.stamp)
    add_dependencies(tandor_content generate_${name})
    set_property(TARGET tandor_content APPEND PROPERTY GENERATED_FOLDERS ${folder})
endfunction()

# The fonts come from their Debian packages. The icon font's name table becomes fonts/icons.json: names to code points.
function(tandor_add_fonts)
    set(fonts ${TANDOR_GENERATED}/fonts/fonts)
    file(COPY
        /usr/share/fonts/opentype/inter/Inter-Regular.otf
        /usr/share/fonts/opentype/inter/Inter-Bold.otf
        /usr/share/fonts/opentype/inter/Inter-BlackItalic.otf
        /usr/share/fonts/truetype/materialdesignicons-webfont/materialdesignicons-webfont.ttf
        DESTINATION ${fonts})

    set(entry "(\"[a-z0-9-]+\"): ([0-9A-F]+)")
    file(STRINGS /usr/share/fonts-materialdesignicons-webfont/scss/_variables.scss lines REGEX ${entry})
    set(members)
    foreach(line IN LISTS lines)
        string(REGEX MATCH ${entry} line "${line}")
        math(EXPR code_point 0x${CMAKE_MATCH_2})
        list(APPEND members "${CMAKE_MATCH_1}: ${code_point}")
    endforeach()
    list(JOIN members ",\n" members)
    file(CONFIGURE OUTPUT ${fonts}/icons.json CONTENT "{\n${members}\n}\n")
    set_property(TARGET tandor_content APPEND PROPERTY GENERATED_FOLDERS ${TANDOR_GENERATED}/fonts)
endfunction()

tandor_add_fonts()
