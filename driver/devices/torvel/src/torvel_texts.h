/*
 * Fills the `family_texts` constant with the torvel strings; the last label entry is null.
 */
#ifndef TORVEL_DRIVER_TEXTS_H
#define TORVEL_DRIVER_TEXTS_H

#include "family_texts.h"

constexpr family_texts_t family_texts{"torvel:  ", ".torvel", " torvel_monitor_data_rate", 35, " - Torvel",
                                       {"Rover - RTCM", "Base - RTCM 1", nullptr}};

#endif
