#ifndef SYNTHETIC_DATA_GENERATOR_H
#define SYNTHETIC_DATA_GENERATOR_H

// Motion models of the simulated receiver: each generate call appends one
// data record stamped with the data time t (seconds).

#include "vorn/msg.h"
#include "vorn/sim_msgs.h"

#include <cstdint>

class dataGenerator_t {
public:
    virtual ~dataGenerator_t();
    virtual void setPosition(double latitude, double longitude) = 0;
    virtual void generateHeading(double t, vorn::msg_list_t& out) = 0;
    virtual void generatePosition(double t, vorn::msg_list_t& out) = 0;
    virtual void generateCourse(double t, vorn::msg_list_t& out) = 0;
    virtual void generateSpeed(double t, vorn::msg_list_t& out) = 0;
    virtual void generateHeight(double t, vorn::msg_list_t& out) = 0;
    // A live control command; the base ignores it.
    virtual void handleControl(const vorn::sim_control_t& control, double t, vorn::msg_list_t& out);

    // Heading, position, course, speed and height, in this order.
    void generateAll(double t, vorn::msg_list_t& out);
};

// Random walk around the start position.
class randomGenerator_t : public dataGenerator_t {
public:
    void setPosition(double latitude, double longitude) override;
    void generateHeading(double t, vorn::msg_list_t& out) override;
    void generatePosition(double t, vorn::msg_list_t& out) override;
    void generateCourse(double t, vorn::msg_list_t& out) override;
    void generateSpeed(double t, vorn::msg_list_t& out) override;
    void generateHeight(double t, vorn::msg_list_t& out) override;

private:
    int speedModulus = 10;
    double heightOffset = -10.0;
    double latitude = 0.0;
    double longitude = 0.0;
};

// A vessel that sails on, turning and changing speed a little now and then.
class vesselGenerator_t : public dataGenerator_t {
public:
    void setConfig(const vorn::simVesselModeConfig_t& cfg);
    void setPosition(double latitude, double longitude) override;
    void generateHeading(double t, vorn::msg_list_t& out) override;
    void generatePosition(double t, vorn::msg_list_t& out) override;
    void generateCourse(double t, vorn::msg_list_t& out) override;
    void generateSpeed(double t, vorn::msg_list_t& out) override;
    void generateHeight(double t, vorn::msg_list_t& out) override;
    void handleControl(const vorn::sim_control_t& control, double t, vorn::msg_list_t& out) override;

    double currentLatitude() const { return latitude; }
    double currentLongitude() const { return longitude; }
    float currentHeading() const { return heading; }
    float currentSpeed() const { return speed; }

private:
    // Moves the vessel once per data time stamp.
    void advance(double t);
    void updateData(double t);

    double latitude = 0.0;
    double longitude = 0.0;
    double lastUpdateTime = 0.0;
    float heading = 0.0f;
    double lastHeadingChangeTime = 0.0;
    float speed = 0.0f;
    double lastSpeedChangeTime = 0.0;
    std::uint32_t headingChangeInterval = 5;
    float maxHeadingChange = 0.0f;
    std::uint32_t speedChangeInterval = 5;
    float maxSpeedChange = 0.0f;
};

#endif
