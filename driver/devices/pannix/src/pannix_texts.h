#ifndef PANNIX_DRIVER_TEXTS_H
#define PANNIX_DRIVER_TEXTS_H

#include "family_texts.h"

constexpr family_texts_t family_texts{"pannix:  ", ".pannix", " pannix_monitor_data_rate", 34, " - Pannix",
                                       {"Rover - RTCM", "Base - RTCM 1", "Base - RTCM 9"}};

#endif
