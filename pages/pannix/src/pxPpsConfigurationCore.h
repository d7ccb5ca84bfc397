#ifndef VORN_GUI_PX_PXPPSCONFIGURATIONCORE_H
#define VORN_GUI_PX_PXPPSCONFIGURATIONCORE_H

// The 1PPS page of the compact receivers: the shared 1PPS page with only
// the polarity shown. The timing values are seeded from the receiver and
// go back with every Apply, checked like any other, but their group
// ("groupBox") stays hidden and disabled.

#include "vorn-page-binding/ppsConfigurationCore.h"

#include <QGroupBox>

namespace vorn_common_qt_gui {

template <typename Family, typename Form>
class pxPpsConfigurationCore_t : public ppsConfigurationCore_t<Family, Form> {
public:
    pxPpsConfigurationCore_t(QWidget* page, typename Family::device_t* proxy)
        : ppsConfigurationCore_t<Family, Form>(page, proxy)
    {
        auto* timing = page->findChild<QGroupBox*>(QStringLiteral("groupBox"));
        timing->setEnabled(false);
        timing->hide();
    }
};

} // namespace vorn_common_qt_gui

#endif
