#ifndef VORN_MESSAGE_DALREK_FIRMWAREFILE_H
#define VORN_MESSAGE_DALREK_FIRMWAREFILE_H

// Reader of dalrek firmware packages (see firmwareFile.h of
// vorn-proxy-common): product code 2, the component types BOOT1, BOOT2,
// NAV, PIOBOOT and PIOAPP, an identification record of exactly the text
// "ZOD SWINFO VER 001" and its NUL.

#include "vorn-message-dalrek/dalrekExport.h"

#include "vorn-proxy-common/firmwareFile.h"

namespace vorn_common_qt {

struct DALREK_EXPORT dalrekFirmwareTraits_t {
    static constexpr int productCode = 2;
    static int component(std::uint8_t typeByte);
    static bool marker(const std::uint8_t* data, int n);
    static constexpr bool overlapAtHighest = true;
    static constexpr bool nonHeaderWithType = false;
    static constexpr const char* textOpen = "failed to open %1: %2";
    static constexpr const char* textSrec = "error reading SREC: %1";
    static constexpr const char* textRecordType = "unexpected record type: %1";
    static constexpr const char* textOverlap = "address overlap";
    static constexpr const char* textHeader = "error reading header: %1";
    static constexpr const char* textUnknownType = "unknown component type: %1";
    static constexpr const char* textTooLong = "record too long to fit in buffer";
    static constexpr const char* textNonHeader = "found non-header record";
};

using dalrekFirmwareHeader_t = firmwareHeaderOf<dalrekFirmwareTraits_t>;
using dalrekFirmwareComponentInfo_t = firmwareComponentInfoOf<dalrekFirmwareTraits_t>;
using dalrekFirmwareComponentScanner_t = firmwareComponentScannerOf<dalrekFirmwareTraits_t>;
using dalrekFirmwareScanRecord_t = firmwareScanRecord_t;

// The components of one file; empty when it cannot be read or is damaged.
// With productCode >= 0, records of another product are dropped for the
// components that this product has.
DALREK_EXPORT void dalrekFirmwareScanFile(const QString& path, QList<dalrekFirmwareScanRecord_t>& records,
                                          int productCode);
// The single-component dalrek firmware files of a directory (not
// recursive); entry i of files is the file of records[i].
DALREK_EXPORT void dalrekFirmwareScanDir(const QString& dir, QStringList& files,
                                         QList<dalrekFirmwareScanRecord_t>& records, int productCode);

} // namespace vorn_common_qt

#endif
