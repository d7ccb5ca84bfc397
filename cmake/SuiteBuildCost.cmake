# What keeps a cold build short: the linker and the tests' debug
# information. See cmake/README.md for the measurements behind them.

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
# sanitizer's report still name function, file and line, while describing
# every variable of thousands of test bodies cost a quarter to a third of
# each test source's compile time. -DSUITE_TEST_DEBUG_INFO=-g gives them full information again for a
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
