#ifndef VORN_GUI_DALREK_DALREKPAGEFAMILY_H
#define VORN_GUI_DALREK_DALREKPAGEFAMILY_H

// The dalrek family as the page cores (vorn-page-binding/*Core.h) see it:
// the proxy, the message types the pages build and read, the enumeration
// values a page acts on, and the family's tables. Each page group keeps its
// own block.

#include "dalrekPageTables.h"

#include "vorn-message-dalrek/remoteDalrekDevice.h"

namespace vorn_common_qt_gui {

struct dalrekPageFamily_t {
    using device_t = vorn_common_qt::remoteDalrekDevice_t;
    using tables = dalrekPageTables_t;
};

} // namespace vorn_common_qt_gui

#endif
