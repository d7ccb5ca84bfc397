#include "vorn-gui-hemisphere/hemisphereUiRestart.h"

#include "ui_hemisphereUiRestart.h"

#include "vorn-message-hemisphere/remoteBramlet.h"

#include <QPushButton>

namespace vorn_common_qt_gui {

struct hemisphereUiRestart_t::private_t {
    vorn_common_qt::remoteBramlet_t* proxy = nullptr;
    Ui_hemisphereUiRestart form;
};

hemisphereUiRestart_t::hemisphereUiRestart_t(vorn_common_qt::remoteBramlet_t* proxy)
    : QWidget(nullptr), d(new private_t)
{
    d->proxy = proxy;
    d->form.setupUi(this);
    // The combo's rows are the reset types in order: plain, all (almanac
    // included), all with a reboot.
    connect(d->form.resetButton, &QPushButton::clicked, this, [this] {
        const int mode = d->form.resetModeCombo->currentIndex();
        if (mode < 0 || mode > int(vorn_common_qt::hemisphereResetBoot))
            return;
        d->proxy->resetReceiver(vorn_common_qt::hemisphereResetType_t(mode));
    });
    connect(d->form.restartButton, &QPushButton::clicked, this, [this] {
        if (d->form.omniCombo->currentIndex() == 1)
            d->proxy->omniRestart();
        else
            d->proxy->eclipseRestart();
    });
}

hemisphereUiRestart_t::~hemisphereUiRestart_t() { delete d; }

} // namespace vorn_common_qt_gui
