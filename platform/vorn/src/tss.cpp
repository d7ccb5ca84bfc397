#include "vorn/data_marine.h"

#include "vorn/hex_digit.h"

#include <memory>

namespace vorn {

namespace {

bool hex_field(const char* p, int n, unsigned& v)
{
    v = 0;
    for (int i = 0; i < n; ++i) {
        int d = detail::hex_digit(p[i]);
        if (d < 0)
            return false;
        v = v * 16 + static_cast<unsigned>(d);
    }
    return true;
}

// sign (' ' or '-') and four decimal digits
bool signed_field(const char* p, int& v)
{
    if (p[0] != ' ' && p[0] != '-')
        return false;
    v = 0;
    for (int i = 1; i < 5; ++i) {
        if (p[i] < '0' || p[i] > '9')
            return false;
        v = v * 10 + (p[i] - '0');
    }
    if (p[0] == '-')
        v = -v;
    return true;
}

} // namespace

bool decodeTss(const char* s, std::size_t len, double t, msg_list_t& out)
{
    if (!s || (len != 25 && len != 27) || s[0] != ':' || s[7] != ' ' || s[19] != ' ')
        return false;
    if (len == 27 && (s[25] != '\r' || s[26] != '\n'))
        return false;
    unsigned h = 0, v = 0;
    int heave = 0, roll = 0, pitch = 0;
    if (!hex_field(s + 1, 2, h) || !hex_field(s + 3, 4, v) || !signed_field(s + 8, heave)
        || !signed_field(s + 14, roll) || !signed_field(s + 20, pitch))
        return false;
    auto rec = std::make_unique<data_motion_t>();
    rec->set_time(t);
    rec->h_accel = h * 0.0383;
    rec->v_accel = static_cast<std::int16_t>(v) * 0.000625;
    rec->heave = heave * 0.01;
    rec->roll = roll * 0.00017453292519943296;
    rec->pitch = pitch * 0.00017453292519943296;
    rec->status = static_cast<std::uint8_t>(s[13]);
    out.push_back(rec.release());
    return true;
}

} // namespace vorn
