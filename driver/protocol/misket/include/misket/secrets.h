#ifndef MISKET_SECRETS_H
#define MISKET_SECRETS_H

// The receiver reports some credentials in clear (NTRIP password, web-user
// passwords, WiFi passkey, Bluetooth PIN). Text written where others may
// read it (the raw log) has them replaced by mask_text.

#include <string>

#include "rxp/secrets.h"

namespace misket {

using rxp::mask_text;

// The frames that carry a credential: the maker's one table.
using rxp::secret_fields;

// Replaces, in every text frame of `bytes` that carries one, the secret
// field with mask_text. Other bytes (binary frames, NMEA, partial lines)
// stay as they are.
void mask_secrets(std::string& bytes);

} // namespace misket

#endif
