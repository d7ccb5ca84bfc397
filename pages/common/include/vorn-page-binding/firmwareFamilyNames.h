#ifndef VORN_PAGE_BINDING_FIRMWAREFAMILYNAMES_H
#define VORN_PAGE_BINDING_FIRMWAREFAMILYNAMES_H

// The firmware-package members of a family's page family struct that
// every family names alike from its proxy library (firmwareSelectionCore.h,
// firmwareUpdateCore.h): the scan record, the component types and the
// progress record, the file and folder scans, and the names of a
// component and an update status. `family` is the proxy library's prefix
// (misket, or a macro naming it); the family's headers of the firmware
// file and the names come first.

#define VORN_PAGE_FAMILY_NAME(family, stem) VORN_PAGE_FAMILY_JOIN(family, stem)
#define VORN_PAGE_FAMILY_JOIN(family, stem) vorn_common_qt::family##stem

#define VORN_PAGE_FIRMWARE_NAMES(family)                                                           \
    using record_t = VORN_PAGE_FAMILY_NAME(family, FirmwareScanRecord_t);                          \
    using firmwareComponent_t = VORN_PAGE_FAMILY_NAME(family, FirmwareComponent_t);                \
    using firmwareUpdateComponent_t = VORN_PAGE_FAMILY_NAME(family, FirmwareUpdateComponent_t);    \
    using firmwareUpdateProgress_t = VORN_PAGE_FAMILY_NAME(family, FirmwareUpdateProgress_t);      \
    static constexpr auto scanFile = &VORN_PAGE_FAMILY_NAME(family, FirmwareScanFile);             \
    static constexpr auto scanDir = &VORN_PAGE_FAMILY_NAME(family, FirmwareScanDir);               \
    static constexpr auto firmwareComponentName = &VORN_PAGE_FAMILY_NAME(family, FirmwareComponentString); \
    static constexpr auto firmwareStatusName = &VORN_PAGE_FAMILY_NAME(family, FirmwareUpdateStatusString);

#endif
