#ifndef VORN_MESSAGE_DALREK_TYPES_H
#define VORN_MESSAGE_DALREK_TYPES_H

// Value enumerations of the dalrek receiver. Every one travels as one byte;
// values are the receiver's and pass unchanged between driver and proxy, so
// values without a name here are still carried as read. The setting values
// the driver names too are the family's (dalrek_family/setting_values.h).

#include "dalrek_family/setting_values.h"

#include <cstdint>

namespace vorn_common_qt {

enum dalrekPort_t : std::uint8_t {
    dalrekPortCom1 = 0, dalrekPortCom2 = 1, dalrekPortUsb = 2, dalrekPortBluetooth = 3,
    dalrekPortEth1 = 4, dalrekPortEth2 = 5, dalrekPortEth3 = 6, dalrekPortEth4 = 7,
    dalrekPortUsbDrive = 8, dalrekPortFlash = 9, dalrekPortNtrip = 10, dalrekPortNone = 11
};
constexpr int dalrekPortCount = 11;  // ports 0 .. 10

using dalrekDiffMode_t = dalrek_family::setting_values::diff_mode_t;
using dalrekOutputMethod_t = dalrek_family::setting_values::output_method_t;
using dalrekGeoidalModel_t = dalrek_family::setting_values::geoidal_model_t;
using dalrekVcomMode_t = dalrek_family::setting_values::vcom_mode_t;
using dalrekNtripDevice_t = dalrek_family::setting_values::ntrip_devices::device_t;

enum dalrekAntennaAlignmentMode_t : std::uint8_t {
    dalrekAlignmentLateral = 0, dalrekAlignmentLongitudinal = 1, dalrekAlignmentUser = 2
};
enum dalrekCorrectionType_t : std::uint8_t { dalrekCorrectionRtcm = 0, dalrekCorrectionSbas = 1, dalrekCorrectionStarfire = 2 };
enum dalrekStarfireSource_t : std::uint8_t { dalrekStarfireOverAir = 0, dalrekStarfireOverIp = 1 };
enum dalrekVerticalMode_t : std::uint8_t { dalrekVerticalAuto = 0, dalrekVertical3d = 1, dalrekVertical2d = 2 };
enum dalrekDynamicMode_t : std::uint8_t { dalrekDynamicStatic = 0, dalrekDynamicLow = 1, dalrekDynamicMedium = 2, dalrekDynamicHigh = 3 };
enum dalrekMultipathMode_t : std::uint8_t {
    dalrekMultipathOpenSky = 0, dalrekMultipathTypical = 1, dalrekMultipathHigh = 2, dalrekMultipathUrban = 3
};
enum dalrekRtkFixMode_t : std::uint8_t { dalrekRtkFixed = 0, dalrekRtkFloat = 1 };
enum dalrekRtkGlonassState_t : std::uint8_t { dalrekRtkGlonassOff = 0, dalrekRtkGlonassOn = 1, dalrekRtkGlonassAuto = 2 };
enum dalrekRtkGlonassType_t : std::uint8_t {
    dalrekGlonassNovatel = 0, dalrekGlonassTrimble = 1, dalrekGlonassJavad = 2, dalrekGlonassTopcon = 3, dalrekGlonassLeica = 4
};
enum dalrekNetPriority_t : std::uint8_t { dalrekNetDefault = 0, dalrekNet1 = 1, dalrekNet2 = 2 };
enum dalrekGgaMode_t : std::uint8_t { dalrekGgaHighPrecision = 0, dalrekGgaLowPrecision = 1 };
enum dalrekUsbMode_t : std::uint8_t { dalrekUsbHost = 0, dalrekUsbSerial = 1, dalrekUsbMassStorage = 2 };
enum dalrekNtripAutoConnect_t : std::uint8_t { dalrekNtripAutoOff = 0, dalrekNtripAutoClient = 1, dalrekNtripAutoServer = 2 };
enum dalrekNtripAuth_t : std::uint8_t { dalrekNtripBasic = 0, dalrekNtripDigest = 1 };
enum dalrekTalkerIdMode_t : std::uint8_t { dalrekTalkerNone = 0, dalrekTalkerGp = 1, dalrekTalkerGl = 2 };
enum dalrekRtgUseMode_t : std::uint8_t { dalrekRtgGpsOnly = 0, dalrekRtgGnss = 1, dalrekRtgBoth = 2 };
enum dalrekNmeaStandard_t : std::uint8_t { dalrekNmea30 = 0, dalrekNmea410 = 1 };
enum dalrekStarfireAlmSwitchMode_t : std::uint8_t { dalrekAlmSwitchAuto = 0, dalrekAlmSwitchManual = 1 };
enum dalrekOutputDatum_t : std::uint8_t { dalrekDatumDefault = 0, dalrekDatumWgs84 = 1, dalrekDatumGda94 = 2, dalrekDatumUser = 3 };
enum dalrekFirmwareComponent_t : std::uint8_t {
    dalrekComponentBoot1 = 0, dalrekComponentBoot2 = 1, dalrekComponentNav = 2, dalrekComponentPioBoot = 3,
    dalrekComponentPioApp = 4
};
constexpr int dalrekFirmwareComponentCount = 5;
enum dalrekFirmwareUpdateStatus_t : std::uint8_t {
    dalrekFirmwareNotStarted = 0, dalrekFirmwareInProgress = 1, dalrekFirmwareSuccess = 2, dalrekFirmwareFailure = 3
};
enum dalrekRtcmVersion_t : std::uint8_t { dalrekRtcm22 = 0, dalrekRtcm23 = 1 };
enum dalrekLogDevice_t : std::uint8_t { dalrekLogUsbDrive = 0, dalrekLogFlash = 1 };
constexpr int dalrekLogDeviceCount = 2;
enum dalrekLogState_t : std::uint8_t {
    dalrekLogStopped = 0, dalrekLogPaused = 1, dalrekLogReady = 2, dalrekLogRunning = 3, dalrekLogOther = 4
};
enum dalrekFilesystem_t : std::uint8_t { dalrekFsDefault = 0, dalrekFsFat = 1, dalrekFsFat32 = 2 };
enum dalrekNtripMode_t : std::uint8_t { dalrekNtripGeneral = 0, dalrekNtripClient = 1, dalrekNtripServer = 2 };
enum dalrekWebUiUploadState_t : std::uint8_t { dalrekUploadFailed = 0, dalrekUploadInProgress = 1, dalrekUploadComplete = 2 };
enum dalrekDatum_t : std::uint8_t { dalrekNavDatumWgs84 = 0, dalrekNavDatumItrf = 1, dalrekNavDatumOther = 2 };
enum dalrekGeoid_t : std::uint8_t { dalrekGeoidNone = 0, dalrekGeoidGgm02 = 1, dalrekGeoid99 = 2 };
enum dalrekNavMode_t : std::uint8_t {};
enum dalrekNavSource_t : std::uint8_t {};

} // namespace vorn_common_qt

#endif
