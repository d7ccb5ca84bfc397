// The family's protocol types under the names the maker's shared request
// handlers use, for the command and port requests.

#ifndef PANNIX_DRIVER_MAKER_COMMANDS_H
#define PANNIX_DRIVER_MAKER_COMMANDS_H

#include "family.h"

#include "devengine/maker_requests.h"

namespace family_requests {

DEVENGINE_MAKER_COMMANDS(fam)

} // namespace family_requests

#endif
