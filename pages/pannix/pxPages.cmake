# The page library of the compact receivers, built from this folder's
# sources once per family: px_page_library(<target> <proxy target>) makes
# <target> against <proxy target> (vorn-message-pannix2 or
# vorn-message-torvel2, whose usage requirements pick the family's words).
# The calling folder's family/ holds the family's own familyPageTexts.h.

function(px_page_library target proxy)
    set(d ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
    add_library(${target} SHARED
        ${d}/src/pxPageTables.h
        ${d}/src/pxPageFamily.h
        ${CMAKE_CURRENT_SOURCE_DIR}/family/familyPageTexts.h
        ${d}/include/vorn-gui-pannix/pxPageNames.h
        # Solution control, navigation modes, differential with the base
        # position dialog, 1PPS.
        ${d}/src/pxSolutionControlCore.h
        ${d}/src/pxUiSolutionControl.cpp
        ${d}/include/vorn-gui-pannix/pxUiSolutionControl.h
        ${d}/forms/pxUiSolutionControl.ui
        ${d}/src/pxNavigationModeCore.h
        ${d}/src/pxUiNavigationMode.cpp
        ${d}/include/vorn-gui-pannix/pxUiNavigationMode.h
        ${d}/forms/pxUiNavigationMode.ui
        ${d}/src/pxDifferentialConfigurationCore.h
        ${d}/src/pxUiDifferentialConfiguration.cpp
        ${d}/include/vorn-gui-pannix/pxUiDifferentialConfiguration.h
        ${d}/forms/pxUiDifferentialConfiguration.ui
        ${d}/src/pxUiBasePositionDialog.cpp
        ${d}/include/vorn-gui-pannix/pxUiBasePositionDialog.h
        ${d}/forms/pxUiBasePositionDialog.ui
        ${d}/src/pxPpsConfigurationCore.h
        ${d}/src/pxUiPpsConfiguration.cpp
        ${d}/include/vorn-gui-pannix/pxUiPpsConfiguration.h
        ${d}/forms/pxUiPpsConfiguration.ui
        # Output messages with the DTM warning.
        ${d}/src/pxUiOutputMessages.cpp
        ${d}/include/vorn-gui-pannix/pxUiOutputMessages.h
        ${d}/forms/pxUiOutputMessages.ui
        ${d}/src/pxUiDtmWarnDialog.cpp
        ${d}/include/vorn-gui-pannix/pxUiDtmWarnDialog.h
        ${d}/forms/pxUiDtmWarnDialog.ui
        # Ports with their dialogs.
        ${d}/src/pxUiPortConfiguration.cpp
        ${d}/include/vorn-gui-pannix/pxUiPortConfiguration.h
        ${d}/forms/pxUiPortConfiguration.ui
        ${d}/src/pxUiPortConfigDialogs.cpp
        ${d}/include/vorn-gui-pannix/pxUiPortConfigDialogs.h
        ${d}/forms/pxUiPhysicalPortConfigDialog.ui
        ${d}/forms/pxUiVirtualPortConfigDialog.ui)
    set_target_properties(${target} PROPERTIES
        AUTOUIC_SEARCH_PATHS ${d}/forms
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON)
    target_include_directories(${target} PUBLIC ${d}/include
        PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/family ${d}/src)
    target_link_libraries(${target} PUBLIC ${proxy} vorn-page-binding vorn-common-qt-gui1 Qt6::Widgets)
endfunction()

# px_page_tests(<family> <page library>): this folder's page tests, named
# <family>_page_<page>_test, built against the family's page library.
set(PX_PAGE_TESTS solutionControl navigationMode differentialConfiguration ppsConfiguration outputMessages
    portConfiguration)
function(px_page_tests family library)
    foreach(t IN LISTS PX_PAGE_TESTS)
        set(name ${family}_page_${t}_test)
        suite_qtest(NAME ${name} SOURCES ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/tests/${t}Test.cpp LIBS ${library})
        if(TARGET ${name})
            target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/tests ${CMAKE_SOURCE_DIR}/pages/common/tests
                ${CMAKE_SOURCE_DIR}/tests/support)
            if(TARGET vorn-proxy-${family})
                add_dependencies(${name} vorn-proxy-${family})
            endif()
        endif()
    endforeach()
endfunction()
