#include "hemisphere/output_writers.h"

#include "hemisphere/command_msg.h"
#include "hemisphere/jnmea_msgs.h"

namespace hemisphere {

HEMISPHERE_WRITER_ID(jascWriter_t, "$JASC")
HEMISPHERE_WRITER_ID(jbinWriter_t, "$JBIN")
HEMISPHERE_WRITER_ID(joffWriter_t, "$JOFF")
HEMISPHERE_WRITER_ID(jnmeaWriter_t, "$JNMEA")

#define HEMISPHERE_JASC_MSG_ID(word) const std::string jascWriter_t::msgId##word(#word);
HEMISPHERE_JASC_MSG_IDS(HEMISPHERE_JASC_MSG_ID)
#undef HEMISPHERE_JASC_MSG_ID
#define HEMISPHERE_JASC_SUB_ID(word) const std::string jascWriter_t::subId##word(#word);
HEMISPHERE_JASC_SUB_IDS(HEMISPHERE_JASC_SUB_ID)
#undef HEMISPHERE_JASC_SUB_ID

void jascWriter_t::writeContents(std::ostream& os) const
{
    os << ',';
    if (m_present & 1)
        os << m_msgId;
    if (m_present & 2)
        os << ',' << m_subId;
    os << ',';
    if (m_present & 4) {
        defaultNotation(os);
        number(os, m_rate);
    }
    if (m_present & 8)
        os << ',' << m_port;
}

void jbinWriter_t::writeContents(std::ostream& os) const
{
    os << ',';
    if (m_present & 1)
        os << m_block;
    os << ',';
    if (m_present & 2) {
        defaultNotation(os);
        number(os, m_rate);
    }
    if (m_present & 4)
        os << ',' << m_port;
}

void joffWriter_t::setAllPorts()
{
    m_port = commandMsg_t::tokenALL;
}

void joffWriter_t::writeContents(std::ostream& os) const
{
    if (!m_port.empty())
        os << ',' << m_port;
}

void jnmeaWriter_t::queryPrecision() { m_subcommand = jnmeaMsg_t::cmdPRECISION; m_kind = 0; }
void jnmeaWriter_t::setPrecision(unsigned precision) { m_subcommand = jnmeaMsg_t::cmdPRECISION; m_kind = 1; m_precision = precision; }
void jnmeaWriter_t::queryGgaAllGnss() { m_subcommand = jnmeaMsg_t::cmdGGAALLGNSS; m_kind = 0; }
void jnmeaWriter_t::setGgaAllGnss(bool all) { m_subcommand = jnmeaMsg_t::cmdGGAALLGNSS; m_kind = 2; m_ggaAllGnss = all; }
void jnmeaWriter_t::queryBdsOffset() { m_subcommand = jnmeaMsg_t::cmdBDSOFFSET; m_kind = 0; }
void jnmeaWriter_t::setBdsOffset(unsigned offset) { m_subcommand = jnmeaMsg_t::cmdBDSOFFSET; m_kind = 3; m_bdsOffset = offset; }

void jnmeaWriter_t::writeContents(std::ostream& os) const
{
    if (m_subcommand.empty())
        return;
    os << ',' << m_subcommand;
    if (m_kind == 1)
        os << ',' << m_precision;
    else if (m_kind == 2)
        os << ',' << (m_ggaAllGnss ? commandMsg_t::tokenYES : commandMsg_t::tokenNO);
    else if (m_kind == 3)
        os << ',' << m_bdsOffset;
}

} // namespace hemisphere
