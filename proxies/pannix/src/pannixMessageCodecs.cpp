// The encode and decode walks of every pannix (torvel) message, compiled
// once here for the whole library (the other sources are built with the
// messages header's extern declarations).

#include "vorn-message-pannix/pannixMessages.h"

namespace vorn_common_qt {
#define PXQ_CODEC(stem) VORN_PROXY_CODEC(PXQ_N(stem))
PANNIX_ALL_MESSAGES(PXQ_CODEC)
#undef PXQ_CODEC
} // namespace vorn_common_qt
