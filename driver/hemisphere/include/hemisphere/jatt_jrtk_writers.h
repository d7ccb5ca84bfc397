#ifndef HEMISPHERE_JATT_JRTK_WRITERS_H
#define HEMISPHERE_JATT_JRTK_WRITERS_H

// Attitude ($JATT) and RTK base ($JRTK) commands. Angles are given in
// radians and written in degrees.

#include "hemisphere/fixed_writers.h"

#include <cstdint>
#include <string>

namespace hemisphere {

class jattWriter_t : public msgWriter_t {
public:
    HEMISPHERE_WRITER_BASICS
    bool question() const override { return m_question; }
    void query(const std::string& subcommand)
    {
        set(subcommand, 0);
        m_question = true;
    }
    void setManualAntennaSep(double separation);
    void setSmoothingInterval(const std::string& subcommand, double interval) { set(subcommand, 2); m_interval = interval; }
    void setAngleBias(const std::string& subcommand, double radians);
    void setYesNoFlag(const std::string& subcommand, bool flag) { set(subcommand, 4); m_flag = flag; }
    void forceHeadingSearch();
    void forceTiltCalibration();

private:
    void set(const std::string& subcommand, std::uint32_t kind)
    {
        m_subcommand = subcommand;
        m_kind = kind;
        m_question = false;
    }

    std::string m_subcommand;
    std::uint32_t m_kind = 0;
    bool m_question = false;
    double m_separation = 0.0;
    double m_interval = 0.0;
    double m_biasDegrees = 0.0;
    bool m_flag = false;
};

class jrtkWriter_t : public msgWriter_t {
public:
    HEMISPHERE_WRITER_BASICS
    bool question() const override { return (m_present & ~4u) == 1; }
    void queryRefPosition() { set(1, 1); }
    void setRefPosition(double latitude, double longitude, double height);
    void setRefPositionToCurrent() { set(1, 17); }
    void queryTransmitEnabled() { set(5, 1); }
    void setTransmitEnabled(bool enabled) { set(5, 3); m_value = enabled ? 1 : 0; }
    void queryTransmitStatus() { set(6, 1); }
    void queryBasePosition() { set(17, 1); }
    void queryBearing();
    void queryDistances();
    void queryBaseStationId() { set(28, 1); }
    void setBaseStationId(unsigned id) { set(28, 3); m_value = id; }

private:
    void set(std::uint32_t number, std::uint32_t present) { m_number = number; m_present = present; }

    std::uint32_t m_present = 0;
    std::uint32_t m_number = 0;
    std::uint32_t m_value = 0;
    std::string m_text;
    double m_latitude = 0.0;
    double m_longitude = 0.0;
    double m_height = 0.0;
};

} // namespace hemisphere

#endif
