/*
 * Reads typed values out of the text fields of received messages. The getters pick fields by index
 * and return false when a field is missing or lacks the expected form. Angles arrive as degrees,
 * minutes and seconds and leave in radians; the Bluetooth getters match a fixed prefix and hand
 * back the text behind it.
 */
#include "misket/messages.h"

namespace misket {

// Parses only the part before the percent sign, so "45%" gives 45; without a sign the whole field
// is parsed.
bool msg_txrx_info_a_t::get_percent(unsigned index, float& v) const
{
    const field_t* f = fieldAt(index);
    if (!f)
        return false;
    const void* pct = std::memchr(f->text, '%', f->len);
    const unsigned n = pct ? static_cast<unsigned>(static_cast<const char*>(pct) - f->text) : f->len;
    return rxp::parse_number(f->text, n, v);
}

bool msg_self_survey_status_1a_t::dms(unsigned first, double& v) const
{
    double d, m, s;
    if (!get_field(first, d) || !get_field(first + 1, m) || !get_field(first + 2, s))
        return false;
    // Adding to the magnitude keeps -10, 30, 0 at -10.5 degrees rather than -9.5.
    const double r = (std::fabs(d) + m / 60.0 + s / 3600.0) * msg_t::D2R;
    v = d < 0 ? -r : r;
    return true;
}

// The sign stands on the degrees text, so minus zero degrees stays negative.
bool msg_ref_stn_pos_t::angle(unsigned first, double& v) const
{
    int d, m;
    double s;
    if (!get_field(first, d) || !get_field(first + 1, m) || !get_field(first + 2, s))
        return false;
    // Trimming works on a copy, so the message keeps its field as received.
    field_t deg = *fieldAt(first);
    deg.trimLeadingWhitespace();
    const bool negative = deg.len > 0 && deg.text[0] == '-';
    // An int cannot hold minus zero, so "-0", 30, 0 gives -0.5 degrees only through the text's
    // sign.
    const double mins = negative ? -m : m;
    const double secs = negative ? -s : s;
    v = (d + mins / 60.0 + secs / 3600.0) * msg_t::D2R;
    return true;
}

bool msg_btset_t::get_pin(std::string& pin) const
{
    const field_t* f = fieldAt(0);
    if (!f)
        return false;
    static const std::string no_pin = "No Pin", deleted = "PIN Deleted", auth = "BT AUTH # ";
    // Having no PIN is a valid answer: true with an empty string.
    if (f->startsWith(no_pin) || f->startsWith(deleted)) {
        pin.clear();
        return true;
    }
    if (!f->startsWith(auth))
        return false;
    pin.assign(f->text + auth.size(), f->len - auth.size());
    return true;
}

bool msg_btset_t::get_address(std::string& address) const
{
    const field_t* f = fieldAt(0);
    static const std::string prefix = "BT BDADDR ";
    if (!f || !f->startsWith(prefix))
        return false;
    address.assign(f->text + prefix.size(), f->len - prefix.size());
    return true;
}

bool msg_1pps_t::get_positive(bool& v) const
{
    const field_t* f = fieldAt(0);
    if (!f)
        return false;
    const std::string s = f->str();
    if (s == pol_positive)
        v = true;
    else if (s == pol_negative)
        v = false;
    else
        return false;
    return true;
}

} // namespace misket
