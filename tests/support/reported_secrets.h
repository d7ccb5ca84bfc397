#ifndef HOBRAK_TEST_REPORTED_SECRETS_H
#define HOBRAK_TEST_REPORTED_SECRETS_H

// The credentials the maker's receivers report, and the raw log files a
// test reads them back from.

#include <dirent.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace hobrak_test {

// A reply that carries a credential: frame name, body, the credential in it.
struct reported_secret_t {
    std::string name;
    std::string body;
    std::string secret;
};

// The credentials the maker's families report alike; a family's test lists
// those its receiver reports.
inline const reported_secret_t ntrip_password_report{
    "NTRIPCONFIG", "caster.example,2101,MP1,rover,ntripSecret77,ON,CLIENT,ETH,BASIC", "ntripSecret77"};
inline const reported_secret_t web_user_password_report{"WEBUSERS", "admin,webSecret42,ADMIN", "webSecret42"};
inline const reported_secret_t wifi_passkey_report{"WIFIPASSKEY", "WPA2,wifiPasskey99", "wifiPasskey99"};
inline const reported_secret_t bluetooth_pin_report{"BTSET", "BT AUTH # 864257", "864257"};
// The Wi-Fi client's connect command, as a receiver that echoes it reports it.
inline const reported_secret_t wifi_client_passkey_report{"WIFICLIENT", "CONNECT,\"home net\",\"wifiClientKey5\"",
                                                          "\"wifiClientKey5\""};
// The answer to a PIN query in the command's own form, as the emulator
// gives it.
inline const reported_secret_t bluetooth_set_pin_report{"BTSET", "SETPIN,\"864258\"", "\"864258\""};
// A web user's command, echoed (no user name: the mask may take it too).
inline const reported_secret_t web_user_command_report{"WEBUSERS", "UPDATE,\"\",\"webCmdSecret3\",TECH",
                                                       "\"webCmdSecret3\""};
// The other forms a receiver takes: names and words in any case, blanks
// around the fields.
inline const std::vector<reported_secret_t> credential_form_reports = {
    {"BTSET", " SETPIN,\"864259\"", "\"864259\""},
    {"btset", "setpin,\"864260\"", "\"864260\""},
    {"BTSET", "bt auth #  864261", "864261"},
    {"WebUsers", " update , \"\" , \"webCmdSecret4\" , TECH", "\"webCmdSecret4\""},
    {"WIFIPASSKEY", " WPA2 , wifiPasskey98", "wifiPasskey98"},
    {"ntripconfig", "h,2101,m,u, ntripSecret78 ,ON", "ntripSecret78"},
};
// Every frame of the maker's receivers that can carry a credential, in the
// forms a receiver reports it and the forms of the commands, and in the
// other forms a receiver takes.
inline const std::vector<reported_secret_t> maker_secret_reports = [] {
    std::vector<reported_secret_t> all = {ntrip_password_report,      web_user_password_report,
                                          wifi_passkey_report,        bluetooth_pin_report,
                                          wifi_client_passkey_report, bluetooth_set_pin_report,
                                          web_user_command_report};
    all.insert(all.end(), credential_form_reports.begin(), credential_form_reports.end());
    return all;
}();

// A credential frame that another frame cuts into inside its secret: the
// frame up to the cut, what cuts in (a whole line of its own), the frame's
// rest; the secret's two pieces; and the frame as a raw log holds it.
struct cut_into_secret_t {
    std::string head, cut_in, rest;
    std::vector<std::string> pieces;
    std::string logged;
};
inline const std::vector<cut_into_secret_t> cut_into_secrets = {
    {"[BTSET]SETPIN,\"Qx7p", "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n", "in93\"\r\n",
     {"Qx7p", "in93"}, "[BTSET]********\r\n"},
    {"[WEBUSERS]admin,Wz4k", "[VERSION]NAV,1.2.3\r\n", "ey81,ADMIN\r\n", {"Wz4k", "ey81"}, "[WEBUSERS]********\r\n"},
};

// Every file in dir, one after the other.
// The files of `dir`, sorted.
inline std::vector<std::string> log_file_names(const std::string& dir)
{
    std::vector<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.')
                names.push_back(e->d_name);
        closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

inline std::string raw_log_text(const std::string& dir)
{
    std::string text;
    for (const auto& n : log_file_names(dir)) {
        std::ifstream in(dir + "/" + n, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        text += s.str();
    }
    return text;
}

inline std::size_t occurrences(const std::string& text, const std::string& what)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

} // namespace hobrak_test

#endif
