#ifndef VORN_MESSAGE_PANNIX_FIRMWAREFILE_H
#define VORN_MESSAGE_PANNIX_FIRMWAREFILE_H

// Reader of pannix (torvel) firmware packages (see firmwareFile.h of
// vorn-proxy-common): product code 8, component types 0 to 16 as the header
// carries them, an identification record whose first 15 characters match.

#include "vorn-message-pannix/pannixTypes.h"

#include "vorn-proxy-common/firmwareFile.h"

namespace vorn_common_qt {

struct PXQ_N(FirmwareTraits_t) : zodFirmwareTexts_t {
    static constexpr int productCode = 8;
    static int component(std::uint8_t typeByte) { return typeByte < PXQ_N(FirmwareComponentCount) ? typeByte : -1; }
    static bool marker(const std::uint8_t* data, int n) { return zodMarkerPrefix(data, n); }
};

using PXQ_N(FirmwareHeader_t) = firmwareHeaderOf<PXQ_N(FirmwareTraits_t)>;
using PXQ_N(FirmwareComponentInfo_t) = firmwareComponentInfoOf<PXQ_N(FirmwareTraits_t)>;
using PXQ_N(FirmwareComponentScanner_t) = firmwareComponentScannerOf<PXQ_N(FirmwareTraits_t)>;
using PXQ_N(FirmwareScanRecord_t) = firmwareScanRecord_t;

// The components of one file; empty when it cannot be read or is damaged.
// With productCode >= 0, records of another product are dropped for the
// component types that this product has.
PXQ_EXPORT void PXQ_N(FirmwareScanFile)(const QString& path, QList<PXQ_N(FirmwareScanRecord_t)>& records,
                                        int productCode);
// The single-component firmware files of a directory (not recursive), each
// read with product code 8; entry i of files is the file of records[i].
PXQ_EXPORT void PXQ_N(FirmwareScanDir)(const QString& dir, QStringList& files,
                                       QList<PXQ_N(FirmwareScanRecord_t)>& records, int productCode);

} // namespace vorn_common_qt

#endif
