#include "hemisphere/jatt_jrtk_writers.h"

#include "angles.h"
#include "hemisphere/command_msg.h"
#include "hemisphere/jatt_msgs.h"

namespace hemisphere {

HEMISPHERE_WRITER_ID(jattWriter_t, "$JATT")
HEMISPHERE_WRITER_ID(jrtkWriter_t, "$JRTK")

namespace {
const std::string tokenBEARING("BEARING");
const std::string tokenNEU("NEU");
} // namespace

void jattWriter_t::setManualAntennaSep(double separation)
{
    set(jattMsg_t::cmdMSEP, 1);
    m_separation = separation;
}

void jattWriter_t::setAngleBias(const std::string& subcommand, double radians)
{
    set(subcommand, 3);
    m_biasDegrees = radiansToDegrees(radians);
}

void jattWriter_t::forceHeadingSearch() { set(jattMsg_t::cmdSEARCH, 0); }
void jattWriter_t::forceTiltCalibration() { set(jattMsg_t::cmdTILTCAL, 0); }

void jattWriter_t::writeContents(std::ostream& os) const
{
    if (m_subcommand.empty())
        return;
    os << ',' << m_subcommand;
    switch (m_kind) {
    case 1: os << ','; number(os, m_separation); break;
    case 2: os << ','; number(os, m_interval); break;
    case 3: os << ','; number(os, m_biasDegrees); break;
    case 4: os << ',' << (m_flag ? commandMsg_t::tokenYES : commandMsg_t::tokenNO); break;
    default: break;
    }
}

void jrtkWriter_t::setRefPosition(double latitude, double longitude, double height)
{
    set(1, 9);
    m_latitude = latitude;
    m_longitude = longitude;
    m_height = height;
}

void jrtkWriter_t::queryBearing()
{
    set(18, 5);
    m_text = tokenBEARING;
}

void jrtkWriter_t::queryDistances()
{
    set(18, 5);
    m_text = tokenNEU;
}

void jrtkWriter_t::writeContents(std::ostream& os) const
{
    if (!(m_present & 1))
        return;
    os << ',' << m_number;
    if ((m_number == 5 || m_number == 28) && (m_present & 2)) {
        os << ',' << m_value;
    } else if (m_number == 18 && (m_present & 4)) {
        os << ',' << m_text;
    } else if (m_number == 1) {
        if (m_present & 16) {
            os << ",P";
        } else if (m_present & 8) {
            os.precision(8);
            os << ',';
            number(os, radiansToDegrees(m_latitude));
            os << ',';
            number(os, radiansToDegrees(m_longitude));
            os.precision(3);
            os << ',';
            number(os, m_height);
        }
    }
}

} // namespace hemisphere
