# Shared build settings of the suite.

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

add_compile_options(-Wall -Wextra)
# clang: a typeid operand that is evaluated (a call through a smart pointer)
# stops the build, as it would hide a side effect in a type test.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Werror=potentially-evaluated-expression>)
endif()

include(SuiteBuildCost)

# The sanitizer build: AddressSanitizer (with LeakSanitizer) and
# UndefinedBehaviorSanitizer, stopping at the first report. gcc's
# "undefined" leaves out float-cast-overflow (a double outside the range of
# the integer it is cast to): asked for by name.
# The fuzz build (clang): every library instrumented for libFuzzer's
# coverage and checked by the same sanitizers; the fuzz targets link
# libFuzzer. Both at once (clang, what `make test` builds) is one tree for
# both: the libraries are compiled once, the tests link them as usual and
# the fuzz targets add libFuzzer.
if(SUITE_SANITIZE OR SUITE_FUZZ)
    if(SUITE_FUZZ)
        add_compile_options(-fsanitize=fuzzer-no-link)
    endif()
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer
                        -fno-sanitize-recover=undefined,float-cast-overflow)
    add_link_options(-fsanitize=address,undefined,float-cast-overflow)
    # These trees are only ever run under the sanitizers, never shipped: a
    # report needs function, file and line, which line tables give. No
    # optimisation: -O1 nearly doubled the compile time of a device library
    # (gcc and clang). Given after the build type's flags, so these win.
    # Measured in cmake/README.md.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        set(suite_sanitize_codegen_default "-O0 -gline-tables-only")
    else()
        set(suite_sanitize_codegen_default "-O0 -g1")
    endif()
    set(SUITE_SANITIZE_CODEGEN "${suite_sanitize_codegen_default}" CACHE STRING
        "Optimisation and debug information of the sanitizer and fuzz builds (empty: the build type's)")
    separate_arguments(suite_sanitize_codegen UNIX_COMMAND "${SUITE_SANITIZE_CODEGEN}")
    add_compile_options(${suite_sanitize_codegen})
    # A program here runs two to three times as long as in the optimised
    # tree, and a loaded machine stretches that again: a test's hang guard
    # is that many times longer, so it still tells a hang from a slow run.
    set(SUITE_TIMEOUT_SCALE 2)
else()
    set(SUITE_TIMEOUT_SCALE 1)
endif()

# Adds each listed folder that has a CMakeLists.txt.
function(suite_add_subdirs)
    foreach(dir ${ARGN})
        if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
            add_subdirectory(${dir})
        endif()
    endforeach()
endfunction()

# Adds every sub-folder of the current folder that has a CMakeLists.txt,
# in name order (per-family folders such as driver/protocol/misket).
function(suite_add_all_subdirs)
    file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
    list(SORT children)
    foreach(child ${children})
        if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child}
           AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
            add_subdirectory(${child})
        endif()
    endforeach()
endfunction()

# Every program a test runs, so that `suite-tests` builds what the tests
# need and nothing else (the sanitizer build builds only that).
add_custom_target(suite-tests)
# Every test program runs through tests/support/own_tmp.sh: a temporary
# folder of its own, removed when it ends, and those of killed runs removed
# at the next start.
set(SUITE_OWN_TMP sh ${PROJECT_SOURCE_DIR}/tests/support/own_tmp.sh)

function(suite_test_program target)
    add_dependencies(suite-tests ${target})
endfunction()

# suite_without_sse2(LIB COPY)
# In the sanitizer tree only: COPY, the shared library LIB built again from
# the same sources with __SSE2__ undefined, so the portable path that a CPU
# without SSE2 takes is compiled and its tests run with every `make test`.
# The copy has LIB's include directories, links, options and definitions.
function(suite_without_sse2 lib copy)
    if(NOT SUITE_SANITIZE)
        return()
    endif()
    get_target_property(sources ${lib} SOURCES)
    add_library(${copy} SHARED ${sources})
    foreach(property INCLUDE_DIRECTORIES INTERFACE_INCLUDE_DIRECTORIES LINK_LIBRARIES INTERFACE_LINK_LIBRARIES
                     COMPILE_OPTIONS COMPILE_DEFINITIONS)
        get_target_property(value ${lib} ${property})
        if(value)
            set_property(TARGET ${copy} PROPERTY ${property} "${value}")
        endif()
    endforeach()
    target_compile_options(${copy} PRIVATE -U__SSE2__)
endfunction()

# suite_gtest(NAME name SOURCES ... LIBS ... [LABELS ...] [PARTS part=filter ...] [SANITIZE])
# A GoogleTest executable registered with ctest. Tests marked SANITIZE are the
# ones the sanitizer build runs (libraries without Qt). With PARTS, a long
# program is registered as one ctest test per part, name.part running the
# cases its GoogleTest filter selects, so that the parts run side by side
# and each keeps its time limit on a busy machine.
function(suite_gtest)
    cmake_parse_arguments(T "SANITIZE" "NAME;TIMEOUT" "SOURCES;LIBS;LABELS;PARTS" ${ARGN})
    if(SUITE_SANITIZE AND NOT T_SANITIZE)
        return()
    endif()
    add_executable(${T_NAME} ${T_SOURCES})
    set_target_properties(${T_NAME} PROPERTIES SUITE_GTEST ON)
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 300)
    endif()
    math(EXPR T_TIMEOUT "${T_TIMEOUT} * ${SUITE_TIMEOUT_SCALE}")
    set(names ${T_NAME})
    if(T_PARTS)
        set(names "")
        foreach(part ${T_PARTS})
            string(REPLACE "=" ";" pair "${part}")
            list(GET pair 0 part_name)
            list(GET pair 1 filter)
            add_test(NAME ${T_NAME}.${part_name}
                COMMAND ${SUITE_OWN_TMP} $<TARGET_FILE:${T_NAME}> --gtest_filter=${filter})
            list(APPEND names ${T_NAME}.${part_name})
        endforeach()
    else()
        add_test(NAME ${T_NAME} COMMAND ${SUITE_OWN_TMP} $<TARGET_FILE:${T_NAME}>)
    endif()
    set_tests_properties(${names} PROPERTIES TIMEOUT ${T_TIMEOUT} LABELS "${T_LABELS}"
        ENVIRONMENT "SUITE_BUILD_DIR=${CMAKE_BINARY_DIR};SUITE_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
    suite_test_program(${T_NAME})
endfunction()

# A driver plug-in replayed against its checked-in receiver log
# (tests/support/plugin_replay_test.cpp): the test name, the plug-in target,
# the capture folder and the variable that regenerates the capture.
function(suite_plugin_replay_test NAME PLUGIN DIR WRITE_VAR)
    suite_gtest(NAME ${NAME}
        SOURCES ${PROJECT_SOURCE_DIR}/tests/support/plugin_replay_test.cpp
        LIBS hobrak-test-support vorn ${CMAKE_DL_LIBS}
        SANITIZE)
    add_dependencies(${NAME} ${PLUGIN})
    target_compile_definitions(${NAME} PRIVATE REPLAY_PLUGIN="$<TARGET_FILE:${PLUGIN}>" REPLAY_DIR="${DIR}"
        REPLAY_WRITE_VAR="${WRITE_VAR}")
endfunction()

# suite_driver_plugin(MODULE DEVICE_LIB SOURCE)
# A driver plug-in module from its device library: both compiled with hidden
# symbols (inline statics too), so the module exports its entry point alone.
# The families built from one set of sources have identically named tables;
# exported, the C library would merge them across plug-ins (GNU unique
# symbols are merged even for modules loaded privately).
function(suite_driver_plugin MODULE DEVICE_LIB SOURCE)
    set_target_properties(${DEVICE_LIB} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    add_library(${MODULE} MODULE ${SOURCE})
    target_link_libraries(${MODULE} PRIVATE ${DEVICE_LIB})
    target_link_options(${MODULE} PRIVATE "LINKER:--exclude-libs,ALL")
    set_target_properties(${MODULE} PROPERTIES PREFIX "" CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    # what the module exports: its entry point alone
    add_test(NAME ${MODULE}_exports
             COMMAND ${CMAKE_COMMAND} -DPLUGIN=$<TARGET_FILE:${MODULE}> -P ${PROJECT_SOURCE_DIR}/cmake/PluginExports.cmake)
endfunction()

# suite_qtest(NAME name SOURCES ... LIBS ...)
# A Qt Test executable run on the offscreen platform.
function(suite_qtest)
    cmake_parse_arguments(T "" "NAME;TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
    if(SUITE_SANITIZE OR NOT SUITE_WITH_QT)
        return()
    endif()
    add_executable(${T_NAME} ${T_SOURCES})
    set_target_properties(${T_NAME} PROPERTIES AUTOMOC ON AUTOUIC ON AUTORCC ON SUITE_QTEST ON)
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} Qt6::Test)
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 300)
    endif()
    suite_test_program(${T_NAME})
    add_test(NAME ${T_NAME} COMMAND ${SUITE_OWN_TMP} $<TARGET_FILE:${T_NAME}>)
    set_tests_properties(${T_NAME} PROPERTIES TIMEOUT ${T_TIMEOUT} LABELS "${T_LABELS}"
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SUITE_BUILD_DIR=${CMAKE_BINARY_DIR};SUITE_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()

# suite_x11_qtest(NAME test SOURCES ... LIBS ... [WM_RC file] [TIMEOUT s] [SIZE WxH] [MONITORS WxH+X+Y ...])
# A Qt Test run on the xcb platform under a private X server with a window
# manager (tests/support/x11/run_on_x11.sh): for what only a real display
# shows, the windows' order, places and focus, read from the X server. Each
# test has a display of its own, so they run side by side. WM_RC is an
# openbox rc file of tests/support/x11 (openbox-rc.xml by default). SIZE is
# the screen's (1600x1000 by default); MONITORS split it into screens side
# by side, as a desktop with two screens has them.
function(suite_x11_qtest)
    cmake_parse_arguments(T "" "NAME;TIMEOUT;WM_RC;SIZE" "SOURCES;LIBS;MONITORS" ${ARGN})
    if(SUITE_SANITIZE OR NOT SUITE_WITH_QT)
        return()
    endif()
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 180)
    endif()
    if(NOT T_WM_RC)
        set(T_WM_RC openbox-rc.xml)
    endif()
    set(x11 ${PROJECT_SOURCE_DIR}/tests/support/x11)
    add_executable(${T_NAME} ${T_SOURCES})
    set_target_properties(${T_NAME} PROPERTIES AUTOMOC ON AUTOUIC ON AUTORCC ON SUITE_QTEST ON)
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} suite-x11-desktop Qt6::Test)
    suite_test_program(${T_NAME})
    # the program stops a little before ctest would, so the script can end
    # the server and the window manager
    math(EXPR inner "${T_TIMEOUT} - 15")
    set(display)
    if(T_SIZE)
        list(APPEND display -s ${T_SIZE})
    endif()
    if(T_MONITORS)
        string(REPLACE ";" " " monitors "${T_MONITORS}")
        list(APPEND display -m "${monitors}" -M $<TARGET_FILE:suite-x11-monitor>)
        add_dependencies(${T_NAME} suite-x11-monitor)
    endif()
    add_test(NAME ${T_NAME} COMMAND ${SUITE_OWN_TMP} sh ${x11}/run_on_x11.sh -r ${x11}/${T_WM_RC} -t ${inner} ${display}
        -- $<TARGET_FILE:${T_NAME}>)
    set_tests_properties(${T_NAME} PROPERTIES TIMEOUT ${T_TIMEOUT} LABELS "x11"
        ENVIRONMENT "SUITE_BUILD_DIR=${CMAKE_BINARY_DIR};SUITE_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()

# suite_qtest_group(NAME program LIBS ... [INCLUDES dirs] [DEPENDS targets] [BATCH n])
# One program for many Qt Test classes, each added with suite_qtest_member:
# their sources compiled in unity batches of n (default: the build's), moc
# run once and one link, with the shared main of tests/support/qtest_group.
function(suite_qtest_group)
    cmake_parse_arguments(G "" "NAME;BATCH" "LIBS;INCLUDES;DEPENDS" ${ARGN})
    if(SUITE_SANITIZE OR NOT SUITE_WITH_QT)
        return()
    endif()
    if(NOT TARGET suite-qtest-group-main)
        add_library(suite-qtest-group-main STATIC ${PROJECT_SOURCE_DIR}/tests/support/qtest_group/qtest_group_main.cpp)
        set_target_properties(suite-qtest-group-main PROPERTIES SUITE_QTEST ON)
        target_include_directories(suite-qtest-group-main PUBLIC ${PROJECT_SOURCE_DIR}/tests/support/qtest_group)
        target_link_libraries(suite-qtest-group-main PUBLIC Qt6::Widgets Qt6::Test)
    endif()
    add_executable(${G_NAME})
    set_target_properties(${G_NAME} PROPERTIES AUTOMOC ON AUTOUIC ON AUTORCC ON SUITE_QTEST ON)
    if(G_BATCH)
        set_target_properties(${G_NAME} PROPERTIES UNITY_BUILD_BATCH_SIZE ${G_BATCH})
    endif()
    target_link_libraries(${G_NAME} PRIVATE ${G_LIBS} suite-qtest-group-main)
    if(G_INCLUDES)
        target_include_directories(${G_NAME} PRIVATE ${G_INCLUDES})
    endif()
    foreach(d IN LISTS G_DEPENDS)
        if(TARGET ${d})
            add_dependencies(${G_NAME} ${d})
        endif()
    endforeach()
    suite_test_program(${G_NAME})
endfunction()

# suite_qtest_member(GROUP program NAME test SOURCE file [TIMEOUT s] [LABELS ...])
# A Qt Test class of a suite_qtest_group program, run as ctest test NAME
# (what its own program was called): NAME is a link to the program in the
# same folder, started with the class's name, so the test, its cases and its
# output keep the names they had.
function(suite_qtest_member)
    cmake_parse_arguments(M "" "GROUP;NAME;SOURCE;TIMEOUT" "LABELS" ${ARGN})
    if(NOT TARGET ${M_GROUP})
        return()
    endif()
    get_filename_component(src ${M_SOURCE} ABSOLUTE)
    target_sources(${M_GROUP} PRIVATE ${src})
    file(STRINGS ${src} registration REGEX "^SUITE_QTEST_CLASS\\(")
    string(REGEX REPLACE "^SUITE_QTEST_CLASS\\(([A-Za-z0-9_]+)\\).*" "\\1" class "${registration}")
    if(NOT class MATCHES "^[A-Za-z0-9_]+$")
        message(FATAL_ERROR "${src}: no SUITE_QTEST_CLASS(Class) line")
    endif()
    get_target_property(classes ${M_GROUP} SUITE_QTEST_CLASSES)
    if(class IN_LIST classes)
        message(FATAL_ERROR "${src}: ${M_GROUP} holds a class ${class} already")
    endif()
    set_property(TARGET ${M_GROUP} APPEND PROPERTY SUITE_QTEST_CLASSES ${class})
    set(link $<TARGET_FILE_DIR:${M_GROUP}>/${M_NAME})
    add_custom_command(TARGET ${M_GROUP} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E create_symlink $<TARGET_FILE_NAME:${M_GROUP}> ${link} VERBATIM)
    if(NOT M_TIMEOUT)
        set(M_TIMEOUT 300)
    endif()
    add_test(NAME ${M_NAME} COMMAND ${SUITE_OWN_TMP} ${link} ${class})
    set_tests_properties(${M_NAME} PROPERTIES TIMEOUT ${M_TIMEOUT} LABELS "${M_LABELS}"
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SUITE_BUILD_DIR=${CMAKE_BINARY_DIR};SUITE_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()

# suite_family_e2e_qtest(NAME name FAMILY family SOURCES ... LIBS ...
#                        [REQUIRES targets] [DEPENDS targets] [INCLUDES dirs] [TIMEOUT s])
# A Qt Test of a receiver family end to end: built when the family's device
# plug-in and the REQUIRES targets exist, run after the device server, the
# plug-in, the family's proxy plug-in and the DEPENDS targets are built.
function(suite_family_e2e_qtest)
    cmake_parse_arguments(E "" "NAME;FAMILY;TIMEOUT" "SOURCES;LIBS;REQUIRES;DEPENDS;INCLUDES" ${ARGN})
    foreach(needed device_${E_FAMILY} ${E_REQUIRES})
        if(NOT TARGET ${needed})
            return()
        endif()
    endforeach()
    suite_qtest(NAME ${E_NAME} SOURCES ${E_SOURCES} LIBS ${E_LIBS} TIMEOUT ${E_TIMEOUT})
    if(TARGET ${E_NAME})
        if(E_INCLUDES)
            target_include_directories(${E_NAME} PRIVATE ${E_INCLUDES})
        endif()
        add_dependencies(${E_NAME} Hobrak device_${E_FAMILY} vorn-proxy-${E_FAMILY} ${E_DEPENDS})
    endif()
endfunction()
