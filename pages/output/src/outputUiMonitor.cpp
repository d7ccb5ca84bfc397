/*
 * Shows an output device's raw messages in a view, with a dialog for the view's settings. The view
 * holds the settings in force: opening the dialog copies them in, accepting it copies them back
 * and asks the host to save. The host then passes its store and key prefix to the save and load
 * methods.
 */
#include "vorn-gui-output/outputUiMonitor.h"

#include "ui_outputUiMonitor.h"

#include "vorn-message-output/remoteOutputDevice.h"
#include "vorn-page-binding/proxyLifetime.h"
#include "vorn_common_qt_gui/dialogPage.h"
#include "vorn_common_qt_gui/rawMsgView.h"

#include <zqconfig/config.h>

#include <QDialogButtonBox>
#include <QPushButton>

namespace vorn_common_qt_gui {

namespace {
// The word the page adds to the host's key prefix.
const std::string monitorKeyWord = "monitor_";
} // namespace

struct outputUiMonitor_t::private_t {
    Ui_outputUiMonitor form;
    rawMsgViewConfigDialog_t* dialog = nullptr;
    dialogPage_t* dialogPage = nullptr;
};

outputUiMonitor_t::outputUiMonitor_t(vorn_common_qt::remoteOutputDevice_t* device)
    : QWidget(nullptr), d(new private_t)
{
    // setupUi creates the view and the button box, so it has to run before the lines that use
    // them.
    d->form.setupUi(this);
    d->form.rawMsgView->setDevice(device);
    d->dialog = new rawMsgViewConfigDialog_t(this);
    d->dialog->setObjectName(QStringLiteral("rawMsgViewConfigDialog"));
    d->dialogPage = new dialogPage_t(d->dialog);
    connect(d->dialog, &QDialog::accepted, this, &outputUiMonitor_t::applySettingsFromDialog);
    auto* settings = new QPushButton(QStringLiteral("Settings"), this);
    settings->setObjectName(QStringLiteral("settingsButton"));
    d->form.buttonBox->addButton(settings, QDialogButtonBox::ActionRole);
    connect(settings, &QPushButton::clicked, this, &outputUiMonitor_t::showSettingsDialog);
    // No device GUI hosts the output pages: the page ties itself and its
    // dialog to its proxy.
    closeWithProxy(this, device);
}

// Runs before the QWidget destructor deletes the page's children; dialogPage is reached through d
// and so goes first.
outputUiMonitor_t::~outputUiMonitor_t()
{
    delete d->dialogPage;
    delete d;
}

void outputUiMonitor_t::showSettingsDialog()
{
    // Filled on each opening, so an edit cancelled earlier does not come back.
    d->dialog->configWidget()->setConfig(d->form.rawMsgView->config());
    d->dialogPage->show();
}

void outputUiMonitor_t::applySettingsFromDialog()
{
    const rawMsgViewConfig_t config = d->dialog->configWidget()->getConfig();
    // The view is changed before the signal, so a host that saves straight from its slot reads the
    // new settings.
    d->form.rawMsgView->setConfig(config);
    emit saveUiSettingsNeeded();
}

// With the prefix "port_3_" the keys start with "port_3_monitor_", which keeps pages on different
// ports apart in one store. A null store is ignored.
void outputUiMonitor_t::saveUiSettings(zqconfig::config_t* config, const std::string& prefix) const
{
    if (config)
        d->form.rawMsgView->config().setConfig(config, prefix + monitorKeyWord);
}

void outputUiMonitor_t::loadUiSettings(zqconfig::config_t* config, const std::string& prefix)
{
    if (!config)
        return;
    // Keys the store lacks keep the view's current values.
    rawMsgViewConfig_t view = d->form.rawMsgView->config();
    view.loadConfig(config, prefix + monitorKeyWord);
    d->form.rawMsgView->setConfig(view);
}

// Emits no save request, and neither does loading; only an accepted dialog does.
void outputUiMonitor_t::useDefaultUiSettings() { d->form.rawMsgView->setConfig(rawMsgViewConfig_t()); }

} // namespace vorn_common_qt_gui
