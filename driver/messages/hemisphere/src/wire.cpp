// The message templates compiled once, for every message the set defines.

#include "msg_templates.h"

#include "hemisphere_uimsg/messages.h"

namespace vorn {
namespace hemisphere {

// An explicit instantiation emits the class's members in this translation unit, so other units can
// link to them without compiling them again. The same combination may be instantiated explicitly
// only once in the program. These messages are told apart by id alone and name no value type.
template class emptyMsg_t<MSG_FLASH_DRIVE_CLOSE_FILE>;
template class emptyMsg_t<MSG_FLASH_DRIVE_DIR_START>;
template class emptyMsg_t<MSG_OUTPUT_START>;
template class emptyMsg_t<MSG_FORCE_HEADING_SEARCH>;
template class emptyMsg_t<MSG_FORCE_TILT_CALIBRATION>;
template class emptyMsg_t<MSG_LBAND_SAT_INFO_START>;
template class emptyMsg_t<MSG_SBAS_SAT_INFO_START>;
template class emptyMsg_t<MSG_SAVE_SETTINGS>;

// Id and value type together make the class. Changing a type here without changing the users gives
// them a different class, one that is not instantiated here.
template class valueMsg_t<MSG_ACTIVE_PORT, port_t>;
template class valueMsg_t<MSG_ELEVATION_MASK, std::uint8_t>;
template class valueMsg_t<MSG_MAX_DIFF_AGE, std::uint32_t>;
template class valueMsg_t<MSG_REBOOT, bool>;
template class valueMsg_t<MSG_FLASH_DRIVE_CONNECTED, bool>;
// A 64-bit value, so it can go past 4294967295, where the 32-bit messages stop.
template class valueMsg_t<MSG_FLASH_DRIVE_FREE_SPACE, std::uint64_t>;
template class valueMsg_t<MSG_FLASH_DRIVE_DIR_ENTRY, std::string>;
template class valueMsg_t<MSG_OUTPUT_OFF, port_t>;
template class valueMsg_t<MSG_COURSE_SMOOTHING, double>;
template class valueMsg_t<MSG_SPEED_SMOOTHING, double>;
template class valueMsg_t<MSG_BOOT_LOADER_VERSION, std::uint32_t>;
template class valueMsg_t<MSG_RTK_TRANSMIT_ENABLED, bool>;
template class valueMsg_t<MSG_RTK_BEARING, double>;
template class valueMsg_t<MSG_RTK_BASE_STATION_ID, std::uint32_t>;
template class valueMsg_t<MSG_ANTENNA_NAME, std::string>;
template class valueMsg_t<MSG_MODEL_NAME, std::string>;
template class valueMsg_t<MSG_MENU_VERSION, std::string>;
template class valueMsg_t<MSG_BDS_OFFSET, std::uint32_t>;
template class valueMsg_t<MSG_POSITION_PRECISION, std::uint32_t>;
template class valueMsg_t<MSG_RESET, resetType_t>;

// One template serves three enumerations; the second argument is the element type of the list.
template class enabledListMsg_t<MSG_DIFF_TYPES_ENABLED, diffType_t>;
template class enabledListMsg_t<MSG_DIFF_CONSTELLATIONS, diffConstellation_t>;
template class enabledListMsg_t<MSG_RTCM3_MSGS_ENABLED, rtcm3MsgType_t>;

// The payload is a whole record, such as receiverTypeInfo_t, whose stream operators are in
// status_records.cpp.
template class recordMsg_t<MSG_RECEIVER_TYPE, receiverTypeInfo_t>;
template class recordMsg_t<MSG_RECEIVER_INFO, receiverInfo_t>;
template class recordMsg_t<MSG_RTK_TRANSMIT_STATUS, rtkTransmitStatus_t>;
template class recordMsg_t<MSG_RTK_BASE_POSITION, rtkPosition_t>;
template class recordMsg_t<MSG_RTK_DISTANCES, rtkDistances_t>;
template class recordMsg_t<MSG_RAIM_SETTINGS, raimSettings_t>;
template class recordMsg_t<MSG_LBAND_SELECTED_SAT, lbandSelectedSatInfo_t>;
template class recordMsg_t<MSG_LBAND_SAT_INFO, lbandSatInfo_t>;
template class recordMsg_t<MSG_SBAS_SELECTED_SAT, sbasSelectedSatInfo_t>;
template class recordMsg_t<MSG_RTK_FIX_PROGRESS, rtkFixProgress_t>;
template class recordMsg_t<MSG_RTK_STATS, rtkStats_t>;
template class recordMsg_t<MSG_EXT_NAV_INFO, extNavInfo_t>;
template class recordMsg_t<MSG_ALTITUDE_AIDING_CONFIG, altitudeAidingConfig_t>;
template class recordMsg_t<MSG_SMART_LINK_CONFIG, smartLinkConfig_t>;
template class recordMsg_t<MSG_DYNAMIC_MODE_CONFIG, dynamicModeConfig_t>;

// Here the shared type comes first and the id second. Two ids may use the same family, as both
// antenna separations do, and still be distinct C++ types.
template class familyMsg_t<antennaSepMsg_t, MSG_CALC_ANTENNA_SEP>;
template class familyMsg_t<antennaSepMsg_t, MSG_MANUAL_ANTENNA_SEP>;
template class familyMsg_t<angleBiasMsg_t, MSG_HEADING_BIAS>;
template class familyMsg_t<angleBiasMsg_t, MSG_PITCH_ROLL_BIAS>;
template class familyMsg_t<smoothingMsg_t, MSG_HEADING_SMOOTHING>;
template class familyMsg_t<smoothingMsg_t, MSG_RATE_OF_TURN_SMOOTHING>;
template class familyMsg_t<smoothingMsg_t, MSG_PITCH_SMOOTHING>;

// HEMI_FLAG_MSGS applies this macro to its entries, so a flag message added to that list is
// instantiated without an edit here. The expansion uses id and ignores cls.
#define HEMI_INSTANTIATE_FLAG(cls, id) template class familyMsg_t<flagMsg_t, id>;
HEMI_FLAG_MSGS(HEMI_INSTANTIATE_FLAG)
#undef HEMI_INSTANTIATE_FLAG

} // namespace hemisphere
} // namespace vorn
