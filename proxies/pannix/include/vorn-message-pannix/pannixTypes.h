#ifndef VORN_MESSAGE_PANNIX_TYPES_H
#define VORN_MESSAGE_PANNIX_TYPES_H

// Value enumerations of the pannix (torvel) receiver. Every one travels as
// one byte (the codec's generic enumeration operator); values are the
// receiver's and the driver's and pass unchanged between driver and proxy,
// so values without a name here are still carried as read. The setting
// values the driver names too are the family's
// (pannix_family/setting_values.h), the same for pannix and torvel.

#include "vorn-message-pannix/pannixVariant.h"

#include "pannix_family/setting_values.h"

#include <cstdint>

namespace vorn_common_qt {

enum PXQ_N(Port_t) : std::uint8_t {
    PXQ_N(PortCom1) = 0, PXQ_N(PortCom2) = 1, PXQ_N(PortCom3) = 2, PXQ_N(PortCom4) = 3,
    PXQ_N(PortUsb1) = 4, PXQ_N(PortUsb2) = 5, PXQ_N(PortEth1) = 6, PXQ_N(PortEth8) = 13,
    PXQ_N(PortNone) = 14  // beyond the last named port: none, or a name not known
};
constexpr int PXQ_N(PortCount) = 14;  // ports 0 .. 13

enum PXQ_N(Antenna_t) : std::uint8_t { PXQ_N(Antenna1) = 0, PXQ_N(Antenna2) = 1 };
enum PXQ_N(AntennaAlignmentMode_t) : std::uint8_t {
    PXQ_N(AntennaAlignmentLateral) = 0, PXQ_N(AntennaAlignmentLongitudinal) = 1, PXQ_N(AntennaAlignmentUser) = 2
};
enum PXQ_N(CorrectionType_t) : std::uint8_t {
    PXQ_N(CorrectionRtcm) = 0, PXQ_N(CorrectionSbas) = 1, PXQ_N(CorrectionStarfire) = 2
};
enum PXQ_N(CorrectionSelection_t) : std::uint8_t { PXQ_N(CorrectionDefault) = 0, PXQ_N(CorrectionSecondary) = 1 };
enum PXQ_N(StarfireSource_t) : std::uint8_t {};
enum PXQ_N(VerticalMode_t) : std::uint8_t { PXQ_N(VerticalAuto) = 0, PXQ_N(Vertical3d) = 1, PXQ_N(Vertical2d) = 2 };
enum PXQ_N(DynamicMode_t) : std::uint8_t {
    PXQ_N(DynamicStatic) = 0, PXQ_N(DynamicLow) = 1, PXQ_N(DynamicMedium) = 2, PXQ_N(DynamicHigh) = 3
};
enum PXQ_N(MultipathMode_t) : std::uint8_t {
    PXQ_N(MultipathOpenSky) = 0, PXQ_N(MultipathTypicalSurvey) = 1, PXQ_N(MultipathHigh) = 2,
    PXQ_N(MultipathUrbanCanyon) = 3
};
enum PXQ_N(RtkFixMode_t) : std::uint8_t { PXQ_N(RtkFixed) = 0, PXQ_N(RtkFloat) = 1 };
enum PXQ_N(RtkGlonassState_t) : std::uint8_t {
    PXQ_N(RtkGlonassOff) = 0, PXQ_N(RtkGlonassOn) = 1, PXQ_N(RtkGlonassAuto) = 2
};
// Any other value is an unknown receiver type.
enum PXQ_N(RtkGlonassType_t) : std::uint8_t {
    PXQ_N(RtkGlonassNovatel) = 0, PXQ_N(RtkGlonassTrimble) = 1, PXQ_N(RtkGlonassJavad) = 2,
    PXQ_N(RtkGlonassTopcon) = 3, PXQ_N(RtkGlonassLeica) = 4
};
using PXQ_N(OutputMethod_t) = pannix_family::setting_values::output_method_t;
using PXQ_N(DiffMode_t) = pannix_family::setting_values::diff_mode_t;
enum PXQ_N(NetPriority_t) : std::uint8_t { PXQ_N(NetDefault) = 0, PXQ_N(Net1) = 1, PXQ_N(Net2) = 2 };
using PXQ_N(GeoidalModel_t) = pannix_family::setting_values::geoidal_model_t;
enum PXQ_N(GgaMode_t) : std::uint8_t { PXQ_N(GgaHighPrecision) = 0, PXQ_N(GgaLowPrecision) = 1 };
// Scaled: the receiver writes the GGA correction age divided by ten.
enum PXQ_N(GgaCorrectionsScaling_t) : std::uint8_t { PXQ_N(GgaUnscaled) = 0, PXQ_N(GgaScaled) = 1 };
enum PXQ_N(UsbMode_t) : std::uint8_t { PXQ_N(UsbSerialPort) = 0, PXQ_N(UsbMassStorage) = 1 };
using PXQ_N(VcomMode_t) = pannix_family::setting_values::vcom_mode_t;
enum PXQ_N(TalkerIdMode_t) : std::uint8_t { PXQ_N(TalkerIdNone) = 0, PXQ_N(TalkerIdGp) = 1, PXQ_N(TalkerIdGl) = 2 };
enum PXQ_N(RtgUseMode_t) : std::uint8_t { PXQ_N(RtgGpsOnly) = 0, PXQ_N(RtgGnss) = 1, PXQ_N(RtgBoth) = 2 };
enum PXQ_N(NmeaStandard_t) : std::uint8_t { PXQ_N(Nmea30) = 0, PXQ_N(Nmea410) = 1 };
// The automatic switch carries hours and minutes.
enum PXQ_N(StarfireAlmSwitchMode_t) : std::uint8_t { PXQ_N(StarfireAlmSwitchAuto) = 0, PXQ_N(StarfireAlmSwitchManual) = 1 };
enum PXQ_N(OutputDatum_t) : std::uint8_t {
    PXQ_N(OutputDatumDefault) = 0, PXQ_N(OutputDatumWgs84) = 1, PXQ_N(OutputDatumGda94) = 2, PXQ_N(OutputDatumUser) = 3
};
// Mode 0 (off) carries no protocol.
enum PXQ_N(NtripPPPMode_t) : std::uint8_t { PXQ_N(NtripPPPOff) = 0 };
enum PXQ_N(NtripPPPProtocol_t) : std::uint8_t {};
enum PXQ_N(EthernetConfigSource_t) : std::uint8_t { PXQ_N(EthernetCom1Cable) = 0, PXQ_N(EthernetWiFi) = 1 };
enum PXQ_N(WiFiClientAction_t) : std::uint8_t {
    PXQ_N(WiFiScan) = 0, PXQ_N(WiFiConnect) = 1, PXQ_N(WiFiDisconnect) = 2, PXQ_N(WiFiAdd) = 3,
    PXQ_N(WiFiRemove) = 4, PXQ_N(WiFiRemoveAll) = 5
};
enum PXQ_N(WiFiRole_t) : std::uint8_t { PXQ_N(WiFiRoleClient) = 0, PXQ_N(WiFiRoleAccessPoint) = 1 };
enum PXQ_N(WiFiSecurity_t) : std::uint8_t { PXQ_N(WiFiOpen) = 0, PXQ_N(WiFiWpa1) = 1, PXQ_N(WiFiWpa2) = 2 };
enum PXQ_N(WiFiState_t) : std::uint8_t {};
enum PXQ_N(FirmwareComponent_t) : std::uint8_t { PXQ_N(FirmwareComponentAll) = 16 };
constexpr int PXQ_N(FirmwareComponentCount) = 17;
enum PXQ_N(FirmwareUpdateStatus_t) : std::uint8_t {
    PXQ_N(FirmwareNotStarted) = 0, PXQ_N(FirmwareInProgress) = 1, PXQ_N(FirmwareSuccess) = 2, PXQ_N(FirmwareFailure) = 3
};
enum PXQ_N(RtcmVersion_t) : std::uint8_t {};
enum PXQ_N(WebUiUploadState_t) : std::uint8_t {};
enum PXQ_N(NavMode_t) : std::uint8_t {};
enum PXQ_N(NavSource_t) : std::uint8_t {};
enum PXQ_N(Datum_t) : std::uint8_t {};
enum PXQ_N(Geoid_t) : std::uint8_t {};

} // namespace vorn_common_qt

#endif
