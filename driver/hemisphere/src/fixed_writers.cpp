#include "hemisphere/fixed_writers.h"

#include "hemisphere/command_msg.h"
#include "hemisphere/simple_replies.h"

namespace hemisphere {

HEMISPHERE_WRITER_ID(jiWriter_t, "$JI")
HEMISPHERE_WRITER_ID(jlbeamWriter_t, "$JLBEAM")
HEMISPHERE_WRITER_ID(jsaveWriter_t, "$JSAVE")
HEMISPHERE_WRITER_ID(jsysverWriter_t, "$JSYSVER")
HEMISPHERE_WRITER_ID(jtWriter_t, "$JT")
HEMISPHERE_WRITER_ID(jageWriter_t, "$JAGE")
HEMISPHERE_WRITER_ID(jairWriter_t, "$JAIR")
HEMISPHERE_WRITER_ID(jaltWriter_t, "$JALT")
HEMISPHERE_WRITER_ID(jbaudWriter_t, "$JBAUD")
HEMISPHERE_WRITER_ID(jbootWriter_t, "$JBOOT")
HEMISPHERE_WRITER_ID(jdiffWriter_t, "$JDIFF")
HEMISPHERE_WRITER_ID(jfreqWriter_t, "$JFREQ")
HEMISPHERE_WRITER_ID(jgeoWriter_t, "$JGEO")
HEMISPHERE_WRITER_ID(jmaskWriter_t, "$JMASK")
HEMISPHERE_WRITER_ID(jmodeWriter_t, "$JMODE")
HEMISPHERE_WRITER_ID(jphoenixWriter_t, "$JPHOENIX")
HEMISPHERE_WRITER_ID(jqueryWriter_t, "$JQUERY")
HEMISPHERE_WRITER_ID(jraimWriter_t, "$JRAIM")
HEMISPHERE_WRITER_ID(jrelayWriter_t, "$JRELAY")
HEMISPHERE_WRITER_ID(jresetWriter_t, "$JRESET")
HEMISPHERE_WRITER_ID(jshowWriter_t, "$JSHOW")
HEMISPHERE_WRITER_ID(jsmoothWriter_t, "$JSMOOTH")
HEMISPHERE_WRITER_ID(jtauWriter_t, "$JTAU")

namespace {
const std::string omniToken("OMNI");
const std::string tokenBOOT("BOOT");
const std::string modeToken("MODE");
} // namespace

const std::string jaltWriter_t::modeNEVER("NEVER");
const std::string jaltWriter_t::modeSOMETIMES("SOMETIMES");
const std::string jaltWriter_t::modeSATS("SATS");
const std::string jaltWriter_t::modeALWAYS("ALWAYS");
const std::string jaltWriter_t::modeALWAYS_G("ALWAYS_G");
const std::string jaltWriter_t::modeGEOID("GEOID");

void jageWriter_t::writeContents(std::ostream& os) const
{
    if (m_present & 1)
        os << ',' << m_age;
}

void jairWriter_t::writeContents(std::ostream& os) const
{
    if (m_present & 1)
        os << ',' << m_tolerance;
}

void jaltWriter_t::writeContents(std::ostream& os) const
{
    if (!(m_present & 1))
        return;
    os << ',' << m_mode;
    if (m_present & 2) {
        os << ',';
        number(os, m_pdop);
    } else if (m_present & 4) {
        os << ',' << m_satCount;
    } else if (m_present & 8) {
        os << ',';
        number(os, m_altitude);
        if (m_geoidal)
            os << ',' << modeGEOID;
    }
}

void jbaudWriter_t::writeContents(std::ostream& os) const
{
    if (m_present & 1)
        os << ',' << m_rate;
    if (m_present & 2)
        os << ',' << m_port;
    if (m_present & 4)
        os << ',' << commandMsg_t::tokenSAVE;
}

void jbootWriter_t::writeContents(std::ostream& os) const
{
    if (m_omni)
        os << ',' << omniToken;
}

void jdiffWriter_t::writeContents(std::ostream& os) const
{
    if (m_source.empty())
        return;
    os << ',' << m_source;
    if (!m_type.empty())
        os << ',' << m_type;
    if (m_save)
        os << ',' << commandMsg_t::tokenSAVE;
}

void jfreqWriter_t::writeContents(std::ostream& os) const
{
    if (m_mode == 1) {
        os << ',';
        number(os, m_frequency * 1000.0);
        os << ',' << m_bitRate;
    } else if (m_mode == 2) {
        os << ",0";
    }
}

void jgeoWriter_t::writeContents(std::ostream& os) const
{
    if (m_all)
        os << ',' << commandMsg_t::tokenALL;
}

void jmaskWriter_t::writeContents(std::ostream& os) const
{
    if (m_present & 1)
        os << ',' << m_mask;
}

void jmodeWriter_t::writeContents(std::ostream& os) const
{
    if (m_present == 0)
        return;
    os << ',';
    if (m_present & 1)
        os << m_name;
    if (m_present & 2)
        os << ',' << (m_flag ? commandMsg_t::tokenYES : commandMsg_t::tokenNO);
}

void jphoenixWriter_t::writeContents(std::ostream& os) const
{
    if (m_present == 0)
        return;
    os << ',' << modeToken << ',';
    if (m_present & 1)
        os << m_name;
    os << ',';
    if (m_present & 2)
        number(os, m_accuracy);
}

void jqueryWriter_t::queryGuideStatus() { m_command = jqueryMsg_t::cmdGUIDE; }
void jqueryWriter_t::queryRtkFixProgress() { m_command = jqueryMsg_t::cmdRTKPROG; }
void jqueryWriter_t::queryRtkStatus() { m_command = jqueryMsg_t::cmdRTKSTAT; }

void jqueryWriter_t::writeContents(std::ostream& os) const
{
    if (!m_command.empty())
        os << ',' << m_command;
}

void jraimWriter_t::writeContents(std::ostream& os) const
{
    if (m_present == 0)
        return;
    for (unsigned i = 0; i < 3; ++i) {
        os << ',';
        if (m_present & (1u << i))
            number(os, m_values[i]);
    }
}

bool jrelayWriter_t::isSafeRelayText(const std::string& text)
{
    // A whole sentence: its own '$' first, then printable ASCII with no
    // second sentence start and no checksum star.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c > 0x7E || c == '*' || (c == '$' && i != 0))
            return false;
    }
    return true;
}

bool jrelayWriter_t::set(std::uint32_t bit, const std::string& value, std::string& into, bool safe)
{
    if (!safe) {
        m_refused |= bit;
        return false;
    }
    into = value;
    m_present |= bit;
    m_refused &= ~bit;
    return true;
}

void jrelayWriter_t::writeContents(std::ostream& os) const
{
    if (m_refused)
        return refuse(os);
    os << ',';
    if (m_present & 1)
        os << m_port;
    if (m_present & 2)
        os << ',' << m_text;
}

void jresetWriter_t::setAll() { m_option = commandMsg_t::tokenALL; }
void jresetWriter_t::setBoot() { m_option = tokenBOOT; }

void jresetWriter_t::writeContents(std::ostream& os) const
{
    if (!m_option.empty())
        os << ',' << m_option;
}

void jshowWriter_t::writeContents(std::ostream& os) const
{
    if (!m_command.empty())
        os << ',' << m_command;
}

void jsmoothWriter_t::writeContents(std::ostream& os) const
{
    if (m_kind == 1)
        os << ',' << m_constant;
    else if (m_kind == 2)
        os << ',' << m_seconds;
}

void jtauWriter_t::writeContents(std::ostream& os) const
{
    os << ',';
    if (m_present & 1)
        os << m_command;
    if (m_present & 2) {
        os << ',';
        number(os, m_interval);
    }
}

} // namespace hemisphere
