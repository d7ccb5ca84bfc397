#ifndef NMEA_PARSE_NMEA_DECODER_H
#define NMEA_PARSE_NMEA_DECODER_H

// Base of the per-sentence decoders: the sentence type and the rate of turn
// derived from successive headings.

#include <vorn-decode/nmea_format.h>
#include <vorn/msg.h>

#include <deque>

namespace vorn {

class nmeaParser_t;

class nmeaMsgDecoder_t {
public:
    explicit nmeaMsgDecoder_t(nmeaMsgType_t type);
    nmeaMsgDecoder_t(const nmeaMsgDecoder_t& other) = default;
    nmeaMsgDecoder_t& operator=(const nmeaMsgDecoder_t& other) = default;
    virtual ~nmeaMsgDecoder_t();

    nmeaMsgType_t type() const { return m_type; }
    bool generatesRot() const { return m_rotSampleCount != 0; }
    // N heading changes are averaged; 0 switches generation off. A new N
    // forgets the stored heading and changes.
    virtual void setGeneratesRot(unsigned n);

    // Appends a data_rot_t (radians per second) once N rates are known. Each
    // heading change is divided by the time between the parser's time stamps
    // of the two headings; a heading without elapsed time since the last one
    // used is not paired, and that earlier heading stays the reference. After
    // the time stamp was set back the next heading becomes the reference.
    void generateRot(double heading, nmeaParser_t& parser, msg_list_t& out);

private:
    nmeaMsgType_t m_type;
    unsigned m_rotSampleCount = 0;
    double m_lastHeading;
    double m_lastHeadingTime = 0.0;
    std::deque<double> m_headingDiffs;  // rates, oldest first
};

} // namespace vorn

#endif
