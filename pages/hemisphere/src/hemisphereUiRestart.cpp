/*
 * Sends a reset or a restart to the receiver at the press of a button and tells the operator what
 * became of it. Both handlers work alike: they note the count of frames sent, call the proxy, and
 * let tellSent compare the count again to choose between the success text and the notice that
 * nothing went out.
 */
#include "vorn-gui-hemisphere/hemisphereUiRestart.h"

#include "ui_hemisphereUiRestart.h"

#include "vorn-common-qt/remoteController.h"
#include "vorn-message-hemisphere/remoteBramlet.h"
#include "vorn-page-binding/applyNotice.h"

#include <QPushButton>

namespace vorn_common_qt_gui {

namespace {

// The buttons change nothing on the page: a box says what went out, or
// that nothing could.
void tellSent(QWidget* page, unsigned long long framesBefore, const QString& title, const QString& text)
{
    // This works only if a frame is counted before the proxy call returns; one counted later would
    // be reported as not sent.
    if (vorn_common_qt::remoteController_t::framesSent() == framesBefore)
        showPageNotice(page, "restartSentBox", QWidget::tr("Nothing Sent"),
                       QWidget::tr("Nothing was sent: the receiver is not connected."));
    else
        showPageNotice(page, "restartSentBox", title, text);
}

} // namespace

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
        // The row is cast to the reset type, so an index of -1 or one past RESET_BOOT is dropped
        // before the cast.
        const int mode = d->form.resetModeCombo->currentIndex();
        if (mode < 0 || mode > int(hemisphere_family::RESET_BOOT))
            return;
        const auto frames = vorn_common_qt::remoteController_t::framesSent();
        d->proxy->resetReceiver(vorn_common_qt::hemisphereResetType_t(mode));
        tellSent(this, frames, tr("Reset Sent"),
                 tr("The reset \"%1\" was sent to the receiver.").arg(d->form.resetModeCombo->currentText()));
    });
    connect(d->form.restartButton, &QPushButton::clicked, this, [this] {
        const auto frames = vorn_common_qt::remoteController_t::framesSent();
        // Row 1 asks for the omni restart; every other index, -1 included, takes the eclipse
        // restart.
        const bool omni = d->form.omniCombo->currentIndex() == 1;
        if (omni)
            d->proxy->omniRestart();
        else
            d->proxy->eclipseRestart();
        tellSent(this, frames, tr("Restart Sent"),
                 tr("The restart%1 was sent to the receiver. It sends no data while it starts again; its pages "
                    "fill again once it answers.")
                     .arg(omni ? tr(" (omni)") : QString()));
    });
}

hemisphereUiRestart_t::~hemisphereUiRestart_t() { delete d; }

} // namespace vorn_common_qt_gui
