#ifndef VORN_MESSAGE_PANNIX_MESSAGES_H
#define VORN_MESSAGE_PANNIX_MESSAGES_H

// The application end of the pannix (torvel) device messages, ids 1 to 103
// (18, 19, 20, 43, 44, 47 and 84 are not used here). Each class holds its
// fields as public members and describes them once, in wire order (see
// wireWalk.h of vorn-proxy-common); messages that several families carry
// alike are the templates of familyMessages.h. The driver end's golden
// byte files are the reference for every layout.

#include "vorn-message-pannix/pannixMessageList.h"
#include "vorn-message-pannix/pannixRecordFields.h"

#include "vorn-proxy-common/deviceMessage.h"
#include "vorn-proxy-common/familyMessages.h"

#include <QList>

#include <array>
#include <string>

namespace vorn_common_qt {

#define PXQ_MSG(stem, id) DEVICE_MSG(PXQ_N(stem), id)
#define PXQ_EMPTY_MSG(stem, id) DEVICE_EMPTY_MSG(PXQ_N(stem), id)
#define PXQ_ONE_FIELD_MSG(stem, id, type, name, init) DEVICE_ONE_FIELD_MSG(PXQ_N(stem), id, type, name, init)
#define PXQ_RECORD_MSG(stem, id, type, name, walk) DEVICE_RECORD_MSG(PXQ_N(stem), id, type, name, pannix_fields::walk)
#define PXQ_SHARED_MSG(stem, id, shape) using PXQ_N(stem) = shape<id, PXQ_N(Enums_t)>

// The query asks for the message of its id, 0 for all.
PXQ_ONE_FIELD_MSG(QueryMsg_t, 1, std::uint8_t, requestedType, = 0);
PXQ_ONE_FIELD_MSG(ActivePortMsg_t, 2, PXQ_N(Port_t), port, {});
PXQ_SHARED_MSG(AntennaAlignmentMsg_t, 3, antennaAlignmentMsgOf);
PXQ_ONE_FIELD_MSG(AntennaDualModeMsg_t, 4, std::string, mode, );

PXQ_MSG(AntennaHeightMsg_t, 5) { v.array(m.heights, [](auto& w, auto& r) { pannix_fields::antennaHeight(w, r); }); }
std::array<PXQ_N(AntennaHeight_t), 2> heights{};
};

PXQ_MSG(AntennaInfoMsg_t, 6) { v.array(m.infos, [](auto& w, auto& r) { pannix_fields::antennaInfo(w, r); }); }
std::array<PXQ_N(AntennaInfo_t), 2> infos{};
};

PXQ_ONE_FIELD_MSG(AntennaListMsg_t, 7, std::string, name, );
PXQ_EMPTY_MSG(AntennaListStartMsg_t, 8);
PXQ_SHARED_MSG(AntennaRemoteMsg_t, 9, antennaRemoteMsgOf);
PXQ_ONE_FIELD_MSG(AutoScheduleDtmMsg_t, 10, bool, enabled, = false);
// Never constructed by the proxy, which acts on the id alone.
PXQ_EMPTY_MSG(BadBaudMsg_t, 11);
PXQ_ONE_FIELD_MSG(BaseNameMsg_t, 12, std::string, name, );
PXQ_RECORD_MSG(BasePositionMsg_t, 13, PXQ_N(BasePosition_t), position, position);
PXQ_ONE_FIELD_MSG(BluetoothAddressMsg_t, 14, std::string, address, );
// 0 reset the module, 1 disconnect, 2 disconnect and clear the PIN.
PXQ_ONE_FIELD_MSG(BluetoothCommandMsg_t, 15, std::uint8_t, command, = 0);
PXQ_SHARED_MSG(BluetoothPinMsg_t, 16, bluetoothPinMsgOf);
PXQ_ONE_FIELD_MSG(BluetoothStateMsg_t, 17, bool, enabled, = false);
PXQ_RECORD_MSG(WqlAlmanacInfoMsg_t, 21, PXQ_N(WqlAlmanacInfo_t), info, wqlAlmanacInfo);
PXQ_SHARED_MSG(CorrectionEnableMsg_t, 22, correctionEnableMsgOf);
PXQ_SHARED_MSG(CorrectionMaxAgeMsg_t, 23, correctionMaxAgeMsgOf);
PXQ_ONE_FIELD_MSG(CorrectionNetPriorityMsg_t, 24, PXQ_N(NetPriority_t), priority, {});
PXQ_SHARED_MSG(CorrectionSatListMsg_t, 25, correctionSatListMsgOf);
PXQ_SHARED_MSG(CorrectionSatSelectMsg_t, 26, correctionSatSelectMsgOf);

PXQ_SHARED_MSG(CorrectionSatStatsMsg_t, 27, correctionSatStatsMsgOf);

PXQ_ONE_FIELD_MSG(CorrectionSelectionMsg_t, 28, PXQ_N(CorrectionSelection_t), selection, {});
PXQ_RECORD_MSG(DatumMsg_t, 29, PXQ_N(DatumConfig_t), config, datum);
PXQ_RECORD_MSG(DiffModeMsg_t, 30, PXQ_N(DiffConfig_t), config, diffConfig);
PXQ_RECORD_MSG(DynamicsMsg_t, 31, PXQ_N(DynamicConfig_t), config, dynamicConfig);
PXQ_ONE_FIELD_MSG(ElevationMaskMsg_t, 32, double, mask, = 0);

PXQ_MSG(EthernetConfigMsg_t, 33) { v.f(m.source); v.f(m.useDhcp); v.f(m.config); }
PXQ_N(EthernetConfigSource_t) source{};
bool useDhcp = false;
ethernetConfig_t config;
};

PXQ_SHARED_MSG(EthernetVcomMsg_t, 34, ethernetVcomMsgOf);
PXQ_RECORD_MSG(ExtendedNavInfoMsg_t, 35, PXQ_N(ExtendedNavInfo_t), info, extendedNavInfo);
PXQ_SHARED_MSG(FirmwareUpdateProgressMsg_t, 36, firmwareUpdateProgressMsgOf);
PXQ_SHARED_MSG(FirmwareUpdateMsg_t, 37, firmwareUpdateMsgOf);
PXQ_SHARED_MSG(FirmwareVersionMsg_t, 38, firmwareVersionMsgOf);
PXQ_ONE_FIELD_MSG(GeoidalModelMsg_t, 39, PXQ_N(GeoidalModel_t), model, {});
PXQ_SHARED_MSG(GeofenceMsg_t, 40, geofenceMsgOf);

// The shared mode and quality, then the corrections-age scaling.
PXQ_MSG(GgaModeMsg_t, 41) { v.f(m.mode); v.f(m.quality); v.f(m.scaling); }
PXQ_N(GgaMode_t) mode{};
ggaQuality_t quality{};
PXQ_N(GgaCorrectionsScaling_t) scaling{};
};

PXQ_ONE_FIELD_MSG(GreetingMsg_t, 42, bool, enabled, = false);

// Iridium modem status, three texts in the receiver's order.
PXQ_MSG(IrdmStatMsg_t, 45) { v.array(m.texts, [](auto& w, auto& s) { w.f(s); }); }
std::array<std::string, 3> texts;
};

// Leap-second information, four texts in the receiver's order.
PXQ_MSG(LeapSecondMsg_t, 46) { v.array(m.texts, [](auto& w, auto& s) { w.f(s); }); }
std::array<std::string, 4> texts;
};

// The modem switch, then three status texts (empty when the application
// sends it).
PXQ_MSG(LteModemStatMsg_t, 48)
{
    v.f(m.enabled);
    v.array(m.texts, [](auto& w, auto& s) { w.f(s); });
}
bool enabled = false;
std::array<std::string, 3> texts;
};

PXQ_ONE_FIELD_MSG(MbrtkExtrapolateMsg_t, 49, bool, enabled, = false);
PXQ_RECORD_MSG(MbrtkFixBaselineMsg_t, 50, PXQ_N(MbrtkFixBaseline_t), config, mbrtkFixBaseline);
PXQ_RECORD_MSG(MbrtkInclineMsg_t, 51, PXQ_N(MbrtkIncline_t), config, mbrtkIncline);
using PXQ_N(MeasUseEntry_t) = measUseEntry_t;
PXQ_SHARED_MSG(MeasUseMsg_t, 52, measUseMsgOf);
// One byte here: a rate above 255 cannot be sent.
PXQ_ONE_FIELD_MSG(MonitorRateMsg_t, 53, std::uint8_t, rate, = 0);
PXQ_ONE_FIELD_MSG(NmeaStandardMsg_t, 54, PXQ_N(NmeaStandard_t), standard, {});
PXQ_RECORD_MSG(NtripPPPMsg_t, 55, PXQ_N(NtripPPP_t), ppp, ntripPPP);
using PXQ_N(OutputEntry_t) = outputEntryOf<PXQ_N(Enums_t)>;
PXQ_SHARED_MSG(OutputMsg_t, 56, outputMsgOf);
PXQ_ONE_FIELD_MSG(OutputOffMsg_t, 57, PXQ_N(Port_t), port, {});
PXQ_ONE_FIELD_MSG(PdopLimitMsg_t, 58, double, limit, = 0);
PXQ_RECORD_MSG(PpsConfigMsg_t, 59, PXQ_N(PpsConfig_t), config, ppsConfig);
PXQ_SHARED_MSG(ProductInfoMsg_t, 60, productInfoMsgOf);

// action: 0 delete, 1 list, 2 report the active profile, 3 save, 4 save as,
// 5 use; the name travels with 0, 4 and 5.
PXQ_MSG(ProfileMsg_t, 61)
{
    v.f(m.action);
    if (m.action == 0 || m.action == 4 || m.action == 5)
        v.f(m.name);
}
std::uint8_t action = 0;
std::string name;
};

PXQ_SHARED_MSG(ProfileListMsg_t, 62, profileListMsgOf);
PXQ_SHARED_MSG(ProfileDumpMsg_t, 63, profileDumpMsgOf);
PXQ_RECORD_MSG(RapidRecoveryMsg_t, 64, PXQ_N(RapidRecoveryConfig_t), config, rapidRecoveryConfig);
PXQ_SHARED_MSG(RestartMsg_t, 65, restartMsgOf);
PXQ_ONE_FIELD_MSG(RtcmVersionMsg_t, 66, PXQ_N(RtcmVersion_t), version, {});
PXQ_ONE_FIELD_MSG(RtgUseModeMsg_t, 67, PXQ_N(RtgUseMode_t), mode, {});
PXQ_RECORD_MSG(RtkGlonassMsg_t, 68, PXQ_N(RtkGlonassConfig_t), config, rtkGlonassConfig);
PXQ_ONE_FIELD_MSG(RtkFixModeMsg_t, 69, PXQ_N(RtkFixMode_t), mode, {});
PXQ_ONE_FIELD_MSG(RtkFloatTimeoutMsg_t, 70, std::uint32_t, timeout, = 0);
PXQ_ONE_FIELD_MSG(RtkL1Msg_t, 71, bool, enabled, = false);
PXQ_ONE_FIELD_MSG(RtkMaxAgeMsg_t, 72, double, maxAge, = 0);
PXQ_ONE_FIELD_MSG(RtkMultipathMsg_t, 73, PXQ_N(MultipathMode_t), mode, {});
PXQ_ONE_FIELD_MSG(RtkXMsg_t, 74, bool, enabled, = false);
PXQ_ONE_FIELD_MSG(SbasGeofenceMsg_t, 75, bool, enabled, = false);
PXQ_SHARED_MSG(SbasPrnsMsg_t, 76, sbasPrnsMsgOf);
// 0 start, 1 stop.
PXQ_ONE_FIELD_MSG(SelfSurveyCommandMsg_t, 77, std::uint8_t, command, = 0);
PXQ_RECORD_MSG(SelfSurveyStatusMsg_t, 78, PXQ_N(SelfSurveyStatus_t), status, selfSurveyStatus);

PXQ_MSG(SerialRs232ModeMsg_t, 79) { v.f(m.port); v.f(m.rs232); }
PXQ_N(Port_t) port{};
bool rs232 = false;
};

PXQ_SHARED_MSG(SerialPortConfigMsg_t, 80, serialPortConfigMsgOf);
PXQ_ONE_FIELD_MSG(StarfireAlmStatusMsg_t, 81, bool, newAlmanacReady, = false);
PXQ_RECORD_MSG(StarfireAlmSwitchModeMsg_t, 82, PXQ_N(StarfireAlmSwitchPolicy_t), policy, starfireAlmSwitchPolicy);
PXQ_SHARED_MSG(ShutdownMsg_t, 83, shutdownMsgOf);
PXQ_ONE_FIELD_MSG(SolidEarthTideMsg_t, 85, bool, use, = false);
PXQ_ONE_FIELD_MSG(TalkerIdMsg_t, 86, PXQ_N(TalkerIdMode_t), mode, {});

// One record per port value 0 to 13, whatever the ports in use.
PXQ_MSG(TxRxInfoMsg_t, 87) { v.array(m.infos, [](auto& w, auto& r) { pannix_fields::txRx(w, r); }); }
std::array<PXQ_N(PortTxRxInfo_t), PXQ_N(PortCount)> infos{};
};

PXQ_ONE_FIELD_MSG(UsbModeMsg_t, 88, PXQ_N(UsbMode_t), mode, {});
PXQ_EMPTY_MSG(UseNewStarfireAlmMsg_t, 89);
PXQ_SHARED_MSG(UserDefinedSatMsg_t, 90, userDefinedSatMsgOf);
PXQ_RECORD_MSG(VerticalModeMsg_t, 91, PXQ_N(VerticalConfig_t), config, verticalConfig);
PXQ_ONE_FIELD_MSG(WebControlMsg_t, 92, bool, enabled, = false);
PXQ_SHARED_MSG(WebUiUploadCmdMsg_t, 93, webUiUploadCmdMsgOf);
PXQ_SHARED_MSG(WebUiUploadStateMsg_t, 94, webUiUploadStateMsgOf);
PXQ_ONE_FIELD_MSG(WebUiUploadPercentMsg_t, 95, double, percent, = 0);

PXQ_SHARED_MSG(WiFiClientMsg_t, 96, wiFiClientMsgOf);

PXQ_RECORD_MSG(WiFiClientApMsg_t, 97, PXQ_N(WiFiClientAp_t), ap, wiFiClientAp);
PXQ_EMPTY_MSG(WiFiClientApStartMsg_t, 98);

PXQ_SHARED_MSG(WiFiClientStatusMsg_t, 99, wiFiClientStatusMsgOf);

PXQ_SHARED_MSG(WiFiControlMsg_t, 100, wiFiControlMsgOf);

PXQ_SHARED_MSG(WiFiPasskeyMsg_t, 101, wiFiPasskeyMsgOf);

PXQ_ONE_FIELD_MSG(WiFiVersionMsg_t, 102, std::string, version, );
PXQ_SHARED_MSG(WrappedCorrOutputMsg_t, 103, wrappedCorrOutputMsgOf);

#undef PXQ_MSG
#undef PXQ_EMPTY_MSG
#undef PXQ_ONE_FIELD_MSG
#undef PXQ_RECORD_MSG
#undef PXQ_SHARED_MSG

// The library compiles every message's codec once (pannixMessageCodecs.cpp),
// and so does the test support library; code built with PXQ_CODECS_LINKED
// links those instead of compiling its own.
#ifdef PXQ_CODECS_LINKED
#define PXQ_EXTERN_CODEC(stem) VORN_PROXY_EXTERN_CODEC(PXQ_N(stem))
PANNIX_ALL_MESSAGES(PXQ_EXTERN_CODEC)
#undef PXQ_EXTERN_CODEC
#endif

} // namespace vorn_common_qt

#endif
