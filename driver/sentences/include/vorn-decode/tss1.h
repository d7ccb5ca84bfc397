#ifndef VORN_DECODE_TSS1_H
#define VORN_DECODE_TSS1_H

// The 27-byte TSS1 heave-and-attitude record: reader and builder.

#include <cstdint>
#include <string>

namespace vorn {

// The values of one record and which of them are present (tss1Msg_t::valid_t bits).
struct tss1Values_t {
    std::uint32_t valid = 0;
    double roll = 0.0;               // radians
    double pitch = 0.0;              // radians
    double heave = 0.0;              // metres
    double horizontalAccel = 0.0;    // m/s^2
    double verticalAccel = 0.0;      // m/s^2
};

class tss1Msg_t {
public:
    enum status_t : int {
        statusUnaided = 0,
        statusUnaidedSettling,
        statusGpsAided,
        statusGpsAidedSettling,
        statusHeadingAided,
        statusHeadingAidedSettling,
        statusFullAided,
        statusFullAidedSettling,
    };

    enum valid_t : std::uint32_t {
        validRoll = 0x01,
        validPitch = 0x02,
        validHeave = 0x04,
        validHorizontalAcceleration = 0x08,
        validVerticalAcceleration = 0x10,
        validStatus = 0x20,
    };

    static const double rollPitchScale;  // radians per count (0.01 degree)
    static const double heaveScale;      // metres per count
    static const double hAccelScale;     // m/s^2 per count
    static const double vAccelScale;     // m/s^2 per count

    tss1Msg_t();
    tss1Msg_t(const char* data, unsigned length);
    void init(const char* data, unsigned length);

    bool getRoll(double& out) const;
    bool getPitch(double& out) const;
    bool getHeave(double& out) const;
    bool getHorizontalAcceleration(double& out) const;
    bool getVerticalAcceleration(double& out) const;
    bool getStatus(status_t& out) const;

private:
    tss1Values_t m_values;
    status_t m_status = statusUnaided;
};

class tss1MsgBuilder_t {
public:
    tss1MsgBuilder_t();

    void setRoll(double value);
    void setPitch(double value);
    void setHeave(double value);
    void setHorizontalAcceleration(double value);
    void setVerticalAcceleration(double value);
    void setStatus(tss1Msg_t::status_t value);

    // The 27-byte record, or an empty string when a value is missing, the
    // status is out of range or a value does not fit its field.
    std::string build() const;

private:
    tss1Values_t m_values;
    tss1Msg_t::status_t m_status = tss1Msg_t::statusUnaided;
};

} // namespace vorn

#endif
