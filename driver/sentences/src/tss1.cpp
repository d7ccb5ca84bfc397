#include "vorn-decode/tss1.h"

#include "vorn-decode/text.h"

#include <cmath>
#include <cstdio>

namespace vorn {

const double tss1Msg_t::rollPitchScale = 0.00017453292519943296;
const double tss1Msg_t::heaveScale = 0.01;
const double tss1Msg_t::hAccelScale = 0.0383;
const double tss1Msg_t::vAccelScale = 0.000625;

namespace {

const char statusLetters[] = "UuGgHhFf";
constexpr std::uint32_t allValid = 0x3f;

// A sign character (' ' or '-') and four decimal digits, times scale.
bool readSigned(const char* p, double scale, double& out)
{
    if (p[0] != ' ' && p[0] != '-')
        return false;
    double value = 0.0;
    if (!decodeChars(p, 5, value))
        return false;
    out = value * scale;
    return true;
}

bool readHex(const char* p, unsigned length, unsigned long long& out)
{
    return decodeChars(p, length, out, 16);
}

// Rounded count of a signed field, when it fits in four digits.
bool signedCount(double value, double scale, long& count)
{
    const double counts = std::round(std::fabs(value / scale));
    if (!(counts <= 9999.0))
        return false;
    count = static_cast<long>(counts);
    return true;
}

} // namespace

tss1Msg_t::tss1Msg_t() = default;

tss1Msg_t::tss1Msg_t(const char* data, unsigned length)
{
    init(data, length);
}

void tss1Msg_t::init(const char* data, unsigned length)
{
    m_values.valid = 0;
    if (data == nullptr || length <= 24 || data[0] != ':')
        return;
    if (readSigned(data + 14, rollPitchScale, m_values.roll))
        m_values.valid |= validRoll;
    if (readSigned(data + 20, rollPitchScale, m_values.pitch))
        m_values.valid |= validPitch;
    if (readSigned(data + 8, heaveScale, m_values.heave))
        m_values.valid |= validHeave;
    unsigned long long counts = 0;
    if (readHex(data + 1, 2, counts)) {
        m_values.horizontalAccel = static_cast<double>(counts) * hAccelScale;
        m_values.valid |= validHorizontalAcceleration;
    }
    if (readHex(data + 3, 4, counts)) {
        long value = static_cast<long>(counts);
        if (value > 32767)
            value -= 65536;
        m_values.verticalAccel = static_cast<double>(value) * vAccelScale;
        m_values.valid |= validVerticalAcceleration;
    }
    for (int i = 0; i < 8; ++i) {
        if (data[13] == statusLetters[i]) {
            m_status = static_cast<status_t>(i);
            m_values.valid |= validStatus;
            break;
        }
    }
}

namespace {
bool getIf(std::uint32_t valid, std::uint32_t bit, double value, double& out)
{
    if (!(valid & bit))
        return false;
    out = value;
    return true;
}
} // namespace

bool tss1Msg_t::getRoll(double& out) const { return getIf(m_values.valid, validRoll, m_values.roll, out); }
bool tss1Msg_t::getPitch(double& out) const { return getIf(m_values.valid, validPitch, m_values.pitch, out); }
bool tss1Msg_t::getHeave(double& out) const { return getIf(m_values.valid, validHeave, m_values.heave, out); }
bool tss1Msg_t::getHorizontalAcceleration(double& out) const { return getIf(m_values.valid, validHorizontalAcceleration, m_values.horizontalAccel, out); }
bool tss1Msg_t::getVerticalAcceleration(double& out) const { return getIf(m_values.valid, validVerticalAcceleration, m_values.verticalAccel, out); }

bool tss1Msg_t::getStatus(status_t& out) const
{
    if (!(m_values.valid & validStatus))
        return false;
    out = m_status;
    return true;
}

tss1MsgBuilder_t::tss1MsgBuilder_t() = default;

void tss1MsgBuilder_t::setRoll(double value) { m_values.roll = value; m_values.valid |= tss1Msg_t::validRoll; }
void tss1MsgBuilder_t::setPitch(double value) { m_values.pitch = value; m_values.valid |= tss1Msg_t::validPitch; }
void tss1MsgBuilder_t::setHeave(double value) { m_values.heave = value; m_values.valid |= tss1Msg_t::validHeave; }
void tss1MsgBuilder_t::setHorizontalAcceleration(double value) { m_values.horizontalAccel = value; m_values.valid |= tss1Msg_t::validHorizontalAcceleration; }
void tss1MsgBuilder_t::setVerticalAcceleration(double value) { m_values.verticalAccel = value; m_values.valid |= tss1Msg_t::validVerticalAcceleration; }
void tss1MsgBuilder_t::setStatus(tss1Msg_t::status_t value) { m_status = value; m_values.valid |= tss1Msg_t::validStatus; }

std::string tss1MsgBuilder_t::build() const
{
    if (m_values.valid != allValid || static_cast<unsigned>(m_status) > 7)
        return std::string();
    // Every value must fit its fixed-width field, or the record would not be 27 bytes.
    const double hCounts = std::trunc(m_values.horizontalAccel / tss1Msg_t::hAccelScale);
    const double vCounts = std::trunc(m_values.verticalAccel / tss1Msg_t::vAccelScale);
    if (!(hCounts >= 0.0 && hCounts <= 255.0) || !(vCounts >= -32768.0 && vCounts <= 32767.0))
        return std::string();
    long heave = 0, roll = 0, pitch = 0;
    if (!signedCount(m_values.heave, tss1Msg_t::heaveScale, heave) || !signedCount(m_values.roll, tss1Msg_t::rollPitchScale, roll)
        || !signedCount(m_values.pitch, tss1Msg_t::rollPitchScale, pitch))
        return std::string();
    long vertical = static_cast<long>(vCounts);
    if (vertical < 0)
        vertical += 65536;
    char record[28];
    const int written = std::snprintf(record, sizeof record, ":%02lX%04lX %c%04ld%c%c%04ld %c%04ld\r\n",
        static_cast<long>(hCounts), vertical, m_values.heave < 0.0 ? '-' : ' ', heave, statusLetters[m_status],
        m_values.roll < 0.0 ? '-' : ' ', roll, m_values.pitch < 0.0 ? '-' : ' ', pitch);
    if (written != 27)
        return std::string();
    return std::string(record, 27);
}

} // namespace vorn
