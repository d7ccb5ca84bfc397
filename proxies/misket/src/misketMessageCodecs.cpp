// The encode and decode walks of every misket message, compiled once here for
// the whole library (the other sources are built with the messages header's
// extern declarations).

#include "vorn-message-misket/misketMessages.h"

namespace vorn_common_qt {
MISKET_ALL_MESSAGES(VORN_PROXY_CODEC)
} // namespace vorn_common_qt
