/*
 * Declares a page widget whose state sits behind an opaque pointer, so includers need only the
 * proxy's forward declaration, while the family macro gives each library build its own class name.
 */
#ifndef VORN_GUI_PX_PXUINAVIGATIONMODE_H
#define VORN_GUI_PX_PXUINAVIGATIONMODE_H

#include "vorn-gui-pannix/pxPageNames.h"

#include <QWidget>

namespace vorn_common_qt {
class PXQ_PROXY;
}

namespace vorn_common_qt_gui {

// The constellations the solution uses and the dynamic preset.
class Q_DECL_EXPORT PXQ_N(UiNavigationMode_t) : public QWidget {
    Q_OBJECT
public:
    explicit PXQ_N(UiNavigationMode_t)(vorn_common_qt::PXQ_PROXY* proxy);
    ~PXQ_N(UiNavigationMode_t)() override;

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
