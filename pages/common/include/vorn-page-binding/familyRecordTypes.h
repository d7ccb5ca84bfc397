#ifndef VORN_PAGE_BINDING_FAMILYRECORDTYPES_H
#define VORN_PAGE_BINDING_FAMILYRECORDTYPES_H

// The record and enumeration types of a family's page family struct that
// every family names alike from its proxy library (vorn_common_qt::<family>...),
// as the page cores read them. `family` is the proxy library's prefix
// (misket, or a macro naming it); the family's records come first. At the
// top of the struct, so that its other members can use them.

#include "vorn-page-binding/firmwareFamilyNames.h"

#define VORN_PAGE_RECORD_TYPES(family)                                                             \
    using port_t = VORN_PAGE_FAMILY_NAME(family, Port_t);                                          \
    using correctionType_t = VORN_PAGE_FAMILY_NAME(family, CorrectionType_t);                      \
    using geoidalModel_t = VORN_PAGE_FAMILY_NAME(family, GeoidalModel_t);                          \
    using dynamicConfig_t = VORN_PAGE_FAMILY_NAME(family, DynamicConfig_t);                        \
    using dynamicMode_t = VORN_PAGE_FAMILY_NAME(family, DynamicMode_t);                            \
    using diffMode_t = VORN_PAGE_FAMILY_NAME(family, DiffMode_t);                                  \
    using diffConfig_t = VORN_PAGE_FAMILY_NAME(family, DiffConfig_t);                              \
    using rtcmVersion_t = VORN_PAGE_FAMILY_NAME(family, RtcmVersion_t);                            \
    using basePosition_t = VORN_PAGE_FAMILY_NAME(family, BasePosition_t);                          \
    using ppsConfig_t = VORN_PAGE_FAMILY_NAME(family, PpsConfig_t);                                \
    using messageOutput_t = VORN_PAGE_FAMILY_NAME(family, MessageOutput_t);                        \
    using outputMethod_t = VORN_PAGE_FAMILY_NAME(family, OutputMethod_t);                          \
    using ggaMode_t = VORN_PAGE_FAMILY_NAME(family, GgaMode_t);                                    \
    using talkerIdMode_t = VORN_PAGE_FAMILY_NAME(family, TalkerIdMode_t);                          \
    using serialPortConfig_t = VORN_PAGE_FAMILY_NAME(family, SerialPortConfig_t);                  \
    using vcomConfig_t = VORN_PAGE_FAMILY_NAME(family, VcomConfig_t);                              \
    using vcomMode_t = VORN_PAGE_FAMILY_NAME(family, VcomMode_t);                                  \
    using antennaAlignmentMode_t = VORN_PAGE_FAMILY_NAME(family, AntennaAlignmentMode_t);          \
    using starfireAlmSwitchPolicy_t = VORN_PAGE_FAMILY_NAME(family, StarfireAlmSwitchPolicy_t);    \
    using starfireAlmSwitchMode_t = VORN_PAGE_FAMILY_NAME(family, StarfireAlmSwitchMode_t);

// The NTRIP client page's types and the values it sends, for the families
// that have the page: auto-connect off or as a client, the Ethernet device,
// digest authentication, the general and the client mode.
#define VORN_PAGE_NTRIP_TYPES(family)                                                              \
    using ntripConfig_t = VORN_PAGE_FAMILY_NAME(family, NtripConfig_t);                            \
    using ntripStream_t = VORN_PAGE_FAMILY_NAME(family, NtripStream_t);                            \
    static constexpr VORN_PAGE_FAMILY_NAME(family, NtripAutoConnect_t) autoConnectOff{0};          \
    static constexpr VORN_PAGE_FAMILY_NAME(family, NtripAutoConnect_t) autoConnectClient{1};       \
    static constexpr VORN_PAGE_FAMILY_NAME(family, NtripDevice_t) deviceEthernet{0};               \
    static constexpr VORN_PAGE_FAMILY_NAME(family, NtripAuth_t) authDigest{1};                     \
    static constexpr VORN_PAGE_FAMILY_NAME(family, NtripMode_t) modeGeneral{0};                    \
    static constexpr VORN_PAGE_FAMILY_NAME(family, NtripMode_t) modeClient{1};

#endif
