#ifndef HEMISPHERE_OUTPUT_WRITERS_H
#define HEMISPHERE_OUTPUT_WRITERS_H

// Output selection: message rates per port ($JASC, $JBIN), all output off
// ($JOFF) and the NMEA options ($JNMEA). Rates go out in the stream's
// default notation ("1", "0.5", "1e-05").

#include "hemisphere/fixed_writers.h"

#include <cstdint>
#include <string>

namespace hemisphere {

// Message ids of $JASC, in the order they are defined; the sub-ids go with "PSAT".
#define HEMISPHERE_JASC_MSG_IDS(X) \
    X(GAGSA) X(GAGSV) X(GBGSA) X(GBGSV) X(GLMLA) X(GLGGA) X(GLGLL) X(GLGNS) X(GLGSA) X(GLGSV) \
    X(GNGGA) X(GNGLL) X(GNGNS) X(GNGSA) \
    X(GPALM) X(GPDTM) X(GPGBS) X(GPGGA) X(GPGLL) X(GPGNS) X(GPGRS) X(GPGSA) X(GPGST) X(GPGSV) \
    X(GPHDG) X(GPHDM) X(GPHDT) X(GPHEV) X(GPHPR) X(GPRMC) X(GPROT) X(GPRRE) X(GPVTG) X(GPZDA) \
    X(HEHDG) X(HEHDM) X(HEHDT) X(HEROT) \
    X(CMR) X(D1) X(DFX) X(INTLT) X(PASHR) X(PSAT) X(PTSS1) X(ROX) X(RTCM) X(RTCM3) X(VIRTUAL)
#define HEMISPHERE_JASC_SUB_IDS(X) X(RTKPROG) X(RTKSTAT) X(SMARTBASE)

class jascWriter_t : public msgWriter_t {
public:
    HEMISPHERE_WRITER_BASICS
    void setMsgId(const std::string& msgId) { m_msgId = msgId; m_present |= 1; }
    void setSubId(const std::string& subId) { m_subId = subId; m_present |= 2; }
    void setRate(double rate) { m_rate = rate; m_present |= 4; }
    void setPortName(const std::string& port) { m_port = port; m_present |= 8; }

#define HEMISPHERE_JASC_MSG_ID(word) static const std::string msgId##word;
    HEMISPHERE_JASC_MSG_IDS(HEMISPHERE_JASC_MSG_ID)
#undef HEMISPHERE_JASC_MSG_ID
#define HEMISPHERE_JASC_SUB_ID(word) static const std::string subId##word;
    HEMISPHERE_JASC_SUB_IDS(HEMISPHERE_JASC_SUB_ID)
#undef HEMISPHERE_JASC_SUB_ID

private:
    std::uint32_t m_present = 0;
    std::string m_msgId;
    std::string m_subId;
    double m_rate = 0.0;
    std::string m_port;
};

class jbinWriter_t : public msgWriter_t {
public:
    HEMISPHERE_WRITER_BASICS
    void setMsgId(unsigned block) { m_block = block; m_present |= 1; }
    void setRate(double rate) { m_rate = rate; m_present |= 2; }
    void setPortName(const std::string& port) { m_port = port; m_present |= 4; }

private:
    std::uint32_t m_present = 0;
    std::uint32_t m_block = 0;
    double m_rate = 0.0;
    std::string m_port;
};

class joffWriter_t : public msgWriter_t {
public:
    HEMISPHERE_WRITER_BASICS
    void setPort(const std::string& port) { m_port = port; }
    void setAllPorts();

private:
    std::string m_port;
};

class jnmeaWriter_t : public msgWriter_t {
public:
    HEMISPHERE_WRITER_BASICS
    bool question() const override { return m_kind == 0; }
    void queryPrecision();
    void setPrecision(unsigned precision);
    void queryGgaAllGnss();
    void setGgaAllGnss(bool all);
    void queryBdsOffset();
    void setBdsOffset(unsigned offset);

private:
    std::uint32_t m_kind = 0;
    std::string m_subcommand;
    std::uint32_t m_bdsOffset = 0;
    std::uint32_t m_precision = 0;
    bool m_ggaAllGnss = false;
};

} // namespace hemisphere

#endif
