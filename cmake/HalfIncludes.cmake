# cmake -DROOT=<source tree> -P HalfIncludes.cmake
# The two halves include no header of each other: nothing under proxies/,
# pages/ or gui-plugins/ includes a header under driver/, and nothing under
# driver/ one under proxies/, pages/ or gui-plugins/. The device server's
# core (platform/vorn/, the messages and engine the drivers are built on)
# belongs to the driver side: the application half includes none of its
# headers either. What both read is in families/. Fails listing every
# include that crosses.
#
# An include crosses when the header it names is found only on the other
# side: beside the including file (quoted form), or else as a header of the
# other half's folders and of no folder elsewhere in the tree. A name found on
# both sides is left alone: which one the compiler takes depends on the
# target's include folders.

cmake_minimum_required(VERSION 3.25)

if(NOT ROOT OR NOT IS_DIRECTORY "${ROOT}")
    message(FATAL_ERROR "HalfIncludes.cmake: ROOT must name the source tree")
endif()
get_filename_component(ROOT "${ROOT}" REALPATH)

set(driver_half driver)
set(application_half proxies pages gui-plugins)
# the server's core: the driver half may include it, the application half not
set(core_folders platform/vorn)
set(header_globs *.h *.hh *.hpp *.inc *.def *.ipp)
set(source_globs ${header_globs} *.c *.cc *.cpp *.cxx)

# The half a path relative to ROOT belongs to: driver, application, core or
# other.
function(half_of rel out)
    string(REGEX MATCH "^[^/]+" top "${rel}")
    foreach(core IN LISTS core_folders)
        if(rel STREQUAL core OR rel MATCHES "^${core}/")
            set(${out} core PARENT_SCOPE)
            return()
        endif()
    endforeach()
    if(top IN_LIST driver_half)
        set(${out} driver PARENT_SCOPE)
    elseif(top IN_LIST application_half)
        set(${out} application PARENT_SCOPE)
    else()
        set(${out} other PARENT_SCOPE)
    endif()
endfunction()

# Every header of the tree (build folders and hidden ones aside), known by
# each tail of its path: "rxp/crc16.h" and "crc16.h" for
# families/common/include/rxp/crc16.h. hdr_<half>_<tail> holds the first
# such header of that half.
file(GLOB tops RELATIVE "${ROOT}" "${ROOT}/*")
set(scanned "")
foreach(top IN LISTS tops)
    if(NOT IS_DIRECTORY "${ROOT}/${top}" OR top MATCHES "^(\\.|build)")
        continue()
    endif()
    list(TRANSFORM header_globs PREPEND "${ROOT}/${top}/" OUTPUT_VARIABLE globs)
    file(GLOB_RECURSE headers RELATIVE "${ROOT}" ${globs})
    foreach(rel IN LISTS headers)
        half_of("${rel}" half)
        set(tail "${rel}")
        if(NOT DEFINED "hdr_${half}_${tail}")
            set("hdr_${half}_${tail}" "${rel}")
        endif()
        while(tail MATCHES "/")
            string(FIND "${tail}" "/" slash)
            math(EXPR slash "${slash} + 1")
            string(SUBSTRING "${tail}" ${slash} -1 tail)
            if(NOT DEFINED "hdr_${half}_${tail}")
                set("hdr_${half}_${tail}" "${rel}")
            endif()
        endwhile()
    endforeach()
    if(top IN_LIST driver_half OR top IN_LIST application_half)
        list(APPEND scanned "${top}")
    endif()
endforeach()

set(crossings "")
set(count 0)
foreach(top IN LISTS scanned)
    half_of("${top}" own)
    if(own STREQUAL "driver")
        set(far application)
    else()
        set(far driver core)
    endif()
    list(TRANSFORM source_globs PREPEND "${ROOT}/${top}/" OUTPUT_VARIABLE globs)
    file(GLOB_RECURSE sources RELATIVE "${ROOT}" ${globs})
    foreach(rel IN LISTS sources)
        file(STRINGS "${ROOT}/${rel}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
        get_filename_component(dir "${ROOT}/${rel}" DIRECTORY)
        foreach(line IN LISTS lines)
            if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"]")
                continue()
            endif()
            set(name "${CMAKE_MATCH_2}")
            set(found "")
            if(CMAKE_MATCH_1 STREQUAL "\"" AND EXISTS "${dir}/${name}")
                get_filename_component(beside "${dir}/${name}" REALPATH)
                file(RELATIVE_PATH beside "${ROOT}" "${beside}")
                half_of("${beside}" half)
                if(half IN_LIST far)
                    set(found "${beside}")
                endif()
            elseif(NOT DEFINED "hdr_${own}_${name}" AND NOT DEFINED "hdr_other_${name}")
                foreach(half IN LISTS far)
                    if(DEFINED "hdr_${half}_${name}" AND NOT found)
                        set(found "${hdr_${half}_${name}}")
                    endif()
                endforeach()
            endif()
            if(found)
                math(EXPR count "${count} + 1")
                string(APPEND crossings "\n  ${rel}: ${name} (${found})")
            endif()
        endforeach()
    endforeach()
endforeach()

if(count GREATER 0)
    message(FATAL_ERROR "includes that cross between the driver and the application half (${count}); "
                        "move what both read to families/:${crossings}")
endif()
message(STATUS "no include crosses between the driver and the application half")
