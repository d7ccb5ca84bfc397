#ifndef PANNIX_SECRETS_H
#define PANNIX_SECRETS_H

// The receiver reports some credentials in clear (web-user passwords, the
// WiFi passkey, the Bluetooth PIN); text written where others may read it
// (the raw log) has them replaced by mask_text.

#include <string>

#include "pannix/variant.h"
#include "rxp/secrets.h"

namespace PNX_NS {

using rxp::mask_text;

// The frames that carry a credential: the maker's one table (an NTRIP
// configuration too, though the family has no NTRIP client).
using rxp::secret_fields;

// Replaces, in every text frame of `bytes` that carries one, the secret
// field with mask_text. Other bytes stay as they are.
void mask_secrets(std::string& bytes);

} // namespace PNX_NS

#endif
