/*
 * Produces the simulated receiver's heading, position, course, speed and height records, by two
 * motion models behind one interface. The random model keeps no motion state: it draws heading and
 * position afresh around a fixed start and derives course, speed and height from the data time.
 * The vessel model carries position, heading, speed and three clocks from call to call; its
 * generate calls first bring that state to time t, then copy it into a record. Angles are in
 * radians, times in seconds.
 */
#include "data_generator.h"
#include "sim_math.h"

#include "vorn/data_records.h"
#include "vorn/geodesy.h"
#include "vorn/random.h"

#include <cmath>

namespace {

using synthetic::deg2rad;
using synthetic::pi;

// Wraps an angle into [0, 2 pi).
double angleWrap(double a)
{
    // fmod keeps the sign of its first argument, so -0.5 stays -0.5 here and needs the full turn
    // added below.
    a = std::fmod(a, 2.0 * pi);
    if (a < 0.0)
        a += 2.0 * pi;
    // A tiny negative such as -1e-20 plus 2 pi rounds to exactly 2 pi, which lies outside the
    // half-open range, hence the 0.
    return a >= 2.0 * pi ? 0.0 : a;
}

using synthetic::trunc32;

// Allocates a record with new; the caller fills it in and pushes the raw pointer to the list,
// through which it is later deleted.
template <typename R>
R* stamped(double t)
{
    R* r = new R;
    r->set_time(t);
    return r;
}

} // namespace

dataGenerator_t::~dataGenerator_t() = default;

void dataGenerator_t::handleControl(const vorn::sim_control_t&, double, vorn::msg_list_t&) {}

void dataGenerator_t::generateAll(double t, vorn::msg_list_t& out)
{
    generateHeading(t, out);
    generatePosition(t, out);
    generateCourse(t, out);
    generateSpeed(t, out);
    generateHeight(t, out);
}

// ---- random walk

void randomGenerator_t::setPosition(double lat, double lon)
{
    latitude = lat;
    longitude = lon;
}

void randomGenerator_t::generateHeading(double t, vorn::msg_list_t& out)
{
    auto* r = stamped<vorn::data_heading_t>(t);
    r->heading = static_cast<float>(angleWrap(2.0 * pi * vorn::random_double()));
    out.push_back(r);
}

void randomGenerator_t::generatePosition(double t, vorn::msg_list_t& out)
{
    static const double k = deg2rad(2e-6);
    auto* r = stamped<vorn::data_pos_t>(t);
    r->lat_valid = r->lon_valid = true;
    // The offset is added to the start position, not to the last one, so the scatter doesn't drift
    // however long the run.
    r->lat = latitude + k * vorn::random_double();
    r->lon = longitude + k * vorn::random_double();
    out.push_back(r);
}

void randomGenerator_t::generateCourse(double t, vorn::msg_list_t& out)
{
    auto* r = stamped<vorn::data_cog_t>(t);
    r->valid = true;
    // Whole seconds serve as degrees: t = 725 gives 725 % 360 = 5 degrees, about 0.087 rad.
    r->course = static_cast<float>(deg2rad(trunc32(t) % 360));
    out.push_back(r);
}

void randomGenerator_t::generateSpeed(double t, vorn::msg_list_t& out)
{
    auto* r = stamped<vorn::data_sog_t>(t);
    r->valid = true;
    r->speed = static_cast<float>(trunc32(t) % speedModulus);
    out.push_back(r);
}

void randomGenerator_t::generateHeight(double t, vorn::msg_list_t& out)
{
    auto* r = stamped<vorn::data_height_t>(t);
    r->height_valid = r->ellipsoidal_valid = true;
    r->height = deg2rad(std::sin(static_cast<double>(trunc32(t) % 360)));
    r->ellipsoidal_height = heightOffset + r->height;
    out.push_back(r);
}

// ---- vessel

void vesselGenerator_t::setConfig(const vorn::simVesselModeConfig_t& cfg)
{
    heading = cfg.initialHeading;
    speed = cfg.initialSpeed;
    headingChangeInterval = cfg.headingChangeInterval;
    maxHeadingChange = cfg.maxHeadingChange;
    speedChangeInterval = cfg.speedChangeInterval;
    maxSpeedChange = cfg.maxSpeedChange;
}

void vesselGenerator_t::setPosition(double lat, double lon)
{
    latitude = lat;
    longitude = lon;
    // Zero marks the clocks as not started, so the next update only restarts them and the vessel
    // stays on the new position instead of sailing the time since the old one.
    lastUpdateTime = 0.0;
}

void vesselGenerator_t::updateData(double t)
{
    if (lastUpdateTime == 0.0) {
        // The first call starts the clocks: the first turn and the first
        // speed change come a full interval later, not at once.
        lastUpdateTime = t;
        lastHeadingChangeTime = t;
        lastSpeedChangeTime = t;
        return;
    }
    // The comparison is strict: with an interval of 5 and the last turn at 100, t = 105 keeps the
    // heading and 105.5 turns. The next interval then counts from 105.5.
    if (std::fabs(t - lastHeadingChangeTime) > headingChangeInterval) {
        heading = static_cast<float>(angleWrap(heading + maxHeadingChange * vorn::random_double()));
        lastHeadingChangeTime = t;
    }
    if (std::fabs(t - lastSpeedChangeTime) > speedChangeInterval) {
        speed += static_cast<float>(maxSpeedChange * vorn::random_double());
        if (speed < 0.0f)
            speed = 0.0f;
        lastSpeedChangeTime = t;
    }
    // Turn and speed change come first, so the whole step since the last update is sailed with the
    // new values. A time that jumps back still moves the vessel forward.
    const double distance = speed * std::fabs(t - lastUpdateTime);
    vorn::calcDestination(latitude, longitude, distance, heading, latitude, longitude);
    lastUpdateTime = t;
}

void vesselGenerator_t::advance(double t)
{
    // Records sharing one time stamp must describe one state: the first generate call for t moves
    // the vessel, the others find it already there.
    if (lastUpdateTime != t)
        updateData(t);
}

void vesselGenerator_t::generateHeading(double t, vorn::msg_list_t& out)
{
    advance(t);
    auto* r = stamped<vorn::data_heading_t>(t);
    r->heading = heading;
    out.push_back(r);
}

void vesselGenerator_t::generatePosition(double t, vorn::msg_list_t& out)
{
    advance(t);
    auto* r = stamped<vorn::data_pos_t>(t);
    r->lat_valid = r->lon_valid = true;
    r->lat = latitude;
    r->lon = longitude;
    out.push_back(r);
}

void vesselGenerator_t::generateCourse(double t, vorn::msg_list_t& out)
{
    advance(t);
    auto* r = stamped<vorn::data_cog_t>(t);
    r->valid = true;
    r->course = heading;
    out.push_back(r);
}

void vesselGenerator_t::generateSpeed(double t, vorn::msg_list_t& out)
{
    advance(t);
    auto* r = stamped<vorn::data_sog_t>(t);
    r->valid = true;
    r->speed = speed;
    out.push_back(r);
}

void vesselGenerator_t::generateHeight(double t, vorn::msg_list_t& out)
{
    advance(t);
    auto* r = stamped<vorn::data_height_t>(t);
    r->height_valid = r->ellipsoidal_valid = true;
    out.push_back(r);
}

void vesselGenerator_t::handleControl(const vorn::sim_control_t& control, double t, vorn::msg_list_t& out)
{
    switch (control.param) {
    case vorn::sim_control_t::PARAM_HEADING: {
        heading = static_cast<float>(angleWrap(heading + control.value));
        // Restarting the clock puts the next random turn a full interval after the command. The
        // position isn't advanced here, so the next update sails the time since the last one on
        // the new heading.
        lastHeadingChangeTime = t;
        auto* h = stamped<vorn::data_heading_t>(t);
        h->heading = heading;
        out.push_back(h);
        // The vessel has no drift, its course being its heading, so a turn reports both at once.
        auto* c = stamped<vorn::data_cog_t>(t);
        c->valid = true;
        c->course = heading;
        out.push_back(c);
        break;
    }
    case vorn::sim_control_t::PARAM_SPEED: {
        speed = static_cast<float>(speed + control.value);
        // Slowing past standstill stops the vessel: 4 with a change of -6 gives -2, then 0. The
        // negated test catches NaN as well, which "speed <= 0" would let through.
        if (!(speed > 0.0f))
            speed = 0.0f;
        lastSpeedChangeTime = t;
        auto* s = stamped<vorn::data_sog_t>(t);
        s->valid = true;
        s->speed = speed;
        out.push_back(s);
        break;
    }
    default:
        break;
    }
}
