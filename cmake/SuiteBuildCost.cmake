# What keeps a cold build short: the linker, and precompiled headers chosen
# per kind of target. See cmake/README.md for the measurements behind them.

# ---------------------------------------------------------------------------
# Linker: mold when the compiler can use it, else lld, else the default.
include(CheckLinkerFlag)
set(SUITE_LINKER "" CACHE STRING "Linker for -fuse-ld= (empty: the first of mold, lld that works)")
if(NOT SUITE_LINKER)
    foreach(candidate mold lld)
        check_linker_flag(CXX "-fuse-ld=${candidate}" SUITE_HAVE_LD_${candidate})
        if(SUITE_HAVE_LD_${candidate})
            set(SUITE_LINKER ${candidate})
            break()
        endif()
    endforeach()
endif()
if(SUITE_LINKER)
    add_link_options(-fuse-ld=${SUITE_LINKER})
    message(STATUS "Linking with ${SUITE_LINKER}")
endif()

# ---------------------------------------------------------------------------
# Debug information of the tests.
#
# The libraries, plug-ins and programs keep the build type's full debug
# information. The test programs and their support code (everything under a
# tests folder) carry line tables only: a failing test's backtrace and a
# sanitizer's report still name function, file and line, and describing every
# variable of thousands of test bodies was the largest single cost of the
# build. -DSUITE_TEST_DEBUG_INFO=-g gives them full information again for a
# debugger session.
set(SUITE_TEST_DEBUG_INFO "-g1" CACHE STRING "Debug information option of the test code (empty: the build type's)")

function(suite_test_debug_info dir)
    if(NOT SUITE_TEST_DEBUG_INFO)
        return()
    endif()
    string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
    if(NOT "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${config}}" MATCHES "(^| )-g")
        return()
    endif()
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${dir})
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(t IN LISTS targets)
        get_target_property(type ${t} TYPE)
        get_target_property(gtest ${t} SUITE_GTEST)
        get_target_property(qtest ${t} SUITE_QTEST)
        if(type MATCHES "^(EXECUTABLE|SHARED_LIBRARY|MODULE_LIBRARY|STATIC_LIBRARY|OBJECT_LIBRARY)$"
           AND (rel MATCHES "(^|/)tests(/|$)" OR gtest OR qtest))
            target_compile_options(${t} PRIVATE ${SUITE_TEST_DEBUG_INFO})
        endif()
    endforeach()
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(s IN LISTS subdirs)
        suite_test_debug_info(${s})
    endforeach()
endfunction()

# ---------------------------------------------------------------------------
# Precompiled headers.
#
# Each target that links Qt gets the headers of its kind: the standard
# library and the Qt Core set, the Qt Widgets set for those that link Qt
# Widgets, GoogleTest for the GoogleTest programs. The other targets get
# none: measured, their headers parse quickly next to our own templates and
# loading a precompiled header costs about what it saves.
# Only headers from outside the tree go in, so a change to our own headers
# never rebuilds a precompiled header.
#
# Targets whose compile flags agree share one header, built by a small object
# library of their kind (suite_pch_<n>). GCC uses a header only where every
# macro defined when it was built is defined alike and no macro the header
# reads is defined otherwise, and -fPIC against -fPIE, visibility and the
# like match. So a kind is: library or program, visibility, the target's own
# options, and the definitions and options its libraries pass on. A target's
# own definitions (a test's data folder, a library's export macro) don't
# count: the header never reads them. Qt Test's headers read definitions that
# name the test's folder, so they stay out. CMake adds -Winvalid-pch, which
# reports any header that could not be used.
option(SUITE_PCH "Precompiled headers" ON)
# A kind with fewer sources than this in all gets no header: it would cost
# more than it saves.
set(SUITE_PCH_MIN_SOURCES 4 CACHE STRING "Sources a kind needs for a precompiled header")

set(SUITE_PCH_STD
    <algorithm> <array> <atomic> <chrono> <cstddef> <cstdint> <cstdio> <cstdlib> <cstring> <deque>
    <functional> <iomanip> <limits> <map> <memory> <mutex> <optional> <set> <sstream> <stdexcept>
    <string> <thread> <tuple> <type_traits> <unordered_map> <utility> <vector>)
set(SUITE_PCH_GTEST <gtest/gtest.h> <gmock/gmock.h>)
set(SUITE_PCH_QTCORE
    <QtCore/QByteArray> <QtCore/QDateTime> <QtCore/QDebug> <QtCore/QDir> <QtCore/QFile> <QtCore/QHash>
    <QtCore/QList> <QtCore/QMap> <QtCore/QObject> <QtCore/QPointer> <QtCore/QSettings> <QtCore/QString>
    <QtCore/QStringList> <QtCore/QTimer> <QtCore/QVariant>)
set(SUITE_PCH_QTWIDGETS
    <QtGui/QIcon> <QtGui/QPainter> <QtWidgets/QApplication> <QtWidgets/QCheckBox> <QtWidgets/QComboBox>
    <QtWidgets/QDialog> <QtWidgets/QDialogButtonBox> <QtWidgets/QGroupBox> <QtWidgets/QHBoxLayout>
    <QtWidgets/QHeaderView> <QtWidgets/QLabel> <QtWidgets/QLineEdit> <QtWidgets/QMessageBox>
    <QtWidgets/QPushButton> <QtWidgets/QRadioButton> <QtWidgets/QSpinBox> <QtWidgets/QTreeWidget>
    <QtWidgets/QVBoxLayout> <QtWidgets/QWidget>)

# Walks the libraries `target` links, directly or through others. Sets
# ${out_modules} to the Qt modules among them (Core, Widgets, ...) and
# ${out_flags} to the compile definitions and options they pass on, Qt
# Test's left out.
function(suite_link_closure target out_modules out_flags)
    set(seen "")
    set(todo ${target})
    set(modules "")
    set(flags "")
    while(todo)
        list(POP_FRONT todo t)
        if(t IN_LIST seen)
            continue()
        endif()
        list(APPEND seen ${t})
        if(t MATCHES "^Qt6::(.+)$")
            list(APPEND modules ${CMAKE_MATCH_1})
        endif()
        if(NOT TARGET ${t})
            if(t MATCHES "^-")
                list(APPEND flags "link:${t}")
            endif()
            continue()
        endif()
        get_target_property(aliased ${t} ALIASED_TARGET)
        if(aliased)
            list(APPEND todo ${aliased})
            continue()
        endif()
        get_target_property(type ${t} TYPE)
        set(libs "")
        if(t STREQUAL target AND NOT type STREQUAL "INTERFACE_LIBRARY")
            get_target_property(direct ${t} LINK_LIBRARIES)
            if(direct)
                list(APPEND libs ${direct})
            endif()
        endif()
        if(NOT t STREQUAL target AND NOT t STREQUAL "Qt6::Test")
            foreach(prop INTERFACE_COMPILE_DEFINITIONS INTERFACE_COMPILE_OPTIONS)
                get_target_property(v ${t} ${prop})
                if(v)
                    list(APPEND flags ${v})
                endif()
            endforeach()
        endif()
        get_target_property(iface ${t} INTERFACE_LINK_LIBRARIES)
        if(iface)
            list(APPEND libs ${iface})
        endif()
        foreach(l IN LISTS libs)
            # $<LINK_ONLY:x> and similar wrappers: the target inside.
            string(REGEX REPLACE "^\\$<[A-Z_]+:(.*)>$" "\\1" l "${l}")
            if(l AND NOT l MATCHES "[$<>]")
                list(APPEND todo ${l})
            endif()
        endforeach()
    endwhile()
    list(REMOVE_DUPLICATES modules)
    list(SORT modules)
    list(REMOVE_DUPLICATES flags)
    list(SORT flags)
    set(${out_modules} ${modules} PARENT_SCOPE)
    set(${out_flags} "${flags}" PARENT_SCOPE)
endfunction()

# Records target `t` under its kind (see above); nothing for targets without
# C++ sources.
function(suite_pch_collect t)
    get_target_property(type ${t} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|SHARED_LIBRARY|MODULE_LIBRARY|STATIC_LIBRARY|OBJECT_LIBRARY)$")
        return()
    endif()
    get_target_property(imported ${t} IMPORTED)
    get_target_property(no_pch ${t} SUITE_NO_PCH)
    if(imported OR no_pch)
        return()
    endif()
    get_target_property(sources ${t} SOURCES)
    set(count 0)
    foreach(s IN LISTS sources)
        if(s MATCHES "\\.(cpp|cc|cxx)$")
            math(EXPR count "${count} + 1")
        endif()
    endforeach()
    if(count EQUAL 0)
        return()
    endif()

    suite_link_closure(${t} modules flags)
    # Without Qt the headers parse quickly next to our own templates, and
    # loading a precompiled header costs about what it saves.
    if(NOT "Core" IN_LIST modules)
        return()
    endif()
    set(headers "std")
    get_target_property(is_gtest ${t} SUITE_GTEST)
    if(is_gtest)
        list(APPEND headers "gtest")
    endif()
    if("Core" IN_LIST modules)
        list(APPEND headers "qtcore")
    endif()
    if("Widgets" IN_LIST modules)
        list(APPEND headers "qtwidgets")
    endif()
    if(type STREQUAL "EXECUTABLE")
        set(pic "program")
    else()
        set(pic "library")
    endif()
    get_target_property(vis ${t} CXX_VISIBILITY_PRESET)
    get_target_property(inl ${t} VISIBILITY_INLINES_HIDDEN)
    get_target_property(opts ${t} COMPILE_OPTIONS)
    set(kind "${headers}|${pic}|${vis}|${inl}|${opts}|${flags}")
    string(MD5 key "${kind}")
    get_property(known GLOBAL PROPERTY SUITE_PCH_KEYS)
    if(NOT key IN_LIST known)
        set_property(GLOBAL APPEND PROPERTY SUITE_PCH_KEYS ${key})
        set_property(GLOBAL PROPERTY SUITE_PCH_HEADERS_${key} "${headers}")
        set_property(GLOBAL PROPERTY SUITE_PCH_MODEL_${key} ${t})
        set_property(GLOBAL PROPERTY SUITE_PCH_SOURCES_${key} 0)
    endif()
    set_property(GLOBAL APPEND PROPERTY SUITE_PCH_MEMBERS_${key} ${t})
    get_property(total GLOBAL PROPERTY SUITE_PCH_SOURCES_${key})
    math(EXPR total "${total} + ${count}")
    set_property(GLOBAL PROPERTY SUITE_PCH_SOURCES_${key} ${total})
endfunction()

function(suite_pch_collect_dir dir)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(t IN LISTS targets)
        suite_pch_collect(${t})
    endforeach()
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(s IN LISTS subdirs)
        suite_pch_collect_dir(${s})
    endforeach()
endfunction()

# The object library that builds the header of one kind, with the flags of
# `model`, a target of that kind: its libraries' definitions and options
# (Qt Test left out), its visibility and its own options.
function(suite_pch_owner name model headers)
    set(dummy ${CMAKE_BINARY_DIR}/suite_pch_empty.cpp)
    if(NOT EXISTS ${dummy})
        file(WRITE ${dummy} "// Compiled only to make the precompiled header of its target.\n")
    endif()
    add_library(${name} OBJECT EXCLUDE_FROM_ALL ${dummy})
    set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    get_target_property(type ${model} TYPE)
    if(type STREQUAL "EXECUTABLE")
        set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
        if(CMAKE_POSITION_INDEPENDENT_CODE)
            target_compile_options(${name} PRIVATE ${CMAKE_CXX_COMPILE_OPTIONS_PIE})
        endif()
    endif()
    foreach(prop CXX_VISIBILITY_PRESET VISIBILITY_INLINES_HIDDEN COMPILE_OPTIONS)
        get_target_property(v ${model} ${prop})
        if(v)
            set_property(TARGET ${name} APPEND PROPERTY ${prop} ${v})
        endif()
    endforeach()
    get_target_property(libs ${model} LINK_LIBRARIES)
    if(libs)
        list(REMOVE_ITEM libs Qt6::Test)
        target_link_libraries(${name} PRIVATE ${libs})
    endif()
    set(list ${SUITE_PCH_STD})
    if("gtest" IN_LIST headers)
        list(APPEND list ${SUITE_PCH_GTEST})
    endif()
    if("qtcore" IN_LIST headers)
        list(APPEND list ${SUITE_PCH_QTCORE})
    endif()
    if("qtwidgets" IN_LIST headers)
        list(APPEND list ${SUITE_PCH_QTWIDGETS})
    endif()
    target_precompile_headers(${name} PRIVATE ${list})
endfunction()

# Gives every target under `dir` the precompiled header of its kind.
function(suite_precompile_headers dir)
    if(NOT SUITE_PCH)
        return()
    endif()
    suite_pch_collect_dir(${dir})
    get_property(keys GLOBAL PROPERTY SUITE_PCH_KEYS)
    set(n 0)
    foreach(key IN LISTS keys)
        get_property(total GLOBAL PROPERTY SUITE_PCH_SOURCES_${key})
        if(total LESS SUITE_PCH_MIN_SOURCES)
            continue()
        endif()
        math(EXPR n "${n} + 1")
        get_property(headers GLOBAL PROPERTY SUITE_PCH_HEADERS_${key})
        get_property(model GLOBAL PROPERTY SUITE_PCH_MODEL_${key})
        suite_pch_owner(suite_pch_${n} ${model} "${headers}")
        get_property(members GLOBAL PROPERTY SUITE_PCH_MEMBERS_${key})
        set_target_properties(${members} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM suite_pch_${n})
    endforeach()
    message(STATUS "Precompiled headers: ${n}")
endfunction()
