#ifndef DEVENGINE_PROFILE_REPLIES_H
#define DEVENGINE_PROFILE_REPLIES_H

// The receiver's replies about its settings profiles, shared by the
// families: one stored profile of a listing, and the profile in use.

#include <ctime>
#include <memory>
#include <string>

namespace devengine {

// One PROFILE reply (name and modification time, local time without
// daylight saving) as the family's list message; null when a field is
// missing.
template <class ListMsg, class View>
std::unique_ptr<ListMsg> profile_list_entry(const View& v)
{
    std::string name;
    int year, month, day, hour, minute, second;
    if (!v.get_name(name) || !v.get_year(year) || !v.get_month(month) || !v.get_day(day) || !v.get_hour(hour)
        || !v.get_minute(minute) || !v.get_second(second))
        return nullptr;
    std::tm tm{};
    tm.tm_year = year - 1900, tm.tm_mon = month - 1, tm.tm_mday = day;
    tm.tm_hour = hour, tm.tm_min = minute, tm.tm_sec = second, tm.tm_isdst = 0;
    auto msg = std::make_unique<ListMsg>();
    msg->name = name;
    msg->time = static_cast<unsigned>(std::mktime(&tm));
    return msg;
}

// A USEPROFILE reply. A receiver on no named profile (`none_word`) is
// switched to "DEFAULT" (`use_default`), and its name is reported empty;
// `requery` (a profile switch the application asked for) has every query
// row asked again. The report decides the user's switches (the device's
// `profile_reported`). True when a named profile is in use (its row
// answered).
template <class ProfileMsg, class View, class Dev, class List, class UseDefault>
bool profile_in_use(Dev& d, const View& v, const std::string& none_word, bool& requery, std::string& name_out,
                    List& out, UseDefault use_default)
{
    auto msg = std::make_unique<ProfileMsg>();
    if (!v.get_name(msg->name))
        return false;
    d.profile_reported();
    if (msg->name == none_word) {
        msg->name.clear();
        use_default();
    }
    msg->cmd = ProfileMsg::use;
    name_out = msg->name;
    out.push_back(msg.release());
    if (requery) {
        requery = false;
        d.query(out);
    }
    return !name_out.empty();
}

} // namespace devengine

#endif
