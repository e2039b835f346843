# One target a folder. A target is built from the folder's sources, or from SOURCES (globs) when they are given.

function(dash_sources out)
    set(globs ${ARGN})
    if(NOT globs)
        set(globs *.cpp)
    endif()
    file(GLOB sources CONFIGURE_DEPENDS ${globs})
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# dash_library(NAME [SOURCES glob...] [USES target...]); a main.cpp is left to dash_program.
function(dash_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;USES" ${ARGN})
    dash_sources(sources ${ARG_SOURCES})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_USES})
endfunction()

# dash_program(NAME [SOURCES glob...] [USES target...]): lands in bin/, which is /mnt/blackbox/bin on the board.
function(dash_program name)
    cmake_parse_arguments(ARG "" "" "SOURCES;USES" ${ARGN})
    dash_sources(sources ${ARG_SOURCES})
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_USES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
    install(TARGETS ${name} DESTINATION mnt/blackbox/bin)
endfunction()

# dash_board_files(FOLDER FILE...): files that ship as they are, in /mnt/blackbox/FOLDER.
# All that the build puts in blackbox/ appears under /mnt/blackbox in dashsim.
function(dash_board_files folder)
    foreach(file ${ARGN})
        get_filename_component(name ${file} NAME)
        configure_file(${file} ${PROJECT_BINARY_DIR}/blackbox/${folder}/${name} COPYONLY)
    endforeach()
    install(DIRECTORY ${PROJECT_BINARY_DIR}/blackbox/${folder}/ DESTINATION mnt/blackbox/${folder} USE_SOURCE_PERMISSIONS)
endfunction()
