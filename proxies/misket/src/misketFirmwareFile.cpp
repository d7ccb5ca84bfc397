#include "vorn-message-misket/misketFirmwareFile.h"

#include "vorn-message-misket/misketTypes.h"

namespace vorn_common_qt {

int misketFirmwareTraits_t::component(std::uint8_t typeByte)
{
    return typeByte < misketFirmwareComponentCount ? typeByte : -1;
}

bool misketFirmwareTraits_t::marker(const std::uint8_t* data, int n) { return zodMarkerPrefix(data, n); }

void misketFirmwareScanFile(const QString& path, QList<misketFirmwareScanRecord_t>& records, int productCode)
{
    firmwareScanFile<misketFirmwareTraits_t>(path, records, productCode);
}

void misketFirmwareScanDir(const QString& dir, QStringList& files, QList<misketFirmwareScanRecord_t>& records,
                           int productCode)
{
    firmwareScanDir<misketFirmwareTraits_t>(dir, files, records, productCode);
}

} // namespace vorn_common_qt
