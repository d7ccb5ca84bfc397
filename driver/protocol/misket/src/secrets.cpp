/*
 * Masks this family's secret fields in the caller's bytes, in place.
 */
#include "misket/secrets.h"

void misket::mask_secrets(std::string& bytes) { rxp::mask_secret_fields(bytes, secret_fields); }
