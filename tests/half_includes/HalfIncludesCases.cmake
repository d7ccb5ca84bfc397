# cmake -DCHECK=<HalfIncludes.cmake> -DWORK=<folder> -P HalfIncludesCases.cmake
# Runs the include check on a small tree per case: the tree below, plus one
# file holding one include line. A crossing must fail the check and name the
# file; everything else must pass.
cmake_minimum_required(VERSION 3.25)

set(tree
    driver/protocol/x/include/x/frame_crc.h
    driver/devices/x/src/family.h
    pages/x/include/vorn-page-x/page.h
    pages/x/src/family.h
    proxies/x/include/vorn-proxy-x/proxy.h
    gui-plugins/x/include/vorn-gui-x/plugin.h
    families/x/include/x/shared.h
    platform/vorn/include/vorn/msg.h
    platform/vorn-common-qt1/include/vorn-common-qt/remoteDevice.h
    tests/support/test_support.h)

# what | the file | its include line | crosses or passes
set(cases
    "page, driver header|pages/x/src/page.cpp|#include \"x/frame_crc.h\"|crosses"
    "proxy, driver header in angle brackets|proxies/x/src/proxy.cpp|#include <x/frame_crc.h>|crosses"
    "device-GUI plug-in, driver header by its name alone|gui-plugins/x/src/plugin.cpp|  #  include \"frame_crc.h\"|crosses"
    "page test, driver header by a path into the tree|pages/x/tests/page_test.cpp|#include \"../../../driver/protocol/x/include/x/frame_crc.h\"|crosses"
    "driver, page header|driver/devices/x/src/device.cpp|#include \"vorn-page-x/page.h\"|crosses"
    "driver, proxy header|driver/devices/x/src/device.cpp|#include <vorn-proxy-x/proxy.h>|crosses"
    "driver, device-GUI header|driver/devices/x/src/device.cpp|#include \"vorn-gui-x/plugin.h\"|crosses"
    "page, shared family header|pages/x/src/page.cpp|#include \"x/shared.h\"|passes"
    "driver, shared family header|driver/devices/x/src/device.cpp|#include \"x/shared.h\"|passes"
    "page test, test support|pages/x/tests/page_test.cpp|#include \"test_support.h\"|passes"
    "page, its own header|pages/x/src/page.cpp|#include \"vorn-page-x/page.h\"|passes"
    "page, a name both halves have|pages/x/src/page.cpp|#include \"family.h\"|passes"
    "page, include in a comment|pages/x/src/page.cpp|// #include \"x/frame_crc.h\"|passes"
    "page, system header|pages/x/src/page.cpp|#include <vector>|passes"
    "page, the server core's header|pages/x/src/page.cpp|#include \"vorn/msg.h\"|crosses"
    "proxy, the server core's header by its name alone|proxies/x/src/proxy.cpp|#include <msg.h>|crosses"
    "page, the server core's header by a path into the tree|pages/x/src/page.cpp|#include \"../../../platform/vorn/include/vorn/msg.h\"|crosses"
    "page, the application's own library|pages/x/src/page.cpp|#include \"vorn-common-qt/remoteDevice.h\"|passes"
    "driver, the server core's header|driver/devices/x/src/device.cpp|#include \"vorn/msg.h\"|passes")

set(failed "")
set(n 0)
foreach(row IN LISTS cases)
    string(REPLACE "|" ";" row "${row}")
    list(GET row 0 what)
    list(GET row 1 file)
    list(GET row 2 line)
    list(GET row 3 expected)
    math(EXPR n "${n} + 1")
    set(root "${WORK}/${n}")
    file(REMOVE_RECURSE "${root}")
    foreach(header IN LISTS tree)
        file(WRITE "${root}/${header}" "#pragma once\n")
    endforeach()
    file(WRITE "${root}/${file}" "${line}\n")
    execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${root} -P ${CHECK}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
    if(rc EQUAL 0)
        set(verdict passes)
    elseif(err MATCHES "\n +${file}: ")
        # the check's own line for the file (CMake rewraps the sentence above it)
        set(verdict crosses)
    else()
        set(verdict "fails otherwise: ${err}")
    endif()
    if(NOT verdict STREQUAL expected)
        string(APPEND failed "\n  ${what} (${file}: ${line}): expected ${expected}, got ${verdict}")
    endif()
endforeach()
if(failed)
    message(FATAL_ERROR "the include check judged wrongly:${failed}")
endif()
message(STATUS "${n} cases judged right")
