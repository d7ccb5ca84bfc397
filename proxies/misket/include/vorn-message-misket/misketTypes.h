#ifndef VORN_MESSAGE_MISKET_TYPES_H
#define VORN_MESSAGE_MISKET_TYPES_H

// Value enumerations of the misket receiver. Every one travels as one byte
// (the codec's generic enumeration operator); values are the receiver's and
// pass unchanged between driver and proxy, so values without a name here
// are still carried as read. The setting values the driver names too are
// the family's (misket_family/setting_values.h).

#include "misket_family/setting_values.h"

#include <QMetaType>

#include <cstdint>

namespace vorn_common_qt {

enum misketPort_t : std::uint8_t {
    misketPortCom1 = 0, misketPortCom2 = 1, misketPortCom3 = 2, misketPortCom4 = 3,
    misketPortUsb1 = 4, misketPortUsb2 = 5, misketPortBluetooth = 6,
    misketPortEth1 = 7, misketPortEth8 = 14,
    misketPortUserLog = 15, misketPortDataLog = 16, misketPortNtripClient = 17, misketPortNtripServer = 18,
    misketPortNone = 19
};
constexpr int misketPortCount = 19;  // ports 0 .. 18

enum misketAntenna_t : std::uint8_t { misketAntenna1 = 0, misketAntenna2 = 1 };
enum misketAntennaAlignmentMode_t : std::uint8_t { misketAntennaAlignmentUser = 2 };
enum misketCorrectionSelection_t : std::uint8_t {};
enum misketCorrectionType_t : std::uint8_t { misketCorrectionRtg = 2 };
enum misketDatum_t : std::uint8_t {};
using misketDiffMode_t = misket_family::setting_values::diff_mode_t;
enum misketDynamicMode_t : std::uint8_t {};
enum misketEthernetConfigSource_t : std::uint8_t { misketEthernetCom1Cable = 0, misketEthernetWiFi = 1 };
enum misketFirmwareComponent_t : std::uint8_t { misketFirmwareComponentAll = 16 };
constexpr int misketFirmwareComponentCount = 17;
enum misketFirmwareUpdateStatus_t : std::uint8_t {
    misketFirmwareNotStarted = 0, misketFirmwareInProgress = 1, misketFirmwareSuccess = 2, misketFirmwareFailure = 3
};
enum misketGeoid_t : std::uint8_t {};
using misketGeoidalModel_t = misket_family::setting_values::geoidal_model_t;
enum misketGgaMode_t : std::uint8_t {};
enum misketMultipathMode_t : std::uint8_t {};
enum misketNavMode_t : std::uint8_t {};
enum misketNavSource_t : std::uint8_t {};
enum misketNetPriority_t : std::uint8_t {};
enum misketNmeaStandard_t : std::uint8_t {};
enum misketNtripAuth_t : std::uint8_t {};
enum misketNtripAutoConnect_t : std::uint8_t {};
enum misketNtripDevice_t : std::uint8_t {};
enum misketNtripMode_t : std::uint8_t {};
enum misketOutputDatum_t : std::uint8_t {};
using misketOutputMethod_t = misket_family::setting_values::output_method_t;
enum misketRtcmVersion_t : std::uint8_t {};
enum misketRtgUseMode_t : std::uint8_t {};
enum misketRtkFixMode_t : std::uint8_t {};
enum misketRtkGlonassState_t : std::uint8_t {};
enum misketRtkGlonassType_t : std::uint8_t {};
enum misketStarfireAlmSwitchMode_t : std::uint8_t { misketStarfireAlmSwitchAuto = 0 };
enum misketStarfireSource_t : std::uint8_t {};
enum misketTalkerIdMode_t : std::uint8_t {};
enum misketUsbMode_t : std::uint8_t {};
using misketVcomMode_t = misket_family::setting_values::vcom_mode_t;
enum misketVerticalMode_t : std::uint8_t {};
enum misketWebUiUploadState_t : std::uint8_t {};
enum misketWiFiClientAction_t : std::uint8_t {
    misketWiFiScan = 0, misketWiFiConnect = 1, misketWiFiDisconnect = 2, misketWiFiAdd = 3,
    misketWiFiRemove = 4, misketWiFiRemoveAll = 5
};
enum misketWiFiRole_t : std::uint8_t { misketWiFiRoleClient = 0, misketWiFiRoleAccessPoint = 1 };
enum misketWiFiSecurity_t : std::uint8_t { misketWiFiOpen = 0, misketWiFiWpa1 = 1, misketWiFiWpa2 = 2 };
enum misketWiFiState_t : std::uint8_t {};

} // namespace vorn_common_qt

#endif
