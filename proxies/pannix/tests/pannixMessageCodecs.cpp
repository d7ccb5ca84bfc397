// The codecs of every pannix (torvel) message for the family's tests: the
// library compiles its own but does not export them.

#include "vorn-message-pannix/pannixMessages.h"

namespace vorn_common_qt {
#define PXQ_CODEC(stem) VORN_PROXY_CODEC(PXQ_N(stem))
PANNIX_ALL_MESSAGES(PXQ_CODEC)
#undef PXQ_CODEC
} // namespace vorn_common_qt
