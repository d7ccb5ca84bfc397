#include "misket/secrets.h"

#include "rxp/secrets.h"

namespace misket {

namespace {

using rxp::secret_field_t;

const secret_field_t secret_fields[] = {
    {"[NTRIPCONFIG]", 4, ""},
    {"[WEBUSERS]", 1, ""},
    {"[WIFIPASSKEY]", 1, ""},
    {"[BTSET]", 0, "BT AUTH # "},
};

} // namespace

void mask_secrets(std::string& bytes) { rxp::mask_secret_fields(bytes, secret_fields); }

} // namespace misket
