/*
 * Fills the device's menu and page group from the table of Hemisphere menu entries. The type is
 * fixed at construction, but the proxy is fetched from device() on each initUi run, so the pages
 * belong to the device present at that moment. Settings are handled by the base class alone.
 */
#include "vorn-gui-hemisphere/tarselHemisphereGui.h"

#include "hemispherePageMenu.h"

#include "vorn-message-hemisphere/remoteBramlet.h"

#include <vorn_common_qt_gui/qualityWidgets.h>
#include <vorn_common_qt_gui/tarselPage.h>

#include <QDebug>
#include <QMenu>

namespace vorn_common_qt_gui {

struct tarselHemisphereGui_t::private_t {
    vorn_common_qt::hemisphereType_t type;
};

tarselHemisphereGui_t::tarselHemisphereGui_t(vorn_common_qt::hemisphereType_t type, QObject* parent)
    : tarselDeviceGui_t(parent), d(new private_t{type})
{
}

tarselHemisphereGui_t::~tarselHemisphereGui_t()
{
    delete d;
}

void tarselHemisphereGui_t::saveSettings(zqconfig::config_t& config)
{
    tarselDeviceGui_t::saveSettings(config);
}

void tarselHemisphereGui_t::loadSettings(zqconfig::config_t& config)
{
    tarselDeviceGui_t::loadSettings(config);
}

// Each run starts from an empty menu and page group.
void tarselHemisphereGui_t::initUi()
{
    auto* proxy = qobject_cast<vorn_common_qt::remoteBramlet_t*>(device());
    // Clearing comes before the device check, so a run with an unsuitable device leaves no old
    // entries behind.
    menu()->clear();
    pageGroup()->closeAll();
    if (!proxy) {
        qWarning("tarselHemisphereGui: the device is not a Hemisphere receiver; no pages");
        return;
    }
    for (const hemispherePageEntry_t& e : hemisphereTarselMenu()) {
        // An entry without a factory stands for a separator. It has to be caught before e.make is
        // called below, since calling an empty factory is not possible.
        if (!e.make) {
            menu()->addSeparator();
            continue;
        }
        if (e.vectorOnly && d->type != vorn_common_qt::hemisphereTypeVector)
            continue;
        auto* page = new tarselPage_t(QString::fromLatin1(e.title) + QStringLiteral("..."), e.make(proxy), nullptr);
        menu()->addAction(pageGroup()->addPage(page));
    }
    addQualityDisplayWidget(new qualityPanel_t(nullptr));
}

} // namespace vorn_common_qt_gui
