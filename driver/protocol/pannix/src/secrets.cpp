#include "pannix/secrets.h"

// This family has no NTRIP client: its secrets are those of the misket line.
void PNX_NS::mask_secrets(std::string& bytes) { rxp::mask_secret_fields(bytes, rxp::misket_line_secret_fields); }
