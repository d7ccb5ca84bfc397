#ifndef DALREK_SECRETS_H
#define DALREK_SECRETS_H

// The receiver reports some credentials in clear (NTRIP password, web-user
// passwords, Bluetooth PIN); text written where others may read it (the
// raw log) has them replaced by rxp::mask_text.

#include "rxp/secrets.h"

namespace dalrek {

// The fields of the replies that carry a credential (the family has no
// WiFi).
inline constexpr rxp::secret_field_t secret_fields[] = {rxp::web_user_password, rxp::bluetooth_pin,
                                                        rxp::ntrip_password};

} // namespace dalrek

#endif
