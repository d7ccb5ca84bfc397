#ifndef VORN_GUI_PX_PXUICORRECTIONSRECEIVER_H
#define VORN_GUI_PX_PXUICORRECTIONSRECEIVER_H

#include "vorn-gui-pannix/pxPageNames.h"

#include <QWidget>

namespace vorn_common_qt {
class PXQ_PROXY;
}

namespace vorn_common_qt_gui {

// The L-band correction receiver: correction selection and the satellite
// in use, the downlink status of each tracked satellite, and the
// correction-satellite almanac with its switch policy.
class Q_DECL_EXPORT PXQ_N(UiCorrectionsReceiver_t) : public QWidget {
    Q_OBJECT
public:
    explicit PXQ_N(UiCorrectionsReceiver_t)(vorn_common_qt::PXQ_PROXY* proxy);
    ~PXQ_N(UiCorrectionsReceiver_t)() override;

private slots:
    void submit();
    void reset();
    void query();

private:
    struct private_t;
    private_t* d;
};

} // namespace vorn_common_qt_gui

#endif
