#include "pannix/secrets.h"

namespace PNX_NS {

namespace {

// This family has no NTRIP client: its secrets are the web users', the
// WiFi passkey and the Bluetooth PIN.
const rxp::secret_field_t secret_fields[] = {
    {"[WEBUSERS]", 1, ""},
    {"[WIFIPASSKEY]", 1, ""},
    {"[BTSET]", 0, "BT AUTH # "},
};

} // namespace

void mask_secrets(std::string& bytes) { rxp::mask_secret_fields(bytes, secret_fields); }

} // namespace PNX_NS
