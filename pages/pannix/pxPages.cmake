# The page library of the compact receivers, built from this folder's
# sources once per family: px_page_library(<target> <proxy target>) makes
# <target> against <proxy target> (vorn-message-pannix2 or
# vorn-message-torvel2, whose usage requirements pick the family's words).
# The calling folder's family/ holds the family's own familyPageTexts.h.

# The pages and dialogs: each name stands for src/<name>.cpp,
# include/vorn-gui-pannix/<name>.h and forms/<name>.ui. Pages whose shell
# holds several classes (or a page without a form of its own) list their
# files in PX_PAGE_SOURCES. A page on a misket form unchanged includes
# that form's ui_ header (the misket forms are on the search path) and sets
# its family's object name and texts.
set(PX_PAGES
    # Solution control, navigation modes, differential with the base
    # position dialog, 1PPS.
    pxUiSolutionControl pxUiNavigationMode pxUiDifferentialConfiguration pxUiBasePositionDialog
    pxUiPpsConfiguration
    # Output messages with the DTM warning.
    pxUiOutputMessages pxUiDtmWarnDialog
    # Ports (the dialogs' shell is pxUiPortConfigDialogs).
    pxUiPortConfiguration
    # Ethernet; settings profiles with the profile dump and load.
    pxUiEthernetConfiguration

    # Receiver information with its version warning; restart; extended
    # navigation information.
    pxUiReceiverInformation pxUiExtendedNavInfo

    # Firmware update with its package selection; web interface.

    # Antenna identification, corrections receiver with its satellite
    # dialogs, WiFi passkey.

)
set(PX_PAGE_SOURCES
    src/pxPageTables.h src/pxPageFamily.h include/vorn-gui-pannix/pxPageNames.h
    src/pxSolutionControlCore.h src/pxNavigationModeCore.h src/pxDifferentialConfigurationCore.h
    src/pxPpsConfigurationCore.h
    src/pxUiPortConfigDialogs.cpp include/vorn-gui-pannix/pxUiPortConfigDialogs.h
    forms/pxUiPhysicalPortConfigDialog.ui forms/pxUiVirtualPortConfigDialog.ui
    # Ethernet; settings profiles with the profile dump and load.
    src/pxEthernetConfigurationCore.h
    src/pxUiSettingsProfiles.cpp include/vorn-gui-pannix/pxUiSettingsProfiles.h
    src/pxUiProfileTransfer.cpp include/vorn-gui-pannix/pxUiProfileTransfer.h

    # Receiver information with its version warning; restart; extended
    # navigation information.
    src/pxVersionWarnDialog.cpp include/vorn-gui-pannix/pxVersionWarnDialog.h
    src/pxUiFirmwareVersionDisplay.cpp include/vorn-gui-pannix/pxUiFirmwareVersionDisplay.h
    src/pxUiRestart.cpp include/vorn-gui-pannix/pxUiRestart.h src/pxModemStatusPart.h

    # Firmware update with its package selection; web interface.
    src/pxUiFirmwareUpdate.cpp include/vorn-gui-pannix/pxUiFirmwareUpdate.h
    src/pxUiFirmwareSelection.cpp include/vorn-gui-pannix/pxUiFirmwareSelection.h
    src/pxUiWebInterface.cpp include/vorn-gui-pannix/pxUiWebInterface.h

    # Antenna identification, corrections receiver with its satellite
    # dialogs, WiFi passkey.
    # These shells build on the misket forms unchanged (AUTOUIC_SEARCH_PATHS).
    src/pxUiAntennaIdentification.cpp include/vorn-gui-pannix/pxUiAntennaIdentification.h
    src/pxUiAntennaConfigDialog.cpp include/vorn-gui-pannix/pxUiAntennaConfigDialog.h
    src/pxUiCorrectionsReceiver.cpp include/vorn-gui-pannix/pxUiCorrectionsReceiver.h
    src/pxUiCorrectionSatDialogs.cpp include/vorn-gui-pannix/pxUiCorrectionSatDialogs.h
    src/pxUiWiFiPasskeyDialog.cpp include/vorn-gui-pannix/pxUiWiFiPasskeyDialog.h

)

function(px_page_library target proxy)
    set(d ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
    set(sources ${CMAKE_CURRENT_SOURCE_DIR}/family/familyPageTexts.h)
    foreach(s IN LISTS PX_PAGE_SOURCES)
        list(APPEND sources ${d}/${s})
    endforeach()
    foreach(p IN LISTS PX_PAGES)
        list(APPEND sources ${d}/src/${p}.cpp ${d}/include/vorn-gui-pannix/${p}.h ${d}/forms/${p}.ui)
    endforeach()
    add_library(${target} SHARED ${sources})
    set_target_properties(${target} PROPERTIES
        AUTOUIC_SEARCH_PATHS "${d}/forms;${d}/../misket/forms"
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON)
    target_include_directories(${target} PUBLIC ${d}/include
        PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/family ${d}/src)
    target_link_libraries(${target} PUBLIC ${proxy} vorn-page-binding vorn-common-qt-gui1 Qt6::Widgets
        # the receivers' message list (a profile file holds its frames)
        PRIVATE pannix_family_data)
endfunction()

# px_page_tests(<family> <page library>): this folder's page tests, built
# against the family's page library into one program, <family>_pages_test,
# each class run as ctest test <family>_page_<page>_test.
set(PX_PAGE_TESTS solutionControl navigationMode differentialConfiguration ppsConfiguration outputMessages
    unlistedValues listLabels
    portConfiguration
    # Ethernet; settings profiles with the profile dump and load.
    ethernetConfiguration settingsProfiles

    # Receiver information with its version warning; restart; extended
    # navigation information.
    receiverInformation extendedNavInfo

    # Firmware update with its package selection; web interface.
    firmwareUpdate webInterface

    # Antenna identification, corrections receiver with its satellite
    # dialogs, WiFi passkey.
    antennaIdentification correctionsReceiver wiFiPasskeyDialog

)
function(px_page_tests family library)
    suite_qtest_group(NAME ${family}_pages_test LIBS ${library} BATCH 5
        INCLUDES ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/tests ${CMAKE_SOURCE_DIR}/pages/common/tests
            ${CMAKE_SOURCE_DIR}/tests/support
        DEPENDS vorn-proxy-${family})
    foreach(t IN LISTS PX_PAGE_TESTS)
        suite_qtest_member(GROUP ${family}_pages_test NAME ${family}_page_${t}_test
            SOURCE ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/tests/${t}Test.cpp)
    endforeach()
endfunction()
