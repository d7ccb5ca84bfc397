#include "vorn-message-misket/misketNames.h"

#include "vorn-proxy-common/familyNames.h"

#include "vorn-common-qt/strings.h"

#include <QMap>

namespace vorn_common_qt {

const QString MISKET_PORT_NAME_COM1 = QStringLiteral("COM1");
const QString MISKET_PORT_NAME_COM2 = QStringLiteral("COM2");
const QString MISKET_PORT_NAME_COM3 = QStringLiteral("COM3");
const QString MISKET_PORT_NAME_COM4 = QStringLiteral("COM4");
const QString MISKET_PORT_NAME_USB1 = QStringLiteral("USB1");
const QString MISKET_PORT_NAME_USB2 = QStringLiteral("USB2");
const QString MISKET_PORT_NAME_BLUETOOTH = QStringLiteral("BLUETOOTH");
const QString MISKET_PORT_NAME_ETH1 = QStringLiteral("ETH1");
const QString MISKET_PORT_NAME_ETH2 = QStringLiteral("ETH2");
const QString MISKET_PORT_NAME_ETH3 = QStringLiteral("ETH3");
const QString MISKET_PORT_NAME_ETH4 = QStringLiteral("ETH4");
const QString MISKET_PORT_NAME_ETH5 = QStringLiteral("ETH5");
const QString MISKET_PORT_NAME_ETH6 = QStringLiteral("ETH6");
const QString MISKET_PORT_NAME_ETH7 = QStringLiteral("ETH7");
const QString MISKET_PORT_NAME_ETH8 = QStringLiteral("ETH8");
const QString MISKET_PORT_NAME_USER_LOG = QStringLiteral("User Logging");
const QString MISKET_PORT_NAME_DATA_LOG = QStringLiteral("Data Logging");
const QString MISKET_PORT_NAME_NTRIPC = QStringLiteral("NTRIP Client");
const QString MISKET_PORT_NAME_NTRIPS = QStringLiteral("NTRIP Server");

const std::string MISKET_MEAS_NAME_L1 = "L1";
const std::string MISKET_MEAS_NAME_L2 = "L2";
const std::string MISKET_MEAS_NAME_L2C = "L2C";
const std::string MISKET_MEAS_NAME_L5 = "L5";
const std::string MISKET_MEAS_NAME_GLONASS = "GLONASS";
const std::string MISKET_MEAS_NAME_ALL = "ALL";
const std::string MISKET_MEAS_NAME_L2CL = "L2CL";
const std::string MISKET_MEAS_NAME_L2CX = "L2CX";
const std::string MISKET_MEAS_NAME_L5Q = "L5Q";
const std::string MISKET_MEAS_NAME_L5X = "L5X";
const std::string MISKET_MEAS_NAME_WAAS_EGNOS = "WAASEGNOS";
const std::string MISKET_MEAS_NAME_G1C = "G1C";
const std::string MISKET_MEAS_NAME_G1P = "G1P";
const std::string MISKET_MEAS_NAME_G2C = "G2C";
const std::string MISKET_MEAS_NAME_G2P = "G2P";
const std::string MISKET_MEAS_NAME_E1B = "E1B";
const std::string MISKET_MEAS_NAME_E1X = "E1X";
const std::string MISKET_MEAS_NAME_E5AB = "E5AB";
const std::string MISKET_MEAS_NAME_E5AQ = "E5AQ";
const std::string MISKET_MEAS_NAME_E5BQ = "E5BQ";
const std::string MISKET_MEAS_NAME_B1CD = "B1CD";
const std::string MISKET_MEAS_NAME_B1CP = "B1CP";
const std::string MISKET_MEAS_NAME_B1I = "B1I";
const std::string MISKET_MEAS_NAME_B2AI = "B2AI";
const std::string MISKET_MEAS_NAME_B2AQ = "B2AQ";
const std::string MISKET_MEAS_NAME_B2I = "B2I";
const std::string MISKET_MEAS_NAME_QL1CA = "QL1CA";
const std::string MISKET_MEAS_NAME_QL2CL = "QL2CL";
const std::string MISKET_MEAS_NAME_QL2CX = "QL2CX";
const std::string MISKET_MEAS_NAME_QL5Q = "QL5Q";
const std::string MISKET_MEAS_NAME_QL5X = "QL5X";

const std::string MISKET_SIGNAL_NAME_STARFIRE = "STARFIRE";

namespace {

const QMap<misketPort_t, QString>& portNames()
{
    static const QMap<misketPort_t, QString> names = [] {
        const QString* list[] = {&MISKET_PORT_NAME_COM1, &MISKET_PORT_NAME_COM2, &MISKET_PORT_NAME_COM3,
            &MISKET_PORT_NAME_COM4, &MISKET_PORT_NAME_USB1, &MISKET_PORT_NAME_USB2, &MISKET_PORT_NAME_BLUETOOTH,
            &MISKET_PORT_NAME_ETH1, &MISKET_PORT_NAME_ETH2, &MISKET_PORT_NAME_ETH3, &MISKET_PORT_NAME_ETH4,
            &MISKET_PORT_NAME_ETH5, &MISKET_PORT_NAME_ETH6, &MISKET_PORT_NAME_ETH7, &MISKET_PORT_NAME_ETH8,
            &MISKET_PORT_NAME_USER_LOG, &MISKET_PORT_NAME_DATA_LOG, &MISKET_PORT_NAME_NTRIPC,
            &MISKET_PORT_NAME_NTRIPS};
        QMap<misketPort_t, QString> m;
        for (int i = 0; i < misketPortCount; ++i)
            m.insert(static_cast<misketPort_t>(i), *list[i]);
        return m;
    }();
    return names;
}

} // namespace

QString misketAntennaName(misketAntenna_t antenna) { return family_names::antenna(antenna); }

QString misketPortName(misketPort_t port) { return portNames().value(port, UnknownString); }

misketPort_t misketPortFromName(const QString& name)
{
    return family_names::keyOfName(portNames(), name, misket_no_port);
}

QString toString(misketEthernetConfigSource_t source) { return family_names::ethernetSource(source); }
QString toString(misketWiFiRole_t role) { return family_names::wiFiRole(role); }
QString toString(misketWiFiSecurity_t security) { return family_names::wiFiSecurity(security); }
QString misketFirmwareComponentString(misketFirmwareComponent_t c) { return family_names::firmwareComponent(c); }
QString misketFirmwareUpdateStatusString(misketFirmwareUpdateStatus_t s) { return family_names::firmwareUpdateStatus(s); }

bool misketDiffModeIsBase(misketDiffMode_t mode) { return is_base_mode(mode); }
bool misketDiffModeIsDynamic(misketDiffMode_t mode)
{
    using M = misketDiffMode_t;
    return mode == M::rover_zod || mode == M::base_rtcm1 || mode == M::base_rtcm9 || mode == M::base_62;
}
bool misketDiffModeIsRtkXEnabled(misketDiffMode_t mode)
{
    using M = misketDiffMode_t;
    return mode <= M::rover_cmr_plus || mode == M::rover_rtcm3;
}

} // namespace vorn_common_qt
