#include "hemisphere/jlbeam_msgs.h"

#include "angles.h"
#include "reply_prefixes.h"

#include "vorn-decode/text.h"

namespace hemisphere {

namespace {
const std::string prefixBAUD("BAUD");
const std::string prefixGEO("GEO");
} // namespace

const std::string jlbeamMsg_t::id("$>JLBEAM");

bool jlbeamMsg_t::isSatInfo() const
{
    double value = 0.0;
    return fieldNumber(1, value);
}

jlbeamSelectedSatMsg_t::jlbeamSelectedSatMsg_t(const vorn::nmeaFormat_t& format)
    : jlbeamMsg_t(typeJlbeamSelectedSat, format)
{
    for (unsigned i = 1; i < fieldCount(); ++i) {
        const std::string& text = field(i)->toString();
        if (text == tokenAUTO) {
            m_autoMode = true;
            continue;
        }
        const std::size_t blank = text.find(' ');
        if (blank == std::string::npos)
            continue;
        const std::string key = vorn::toUpper(text.substr(0, blank));
        const std::string value = text.substr(blank + 1);
        double number = 0.0;
        if (key == prefixBAUD) {
            if (vorn::decode(value, m_baudRate, 10))
                m_valid |= validBaud;
        } else if (key == prefixSENT) {
            if (vorn::decode(value, m_freqRequested))
                m_valid |= validSent;
        } else if (key == prefixUSED) {
            if (vorn::decode(value, m_freqUsed))
                m_valid |= validUsed;
        } else if (key == prefixGEO && vorn::decode(value, number)) {
            m_longitude = degreesToRadians(number);
            m_valid |= validGeo;
        }
    }
}

commandMsg_t* jlbeamMsgFactory_t::createMsg(const jlbeamMsg_t& msg) const
{
    if (msg.isSatInfo())
        return new jlbeamSatInfoMsg_t(msg.format());
    return new jlbeamSelectedSatMsg_t(msg.format());
}

} // namespace hemisphere
