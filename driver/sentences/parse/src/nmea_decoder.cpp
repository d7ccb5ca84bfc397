/*
 * Derives a rate of turn from successive headings for the decoders that call generateRot. Each
 * rate is the heading difference from the reference divided by the elapsed time, and
 * setGeneratesRot sets how many are averaged, 0 for none. The history belongs to one decoder
 * object, so HDT and THS headings do not mix.
 */
#include "nmea_parse/nmea_decoder.h"

#include "nmea_parse/nmea_parser.h"
#include "record_helper.h"

#include <vorn/data_nav.h>
#include <zqcommon/math.h>

#include <limits>

namespace vorn {

namespace {
constexpr double noHeading = std::numeric_limits<double>::max();
}

nmeaMsgDecoder_t::nmeaMsgDecoder_t(nmeaMsgType_t type)
    : m_type(type)
    , m_lastHeading(noHeading)
{
}

nmeaMsgDecoder_t::~nmeaMsgDecoder_t() = default;

void nmeaMsgDecoder_t::setGeneratesRot(unsigned n)
{
    if (n == m_rotSampleCount)
        return;
    m_rotSampleCount = n;
    m_lastHeading = noHeading;
    m_headingDiffs.clear();
}

void nmeaMsgDecoder_t::generateRot(double heading, nmeaParser_t& parser, msg_list_t& out)
{
    if (m_rotSampleCount == 0)
        return;
    const double now = parser.timestamp();
    // The first heading, and the first after the time stamp was set back
    // (cleared and started again earlier), only become the reference.
    if (m_lastHeading == noHeading || now < m_lastHeadingTime) {
        m_lastHeading = heading;
        m_lastHeadingTime = now;
        return;
    }
    const double elapsed = now - m_lastHeadingTime;
    // A further heading at the same time is skipped, which avoids dividing by zero and keeps the
    // reference.
    if (!(elapsed > 0.0))
        return;
    double rate = zqcommon::math::angleDiff(heading, m_lastHeading) / elapsed;
    m_lastHeading = heading;
    m_lastHeadingTime = now;

    // The + 1 counts the rate just computed. With a count of 3 the fourth heading gives the first
    // record; with 1 every rate goes out directly.
    const bool windowFull = m_headingDiffs.size() + 1 >= m_rotSampleCount;
    if (m_rotSampleCount > 1) {
        m_headingDiffs.push_back(rate);
        if (m_headingDiffs.size() > m_rotSampleCount)
            m_headingDiffs.pop_front();
        double sum = 0.0;
        for (double r : m_headingDiffs)
            sum += r;
        rate = sum / static_cast<double>(m_headingDiffs.size());
    }
    if (windowFull)
        nmea_detail::emit<data_rot_t>(parser, out, [&](data_rot_t& r) { r.rate = static_cast<float>(rate); });
}

} // namespace vorn
