#ifndef HEMISPHERE_FIXED_WRITERS_H
#define HEMISPHERE_FIXED_WRITERS_H

// Command writers with fixed fields. Presence bits are named by value:
// bit 1 is the lowest.

#include "hemisphere/msg_writer.h"

#include <cstdint>
#include <string>

namespace hemisphere {

#define HEMISPHERE_WRITER_BASICS \
    const std::string& id() const override; \
    void writeContents(std::ostream& os) const override;

// Writers without contents: the command word alone.
#define HEMISPHERE_PLAIN_WRITERS(X) \
    X(jiWriter_t, true) X(jlbeamWriter_t, true) X(jsaveWriter_t, false) X(jsysverWriter_t, true) X(jtWriter_t, true)
#define HEMISPHERE_PLAIN_WRITER(cls, asks) \
    class cls : public msgWriter_t { \
    public: \
        const std::string& id() const override; \
        bool question() const override { return asks; } \
    };
HEMISPHERE_PLAIN_WRITERS(HEMISPHERE_PLAIN_WRITER)
#undef HEMISPHERE_PLAIN_WRITER

class jageWriter_t : public msgWriter_t {
public:
    HEMISPHERE_WRITER_BASICS
    bool question() const override { return !(m_present & 1); }
    void setMaxDiffAge(unsigned age) { m_age = age; m_present |= 1; }

private:
    std::uint32_t m_present = 0;
    std::uint32_t m_age = 0;
};

class jairWriter_t : public msgWriter_t {
public:
    HEMISPHERE_WRITER_BASICS
    bool question() const override { return !(m_present & 1); }
    void setTolerance(const std::string& tolerance) { m_tolerance = tolerance; m_present |= 1; }

private:
    std::uint32_t m_present = 0;
    std::string m_tolerance;
};

// Altitude aiding; the setters are alternatives.
class jaltWriter_t : public msgWriter_t {
public:
    HEMISPHERE_WRITER_BASICS
    bool question() const override { return !(m_present & 1); }
    void setNever() { set(modeNEVER, 1); }
    void setPdop(double pdop) { set(modeSOMETIMES, 3); m_pdop = pdop; }
    void setSatCount(unsigned count) { set(modeSATS, 5); m_satCount = count; }
    void setAlways(double altitude) { set(modeALWAYS, 9); m_altitude = altitude; m_geoidal = false; }
    void setAlwaysGeoidal(double altitude) { set(modeALWAYS, 9); m_altitude = altitude; m_geoidal = true; }

    static const std::string modeNEVER, modeSOMETIMES, modeSATS, modeALWAYS, modeALWAYS_G, modeGEOID;

private:
    void set(const std::string& mode, std::uint32_t present) { m_mode = mode; m_present = present; }

    std::uint32_t m_present = 0;
    std::string m_mode;
    double m_pdop = 0.0;
    std::uint32_t m_satCount = 0;
    double m_altitude = 0.0;
    bool m_geoidal = false;
};

class jbaudWriter_t : public msgWriter_t {
public:
    HEMISPHERE_WRITER_BASICS
    bool question() const override { return !(m_present & 1); }
    void setBaudRate(unsigned rate) { m_rate = rate; m_present |= 1; }
    void setPortName(const std::string& port) { m_port = port; m_present |= 2; }
    void setSave(bool save) { m_present = save ? (m_present | 4) : (m_present & ~4u); }

private:
    std::uint32_t m_present = 0;
    std::uint32_t m_rate = 0;
    std::string m_port;
};

class jbootWriter_t : public msgWriter_t {
public:
    HEMISPHERE_WRITER_BASICS
    void setOmni(bool omni) { m_omni = omni; }

private:
    bool m_omni = false;
};

class jdiffWriter_t : public msgWriter_t {
public:
    HEMISPHERE_WRITER_BASICS
    bool question() const override { return m_source.empty(); }
    void setSource(const std::string& source) { m_source = source; }
    void setType(const std::string& type) { m_type = type; }
    void setSave(bool save) { m_save = save; }

private:
    std::string m_source;
    std::string m_type;
    bool m_save = false;
};

class jfreqWriter_t : public msgWriter_t {
public:
    HEMISPHERE_WRITER_BASICS
    bool question() const override { return m_mode == 0; }
    void setQuery() { m_mode = 0; }
    void setManual(double frequencyMHz, unsigned bitRate) { m_frequency = frequencyMHz; m_bitRate = bitRate; m_mode = 1; }
    void setAuto() { m_mode = 2; }

private:
    std::uint32_t m_mode = 0;
    double m_frequency = 0.0;
    std::uint32_t m_bitRate = 0;
};

class jgeoWriter_t : public msgWriter_t {
public:
    HEMISPHERE_WRITER_BASICS
    bool question() const override { return true; }
    void setQueryAll(bool all) { m_all = all; }

private:
    bool m_all = false;
};

class jmaskWriter_t : public msgWriter_t {
public:
    HEMISPHERE_WRITER_BASICS
    bool question() const override { return !(m_present & 1); }
    void setElevationMask(unsigned mask) { m_mask = mask; m_present |= 1; }

private:
    std::uint32_t m_present = 0;
    std::uint32_t m_mask = 0;
};

class jmodeWriter_t : public msgWriter_t {
public:
    HEMISPHERE_WRITER_BASICS
    bool question() const override { return !(m_present & 2); }
    void setModeName(const std::string& name) { m_name = name; m_present |= 1; }
    void setFlag(bool flag) { m_flag = flag; m_present |= 2; }

private:
    std::uint32_t m_present = 0;
    std::string m_name;
    bool m_flag = false;
};

class jphoenixWriter_t : public msgWriter_t {
public:
    HEMISPHERE_WRITER_BASICS
    bool question() const override { return m_present == 0; }
    void setModeName(const std::string& name) { m_name = name; m_present |= 1; }
    void setTargetAccuracy(double accuracy) { m_accuracy = accuracy; m_present |= 2; }

private:
    std::uint32_t m_present = 0;
    std::string m_name;
    double m_accuracy = 0.0;
};

class jqueryWriter_t : public msgWriter_t {
public:
    HEMISPHERE_WRITER_BASICS
    bool question() const override { return true; }
    void queryGuideStatus();
    void queryRtkFixProgress();
    void queryRtkStatus();

private:
    std::string m_command;
};

class jraimWriter_t : public msgWriter_t {
public:
    HEMISPHERE_WRITER_BASICS
    bool question() const override { return m_present == 0; }
    void setHpr(double hpr) { m_values[0] = hpr; m_present |= 1; }
    void setOutsideHprPercent(double percent) { m_values[1] = percent; m_present |= 2; }
    void setFalseAlarmPercent(double percent) { m_values[2] = percent; m_present |= 4; }

private:
    std::uint32_t m_present = 0;
    double m_values[3] = {0.0, 0.0, 0.0};
};

// Relays a text to another port. The port must be a safe field; the text,
// a whole sentence for the other port, is printable ASCII that may hold
// commas and its leading '$', but no other '$' and no '*'. A refused one
// (false) makes the writer fail the stream until it is set again with a
// safe text.
class jrelayWriter_t : public msgWriter_t {
public:
    HEMISPHERE_WRITER_BASICS
    unsigned sentenceStarts() const override { return 2; }
    bool setPortName(const std::string& port) { return set(1, port, m_port, isSafeField(port)); }
    bool setText(const std::string& text) { return set(2, text, m_text, isSafeRelayText(text)); }
    static bool isSafeRelayText(const std::string& text);

private:
    bool set(std::uint32_t bit, const std::string& value, std::string& into, bool safe);

    std::uint32_t m_present = 0;
    std::uint32_t m_refused = 0;
    std::string m_port;
    std::string m_text;
};

class jresetWriter_t : public msgWriter_t {
public:
    HEMISPHERE_WRITER_BASICS
    void setAll();
    void setBoot();

private:
    std::string m_option;
};

class jshowWriter_t : public msgWriter_t {
public:
    HEMISPHERE_WRITER_BASICS
    bool question() const override { return true; }
    void setCommand(const std::string& command) { m_command = command; }

private:
    std::string m_command;
};

class jsmoothWriter_t : public msgWriter_t {
public:
    HEMISPHERE_WRITER_BASICS
    bool question() const override { return m_kind == 0; }
    void setConstant(const std::string& constant) { m_constant = constant; m_kind = 1; }
    void setSeconds(int seconds) { m_seconds = seconds; m_kind = 2; }

private:
    std::uint32_t m_kind = 0;
    std::string m_constant;
    std::int32_t m_seconds = 0;
};

class jtauWriter_t : public msgWriter_t {
public:
    HEMISPHERE_WRITER_BASICS
    bool question() const override { return !(m_present & 2); }
    void setCommand(const std::string& command) { m_command = command; m_present |= 1; }
    void setInterval(double interval) { m_interval = interval; m_present |= 2; }

private:
    std::uint32_t m_present = 0;
    std::string m_command;
    double m_interval = 0.0;
};

} // namespace hemisphere

#endif
