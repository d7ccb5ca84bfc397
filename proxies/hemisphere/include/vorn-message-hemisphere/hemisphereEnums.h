#ifndef VORN_MESSAGE_HEMISPHERE_ENUMS_H
#define VORN_MESSAGE_HEMISPHERE_ENUMS_H

// The enumerations of the Hemisphere device messages on the application
// side, their display names and the port-name constants. The enumerations
// the driver names too are the family's (hemisphere_family/enums.h). Every
// enumeration travels as one byte (the one-byte coder of
// vorn-common-qt/msg.h); a value is sent and kept as it is, whether or not
// it has a name.

#include "vorn-message-hemisphere/hemisphereExport.h"

#include "hemisphere_family/enums.h"

#include <QString>

#include <cstdint>
#include <string>

namespace vorn_common_qt {

using hemispherePort_t = hemisphere_family::port_t;
using hemisphereAltitudeAidingMode_t = hemisphere_family::altitudeAidingMode_t;
using hemisphereDiffConstellation_t = hemisphere_family::diffConstellation_t;
using hemisphereDiffSource_t = hemisphere_family::diffSource_t;
using hemisphereDiffType_t = hemisphere_family::diffType_t;
using hemisphereDynamicMode_t = hemisphere_family::dynamicMode_t;
using hemisphereGpsEngine_t = hemisphere_family::gpsEngine_t;
using hemisphereReceiverMode_t = hemisphere_family::receiverMode_t;
using hemisphereRtcm3MsgType_t = hemisphere_family::rtcm3MsgType_t;
using hemisphereRtkFixMode_t = hemisphere_family::rtkFixMode_t;
using hemisphereSignalQuality_t = hemisphere_family::signalQuality_t;
using hemisphereSignalType_t = hemisphere_family::signalType_t;
using hemisphereResetType_t = hemisphere_family::resetType_t;

// The Hemisphere receiver models, as the device GUIs are given them; only
// hemisphereTypeVector gets the heading configuration page.
enum hemisphereType_t : int {
    hemisphereTypeEclipse = 0,
    hemisphereTypeVector = 1,
    hemisphereTypeV500 = 2,
    hemisphereTypeR623 = 3,
    hemisphereTypeUnknown = -1,
};

// The model of a device type word ("hemisphereVector", ...);
// hemisphereTypeUnknown for any other word.
HEMI_EXPORT hemisphereType_t hemisphereTypeOfWord(const std::string& typeWord);

// The port names, set when the library is loaded.
extern HEMI_EXPORT const QString HEMISPHERE_PORT_NAME_A, HEMISPHERE_PORT_NAME_B, HEMISPHERE_PORT_NAME_C,
    HEMISPHERE_PORT_NAME_D, HEMISPHERE_PORT_NAME_U, HEMISPHERE_PORT_NAME_FLASH_DRIVE;

// A copy of the port's name; UnknownString for a value past the flash drive.
HEMI_EXPORT QString hemispherePortName(hemispherePort_t port);

// Display names: the name of the value, UnknownString for a value without
// one, NoneString for the "none" values of the source, type and fix mode.
HEMI_EXPORT const QString& toString(hemisphereAltitudeAidingMode_t v);
HEMI_EXPORT const QString& toString(hemisphereDiffConstellation_t v);
HEMI_EXPORT const QString& toString(hemisphereDiffSource_t v);
HEMI_EXPORT const QString& toString(hemisphereDiffType_t v);
HEMI_EXPORT const QString& toString(hemisphereDynamicMode_t v);
HEMI_EXPORT const QString& toString(hemisphereGpsEngine_t v);
HEMI_EXPORT const QString& toString(hemisphereReceiverMode_t v);
HEMI_EXPORT const QString& toString(hemisphereRtcm3MsgType_t v);
HEMI_EXPORT const QString& toString(hemisphereRtkFixMode_t v);
HEMI_EXPORT const QString& toString(hemisphereSignalQuality_t v);
HEMI_EXPORT const QString& toString(hemisphereSignalType_t v);

// The source whose name is exactly the text (case and spaces count);
// hemisphere_family::DIFF_SRC_COUNT when none is.
HEMI_EXPORT hemisphereDiffSource_t diffSourceFromString(const QString& text);

} // namespace vorn_common_qt

#endif
