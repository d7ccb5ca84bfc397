// deviceInfoTorvel_t and torvelQualitySettings_t: the pannix source built
// under the torvel words (VORN_MESSAGE_TORVEL).
#ifndef VORN_MESSAGE_TORVEL
#error "link vorn-message-torvel2, which defines VORN_MESSAGE_TORVEL for its users"
#endif
#include "vorn-message-pannix/deviceInfoPannix.h"
