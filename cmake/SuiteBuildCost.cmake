# What keeps a cold build short: unity builds, the linker, the debug
# information and the tests' optimisation. See cmake/README.md for the
# measurements behind them.

# ---------------------------------------------------------------------------
# Unity builds: each target's sources are compiled in batches, one
# translation unit per batch, so the big headers (Qt, GoogleTest, the page
# cores, the proxies, the driver engine) are parsed and their inline
# templates generated once per batch instead of once per source. This file
# is included before any target exists, so the default reaches every target.
# Sixteen sources a batch keep most compile steps well under 30 s on one
# core; targets with heavier sources set a smaller UNITY_BUILD_BATCH_SIZE
# of their own: the device drivers and their tests (every source
# instantiates the driver engine), the proxy libraries, their test support
# and test programs (templates instantiated for every message), the misket
# pages.
option(SUITE_UNITY_BUILD "Batch each target's sources into few translation units" ON)
set(SUITE_UNITY_BATCH_SIZE 16 CACHE STRING "Sources per unity translation unit")
if(SUITE_UNITY_BUILD)
    set(CMAKE_UNITY_BUILD ON)
    set(CMAKE_UNITY_BUILD_BATCH_SIZE ${SUITE_UNITY_BATCH_SIZE})
    # gcc warns of a class whose base or field lives in an anonymous
    # namespace unless the class is in the main file (elsewhere it would be
    # a header, defined again by every includer). In a batch every source is
    # an included file, so each such class is reported although it is still
    # defined once; the build without batches keeps the warning.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        add_compile_options(-Wno-subobject-linkage)
    endif()
endif()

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
# Debug information and optimisation.
#
# The main build carries line tables only (-g1): a backtrace, a crash report and
# a sanitizer's report still name function, file and line, while describing
# every variable, type and inlined call costs about a third of each unit's
# compile time. A debugger then shows no local variables, arguments or
# types; -DSUITE_DEBUG_INFO=-g gives the libraries, plug-ins and programs
# full information again, -DSUITE_TEST_DEBUG_INFO=-g the test code
# (everything under a tests folder and the test programs). The product
# code's option applies to an optimised build with debug information
# (RelWithDebInfo) but not the fuzz build; a Debug build, the sanitizer
# build among them, keeps full information for it.
set(SUITE_DEBUG_INFO "-g1" CACHE STRING "Debug information option of the libraries, plug-ins and programs (empty: the build type's)")
set(SUITE_TEST_DEBUG_INFO "-g1" CACHE STRING "Debug information option of the test code (empty: the build type's)")
#
# In an optimised build (RelWithDebInfo, Release) the test code is compiled
# with -Og: the back end's optimising passes cost far more there than the
# tests gain at run time. The libraries the tests link keep the build type's
# optimisation, so the product's code is tested as it ships. The fuzz build
# keeps its flags, and an unoptimised build (Debug, the sanitizer build) is
# left alone. -DSUITE_TEST_OPTIMIZATION= (empty) compiles the tests with the
# build type's optimisation again.
set(SUITE_TEST_OPTIMIZATION "-Og" CACHE STRING "Optimisation option of the test code in an optimised build (empty: the build type's)")

# Calls fn(target folder kind) for every compiled target under dir, its
# folder relative to the source tree, kind "test" (a test program, or
# anything under a tests folder) or "product". The callback sees the
# caller's variables.
function(suite_walk_targets dir fn)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${dir})
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(t IN LISTS targets)
        get_target_property(type ${t} TYPE)
        if(NOT type MATCHES "^(EXECUTABLE|SHARED_LIBRARY|MODULE_LIBRARY|STATIC_LIBRARY|OBJECT_LIBRARY)$")
            continue()
        endif()
        get_target_property(gtest ${t} SUITE_GTEST)
        get_target_property(qtest ${t} SUITE_QTEST)
        set(kind product)
        if(rel MATCHES "(^|/)tests(/|$)" OR gtest OR qtest)
            set(kind test)
        endif()
        cmake_language(CALL ${fn} ${t} "${rel}" ${kind})
    endforeach()
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(s IN LISTS subdirs)
        suite_walk_targets(${s} ${fn})
    endforeach()
endfunction()

# Applies the options above to every target under dir.
function(suite_compile_options dir)
    string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
    set(type_flags "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${config}}")
    set(optimised OFF)
    if(type_flags MATCHES "(^| )-O[1-3s]( |$)" AND NOT SUITE_FUZZ)
        set(optimised ON)
    endif()
    set(test_options "")
    set(product_options "")
    if(type_flags MATCHES "(^| )-g")
        if(SUITE_TEST_DEBUG_INFO)
            list(APPEND test_options ${SUITE_TEST_DEBUG_INFO})
        endif()
        if(SUITE_DEBUG_INFO AND optimised)
            list(APPEND product_options ${SUITE_DEBUG_INFO})
        endif()
    endif()
    if(SUITE_TEST_OPTIMIZATION AND optimised)
        list(APPEND test_options ${SUITE_TEST_OPTIMIZATION})
    endif()
    if(NOT test_options AND NOT product_options)
        return()
    endif()
    suite_walk_targets(${dir} suite_compile_options_of)
endfunction()

function(suite_compile_options_of t rel kind)
    if(kind STREQUAL "test" AND test_options)
        target_compile_options(${t} PRIVATE ${test_options})
    elseif(kind STREQUAL "product" AND product_options)
        target_compile_options(${t} PRIVATE ${product_options})
    endif()
endfunction()

# ---------------------------------------------------------------------------
# moc without the compiler's include folders: every target under dir that
# runs AUTOMOC calls moc through cmake/moc-wrapper.sh.in, which leaves the
# compiler's implicit include folders out of moc's command line.
# -DSUITE_MOC_SYSTEM_INCLUDES=ON calls moc as CMake does.
option(SUITE_MOC_SYSTEM_INCLUDES "Let moc read the compiler's own include folders" OFF)

function(suite_moc_wrapper dir)
    if(SUITE_MOC_SYSTEM_INCLUDES OR NOT TARGET Qt6::moc OR NOT CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES)
        return()
    endif()
    get_target_property(SUITE_MOC_REAL Qt6::moc LOCATION)
    set(drop "")
    foreach(d IN LISTS CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES)
        list(APPEND drop "\"-I${d}\"")
    endforeach()
    list(JOIN drop "|" SUITE_MOC_DROP)
    set(wrapper ${CMAKE_BINARY_DIR}/cmake/moc-wrapper.sh)
    configure_file(${CMAKE_SOURCE_DIR}/cmake/moc-wrapper.sh.in ${wrapper}
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
            WORLD_READ WORLD_EXECUTE
        @ONLY)
    suite_walk_targets(${dir} suite_moc_wrapper_of)
endfunction()

function(suite_moc_wrapper_of t rel kind)
    get_target_property(automoc ${t} AUTOMOC)
    if(automoc)
        set_target_properties(${t} PROPERTIES AUTOMOC_EXECUTABLE ${wrapper})
    endif()
endfunction()

# ---------------------------------------------------------------------------
# libFuzzer's coverage only where a fuzz target can reach: in a fuzz build
# the libraries, plug-ins and the fuzz targets keep it, while the test
# programs, emulators and test support code under a tests folder (other
# than tests/fuzz) are compiled without it. Nothing runs them under
# libFuzzer, and the instrumentation made a test unit about a fifth slower
# to compile (cmake/README.md, "Sanitizer tree: coverage only where a fuzz
# target reaches").
function(suite_fuzz_coverage dir)
    if(NOT SUITE_FUZZ)
        return()
    endif()
    suite_walk_targets(${dir} suite_fuzz_coverage_of)
endfunction()

function(suite_fuzz_coverage_of t rel kind)
    if(NOT kind STREQUAL "test" OR rel MATCHES "^tests/fuzz(/|$)")
        return()
    endif()
    get_target_property(options ${t} COMPILE_OPTIONS)
    if(options)
        list(REMOVE_ITEM options -fsanitize=fuzzer-no-link)
        set_target_properties(${t} PROPERTIES COMPILE_OPTIONS "${options}")
    endif()
endfunction()
