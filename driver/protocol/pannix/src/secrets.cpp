/*
 * Masks credentials in place, handing the shared field table to the engine.
 */
#include "pannix/secrets.h"

void PNX_NS::mask_secrets(std::string& bytes) { rxp::mask_secret_fields(bytes, secret_fields); }
