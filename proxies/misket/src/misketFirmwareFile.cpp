#include "vorn-message-misket/misketFirmwareFile.h"

#include "vorn-message-misket/misketTypes.h"

#include <QByteArray>
#include <QtDebug>

#include <cstring>

namespace vorn_common_qt {

int misketFirmwareTraits_t::component(std::uint8_t typeByte)
{
    return typeByte < misketFirmwareComponentCount ? typeByte : -1;
}

// Only the leading characters of the identification text are compared.
bool misketFirmwareTraits_t::marker(const std::uint8_t* data, int n)
{
    static const char identification[] = "ZOD SWINFO VER 001";
    constexpr std::size_t compared = 15;
    if (std::memcmp(data, identification, compared) == 0)
        return true;
    qDebug("Incorrect S19 File Header String: %s",
           QByteArray(reinterpret_cast<const char*>(data), n).toHex(' ').constData());
    return false;
}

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
