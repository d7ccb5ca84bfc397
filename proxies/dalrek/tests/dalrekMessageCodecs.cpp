// The codecs of every dalrek message for the family's tests: the library
// compiles its own but does not export them.

#include "vorn-message-dalrek/dalrekMessages.h"

namespace vorn_common_qt {
DALREK_ALL_MESSAGES(VORN_PROXY_CODEC)
} // namespace vorn_common_qt
