# Debian's hardening for every program the project builds: stack protector,
# format checks, fortified string functions, position-independent code and
# a read-only relocation table bound at start-up.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported()

add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
# The fortified functions need the optimiser, and the sanitizers check the
# same overflows themselves.
if(NOT TARVELO_SANITIZE)
    add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
endif()
add_link_options(LINKER:-z,relro LINKER:-z,now)

# Every library comes from the system's own folders, so no program needs a
# search path of its own; the one CMake pads the build tree's programs with
# is empty, which the loader reads as the current directory.
set(CMAKE_SKIP_RPATH ON)

# The hardening test reads the compile commands.
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Every program target under a directory, and under the ones below it.
function(tarvelo_collect_programs directory out)
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    set(programs)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type STREQUAL EXECUTABLE)
            list(APPEND programs ${target})
        endif()
    endforeach()
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        tarvelo_collect_programs(${subdirectory} below)
        list(APPEND programs ${below})
    endforeach()
    set(${out} ${programs} PARENT_SCOPE)
endfunction()

# A test that reads every program this build makes with readelf. Call last,
# once every target exists.
function(tarvelo_add_hardening_test)
    tarvelo_collect_programs(${PROJECT_SOURCE_DIR} programs)
    set(files)
    foreach(program IN LISTS programs)
        string(APPEND files "$<TARGET_FILE:${program}>\n")
    endforeach()
    set(list_file ${PROJECT_BINARY_DIR}/programs.txt)
    file(GENERATE OUTPUT ${list_file} CONTENT "${files}")
    set(fortified $<AND:$<NOT:$<BOOL:${TARVELO_SANITIZE}>>,$<CONFIG:Release,RelWithDebInfo,MinSizeRel>>)
    add_test(NAME hardened_programs
        COMMAND bash ${PROJECT_SOURCE_DIR}/tests/install/check_hardening.sh ${list_file}
            $<${fortified}:${PROJECT_BINARY_DIR}/compile_commands.json>)
    set_tests_properties(hardened_programs PROPERTIES TIMEOUT 120 LABELS install)
endfunction()
