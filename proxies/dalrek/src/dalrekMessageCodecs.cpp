// The encode and decode walks of every dalrek message, compiled once here for
// the whole library (the other sources are built with the messages header's
// extern declarations).

#include "vorn-message-dalrek/dalrekMessages.h"

namespace vorn_common_qt {
DALREK_ALL_MESSAGES(VORN_PROXY_CODEC)
} // namespace vorn_common_qt
