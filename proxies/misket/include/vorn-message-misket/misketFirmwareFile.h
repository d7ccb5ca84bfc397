#ifndef VORN_MESSAGE_MISKET_FIRMWAREFILE_H
#define VORN_MESSAGE_MISKET_FIRMWAREFILE_H

// Reader of misket firmware packages (see firmwareFile.h of
// vorn-proxy-common): product code 7, component types 0 to 16 as the header
// carries them, an identification record whose first 15 characters match.

#include "vorn-proxy-common/firmwareFile.h"

namespace vorn_common_qt {

struct misketFirmwareTraits_t : zodFirmwareTexts_t {
    static constexpr int productCode = 7;
    static int component(std::uint8_t typeByte);
    static bool marker(const std::uint8_t* data, int n);
};

using misketFirmwareHeader_t = firmwareHeaderOf<misketFirmwareTraits_t>;
using misketFirmwareComponentInfo_t = firmwareComponentInfoOf<misketFirmwareTraits_t>;
using misketFirmwareComponentScanner_t = firmwareComponentScannerOf<misketFirmwareTraits_t>;
using misketFirmwareScanRecord_t = firmwareScanRecord_t;

// The components of one file; empty when it cannot be read or is damaged.
// With productCode >= 0, records of another product are dropped for the
// component types that this product has.
void misketFirmwareScanFile(const QString& path, QList<misketFirmwareScanRecord_t>& records, int productCode);
// The single-component misket firmware files of a directory (not
// recursive); entry i of files is the file of records[i].
void misketFirmwareScanDir(const QString& dir, QStringList& files, QList<misketFirmwareScanRecord_t>& records,
                           int productCode);

} // namespace vorn_common_qt

#endif
