# cmake -DPLUGIN=<module> -P PluginExports.cmake
# Fails unless the module's dynamic symbol table defines the plug-in entry
# point and nothing else (no data or code of the driver's own), or when it
# needs a block of the static thread-local area.
find_program(NM nm REQUIRED)
execute_process(COMMAND ${NM} -D --defined-only ${PLUGIN} OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "nm failed on ${PLUGIN}")
endif()
string(REGEX REPLACE "\n$" "" out "${out}")
string(REPLACE "\n" ";" lines "${out}")
set(n 0)
set(shown "")
set(entry FALSE)
foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[0-9a-f]* *[A-Za-z] " "" name "${line}")
    if(name STREQUAL "createDeviceFactory")
        set(entry TRUE)
    elseif(NOT name MATCHES "^(_init|_fini)$")
        math(EXPR n "${n} + 1")
        if(n LESS_EQUAL 20)
            string(APPEND shown "\n${name}")
        endif()
    endif()
endforeach()
if(NOT entry OR n GREATER 0)
    message(FATAL_ERROR "${PLUGIN}: entry point found: ${entry}; ${n} other exported symbols, first:${shown}")
endif()
message(STATUS "${PLUGIN} exports createDeviceFactory alone")

# A module loaded at run time may not bring thread-locals of its own that
# must sit in the static thread-local area (initial-exec ones): the server
# loads many, and the C library keeps little room for them ("cannot
# allocate memory in static TLS block"). Reaching another library's, which
# is loaded with the server, is fine.
find_program(READELF readelf REQUIRED)
execute_process(COMMAND ${READELF} -d -l -W ${PLUGIN} OUTPUT_VARIABLE elf RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "readelf failed on ${PLUGIN}")
endif()
if(elf MATCHES "STATIC_TLS" AND elf MATCHES "\n *TLS ")
    message(FATAL_ERROR "${PLUGIN} has initial-exec thread-locals of its own")
endif()
message(STATUS "${PLUGIN} takes no block of the static thread-local area")
