/*
 * Parses two replies whose meaning lies in running text, not in separate fields, and instantiates
 * those parsers for family_t.
 */
#include "dalrek/messages.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace dalrek::views {

template <class F>
bool view_ntrip_stat<F>::get_rest(double& seconds, std::string& text) const
{
    std::string field;
    if (!this->get_field(1, field))
        return false;
    const std::size_t colon = field.find(':');
    if (colon == std::string::npos)
        return false;
    // "12345.5: Connected" gives 12345.5 and "Connected"; a first part that does not start with a
    // number fails.
    std::istringstream in(field.substr(0, colon));
    double s;
    if (!(in >> s))
        return false;
    std::size_t i = colon + 1;
    while (i < field.size() && std::isspace(static_cast<unsigned char>(field[i])))
        ++i;
    // Both results are written only after the checks, so a failed call changes neither.
    seconds = s;
    text = field.substr(i);
    return true;
}

namespace {
// The text from `skip` characters after the start of `key` up to the next '.'.
std::string set_after(const std::string& body, const std::string& key, std::size_t skip)
{
    const std::size_t at = body.find(key);
    if (at == std::string::npos)
        return std::string();
    const std::size_t from = at + skip;
    const std::size_t dot = body.find('.', from);
    if (dot == std::string::npos)
        return std::string();
    return body.substr(from, dot - from);
}
} // namespace

template <class F>
bool view_new_sf_alm_ready<F>::get_new_alm_ready(bool& ready) const
{
    std::string body(this->body() ? reinterpret_cast<const char*>(this->body()) : "", this->body_len());
    // Upper case throughout, so the phrases below match however the receiver capitalizes them.
    std::transform(body.begin(), body.end(), body.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (body.find("NEW STARFIRE ALMANAC READY") != std::string::npos) {
        // The skips, 8 for "READY - " and 9 for "IN-USE - ", make both texts start at "SET
        // NUMBER:", so only the numbers can differ. If one phrase is missing its text is empty and
        // the sets count as different; if both are, as equal.
        ready = set_after(body, "READY - SET NUMBER:", 8) != set_after(body, "IN-USE - SET NUMBER:", 9);
        return true;
    }
    if (body.find("NO OTA STARFIRE ALMANAC PENDING") != std::string::npos) {
        ready = false;
        return true;
    }
    return false;
}

// The member definitions are visible only in this source, so other sources depend on these
// instantiations to link.
template struct view_ntrip_stat<family_t>;
template struct view_new_sf_alm_ready<family_t>;

} // namespace dalrek::views
