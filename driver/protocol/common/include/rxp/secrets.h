#ifndef RXP_SECRETS_H
#define RXP_SECRETS_H

// Masking of the credentials in clear text frames, in text written where
// others may read it (the raw log). One table, secret_fields, lists every
// frame of the maker's receivers that can carry a credential; every
// family's raw log masks them all with mask_secret_fields, whether or not
// its own receivers send that frame (a receiver of another family on the
// port, an echo, firmware that reports more than it used to).

#include "rxp/secret_mask.h"

#include <cstddef>
#include <string>

namespace rxp {

// The frames that carry a credential, in each form a receiver reports them
// and each form the command builders write them (a receiver may answer a
// query in the command's own form, or echo the command).
inline constexpr secret_field_t web_user_password{"[WEBUSERS]", 1, ""};
// ADD, UPDATE or REMOVE, the user name, the password, the level.
inline constexpr secret_field_t web_user_command_password{"[WEBUSERS]", 2, "", "ADD|UPDATE|REMOVE"};
inline constexpr secret_field_t wifi_passkey{"[WIFIPASSKEY]", 1, ""};
inline constexpr secret_field_t bluetooth_pin{"[BTSET]", 0, "BT AUTH # "};
// SETPIN and the PIN.
inline constexpr secret_field_t bluetooth_set_pin{"[BTSET]", 1, "", "SETPIN"};
inline constexpr secret_field_t ntrip_password{"[NTRIPCONFIG]", 4, ""};
// The Wi-Fi client's commands (an action, the network, its passkey) carry
// the network's passkey; its other lines (status, scan results) carry none.
inline constexpr secret_field_t wifi_client_passkey{"[WIFICLIENT]", 2, "",
                                                    "CONNECT|ADD|SCAN|DISCONNECT|REMOVE|REMOVEALL|LIST"};

// Every frame of the maker's receivers that can carry a credential: what
// each family's raw log masks. A frame that matches several is masked by
// each.
inline constexpr secret_field_t secret_fields[] = {web_user_password, web_user_command_password, wifi_passkey,
                                                   bluetooth_pin,     bluetooth_set_pin,         ntrip_password,
                                                   wifi_client_passkey};

// Replaces, in every text frame of `bytes` that carries one of the listed
// secrets, the secret with mask_text (secret_mask.h: the forms, and a frame
// cut into or left open, masked up to its end). Other bytes (binary frames,
// NMEA) stay as they are.
template <std::size_t N>
void mask_secret_fields(std::string& bytes, const secret_field_t (&fields)[N])
{
    secret_mask_t(fields).mask(bytes, false);
}

} // namespace rxp

#endif
