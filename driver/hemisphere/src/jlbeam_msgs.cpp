#include "hemisphere/jlbeam_msgs.h"

#include "angles.h"
#include "field_view.h"
#include "reply_prefixes.h"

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
        const vorn::nmeaField_t& item = *field(i);
        if (item == tokenAUTO) {
            m_autoMode = true;
            continue;
        }
        std::string_view key, value;
        if (!splitItem(fieldView(item), ' ', key, value))
            continue;
        double number = 0.0;
        if (equalsUpper(key, prefixBAUD)) {
            if (decodeUnsigned(value, m_baudRate))
                m_valid |= validBaud;
        } else if (equalsUpper(key, prefixSENT)) {
            if (decodeReal(value, m_freqRequested))
                m_valid |= validSent;
        } else if (equalsUpper(key, prefixUSED)) {
            if (decodeReal(value, m_freqUsed))
                m_valid |= validUsed;
        } else if (equalsUpper(key, prefixGEO) && decodeReal(value, number)) {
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
