#ifndef DALREK_SECRETS_H
#define DALREK_SECRETS_H

// The receiver reports some credentials in clear (NTRIP password, web-user
// passwords, Bluetooth PIN); text written where others may read it (the
// raw log) has them replaced by rxp::mask_text.

#include "rxp/secrets.h"

namespace dalrek {

// The frames that carry a credential: the maker's one table (the Wi-Fi
// frames too, though the family has no Wi-Fi).
using rxp::secret_fields;

} // namespace dalrek

#endif
