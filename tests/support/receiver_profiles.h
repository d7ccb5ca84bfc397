#ifndef HOBRAK_TEST_RECEIVER_PROFILES_H
#define HOBRAK_TEST_RECEIVER_PROFILES_H

// The settings profiles a receiver of the maker keeps: the profile in use
// is always among them; "[PROFILE]SAVE" saves the one in use,
// "[PROFILE]SAVEAS,"NAME"" saves another, "[PROFILE]DELETE,"NAME"" deletes
// one, and "[PROFILE]LISTALL" is answered with one PROFILE frame per
// profile: its name, a reserved 0 and the time it was saved (year, month,
// day, hour, minute, second).

#include <ctime>
#include <map>
#include <string>
#include <vector>

namespace hobrak_test {

class receiver_profiles_t {
public:
    // A profile name without its quotation marks.
    static std::string unquoted(const std::string& name)
    {
        if (name.size() >= 2 && name.front() == '"' && name.back() == '"')
            return name.substr(1, name.size() - 2);
        return name;
    }
    // The profile in use (the USEPROFILE body, quoted or not).
    void use(const std::string& name)
    {
        in_use_ = unquoted(name);
        if (!in_use_.empty() && !saved_.count(in_use_))
            saved_[in_use_] = now();
    }
    bool has(const std::string& name) const { return saved_.count(name) != 0; }
    std::size_t size() const { return saved_.size(); }

    // A PROFILE command's body: true when it is one of the operations kept
    // here, with the answer's bodies (one per frame; none for LISTALL of
    // no profile) and whether it is acknowledged with OK.
    bool command(const std::string& body, std::vector<std::string>& listing, bool& acknowledged)
    {
        listing.clear();
        acknowledged = true;
        const std::size_t comma = body.find(',');
        const std::string op = body.substr(0, comma);
        const std::string name = comma == std::string::npos ? std::string() : unquoted(body.substr(comma + 1));
        if (op == "SAVE" && comma == std::string::npos) {
            if (!in_use_.empty())
                saved_[in_use_] = now();
            return true;
        }
        if (op == "SAVEAS" && !name.empty()) {
            saved_[name] = now();
            return true;
        }
        if (op == "DELETE" && !name.empty()) {
            saved_.erase(name);
            return true;
        }
        if (op == "LISTALL" && comma == std::string::npos) {
            acknowledged = false;
            for (const auto& [n, t] : saved_)
                listing.push_back(n + ",0," + stamp(t));
            return true;
        }
        return false;
    }

private:
    static std::time_t now() { return std::time(nullptr); }
    static std::string stamp(std::time_t t)
    {
        std::tm tm{};
        gmtime_r(&t, &tm);
        return std::to_string(tm.tm_year + 1900) + "," + std::to_string(tm.tm_mon + 1) + ","
               + std::to_string(tm.tm_mday) + "," + std::to_string(tm.tm_hour) + "," + std::to_string(tm.tm_min)
               + "," + std::to_string(tm.tm_sec);
    }

    std::string in_use_;
    std::map<std::string, std::time_t> saved_;
};

} // namespace hobrak_test

#endif
