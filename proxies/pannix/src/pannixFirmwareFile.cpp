#include "vorn-message-pannix/pannixFirmwareFile.h"

namespace vorn_common_qt {

void PXQ_N(FirmwareScanFile)(const QString& path, QList<PXQ_N(FirmwareScanRecord_t)>& records, int productCode)
{
    firmwareScanFile<PXQ_N(FirmwareTraits_t)>(path, records, productCode);
}

void PXQ_N(FirmwareScanDir)(const QString& dir, QStringList& files, QList<PXQ_N(FirmwareScanRecord_t)>& records,
                            int productCode)
{
    firmwareScanDir<PXQ_N(FirmwareTraits_t)>(dir, files, records, productCode);
}

} // namespace vorn_common_qt
