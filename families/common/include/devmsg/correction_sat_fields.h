#ifndef DEVMSG_CORRECTION_SAT_FIELDS_H
#define DEVMSG_CORRECTION_SAT_FIELDS_H

// The fields of the correction-satellite replies the maker's families share,
// in wire order: X(type, wire name, record member) for each. The driver's
// messages hold each field by its wire name, the application's records by
// the member name; both declare and walk them from these lists, so the two
// ends read and write the same bytes.

#include <cstdint>

// One satellite of the correction receiver's satellite list.
#define DEVMSG_CORRECTION_SAT_FIELDS(X)                                                            \
    X(std::uint16_t, sat_id, satId)                                                                \
    X(double, longitude, longitude)                                                                \
    X(std::uint8_t, look_angle, lookAngle)                                                         \
    X(bool, net1, net1)                                                                            \
    X(bool, net2, net2)                                                                            \
    X(bool, unhealthy, unhealthy)                                                                  \
    X(bool, alternate, alternate)                                                                  \
    X(bool, user_defined, userDefined)

// The statistics of one correction satellite's beam; sf_enabled is one
// byte, 0 or 1.
#define DEVMSG_CORRECTION_SAT_STATS_FIELDS(X)                                                      \
    X(std::uint32_t, sat_id, satId)                                                                \
    X(std::uint8_t, beam, beam)                                                                    \
    X(std::uint8_t, tracking_status, trackingStatus)                                               \
    X(float, signal_strength, signalStrength)                                                      \
    X(float, agc_voltage, agcVoltage)                                                              \
    X(float, good_percent, goodPercent)                                                            \
    X(float, idle_percent, idlePercent)                                                            \
    X(std::uint32_t, resync_count, resyncCount)                                                    \
    X(float, frequency_offset, frequencyOffset)                                                    \
    X(bool, sf_enabled, starfireEnabled)

#endif
