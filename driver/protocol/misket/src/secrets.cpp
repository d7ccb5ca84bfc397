#include "misket/secrets.h"

namespace misket {

namespace {

const rxp::secret_field_t ntrip_password[] = {{"[NTRIPCONFIG]", 4, ""}};

} // namespace

void mask_secrets(std::string& bytes)
{
    rxp::mask_secret_fields(bytes, rxp::misket_line_secret_fields);
    rxp::mask_secret_fields(bytes, ntrip_password);
}

} // namespace misket
