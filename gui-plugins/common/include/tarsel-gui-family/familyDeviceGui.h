#ifndef GUI_PLUGINS_COMMON_FAMILYDEVICEGUI_H
#define GUI_PLUGINS_COMMON_FAMILYDEVICEGUI_H

// The device GUI of a receiver family: the family's receiver pages in the
// device window's menu, the quality panels, and the monitoring rate and
// DTM-warning flag kept per device in the application's settings file.
// Each page and the dialogs it opens end their work with the proxy they were
// made for (proxyLifetime.h). The window may bind a new proxy of its device
// (the receiver found again); the DTM-warning flag of the proxy bound
// before, or else the one last loaded, goes to each new proxy, so "Do not
// show again" holds.
//
// A family's plug-in derives its Q_OBJECT class from familyDeviceGui_t
// with a struct that gives:
//   proxy_t                        the family's proxy;
//   monitorRateKey, showDtmWarningKey   the settings keys, before the
//                                  device's prefix;
//   menuEntries()                  the menu, a list of pageMenuEntry_t in
//                                  order (an empty title is a separator).

#include <devmsg/shared_setting_values.h>
#include <vorn-common-qt/remotePort.h>
#include <vorn-page-binding/proxyLifetime.h>
#include <vorn_common_qt_gui/qcGraphsView.h>
#include <vorn_common_qt_gui/qualityConfigWidgets.h>
#include <vorn_common_qt_gui/qualityWidgets.h>
#include <vorn_common_qt_gui/tarselDeviceGui.h>
#include <vorn_common_qt_gui/tarselPage.h>
#include <zqconfig/config.h>

#include <QMenu>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace vorn_common_qt_gui {

template <typename Proxy>
struct pageMenuEntry_t {
    const char* title;
    std::function<QWidget*(Proxy*)> make;
};

// A page of the menu, made on the proxy alone.
template <typename Page, typename Proxy>
QWidget* makeMenuPage(Proxy* proxy)
{
    return new Page(proxy);
}

template <typename Family>
class familyDeviceGui_t : public tarselDeviceGui_t {
public:
    using proxy_t = typename Family::proxy_t;

    explicit familyDeviceGui_t(QObject* parent) : tarselDeviceGui_t(parent) {}

    void setDevice(vorn_common_qt::remoteDevice_t* device) override
    {
        if (auto* old = familyProxy())
            showDtmWarning_ = old->showDtmWarning();
        tarselDeviceGui_t::setDevice(device);
        if (auto* proxy = familyProxy(); proxy && showDtmWarning_)
            proxy->setShowDtmWarning(*showDtmWarning_);
    }

    void saveSettings(zqconfig::config_t& config) override
    {
        tarselDeviceGui_t::saveSettings(config);
        auto* proxy = familyProxy();
        if (!proxy)
            return;
        const int id = portId();
        if (proxy->monitorRateValid())
            config.set(outputKey(Family::monitorRateKey, id), proxy->monitorRate());
        showDtmWarning_ = proxy->showDtmWarning();
        config.set(outputKey(Family::showDtmWarningKey, id), *showDtmWarning_);
    }

    void loadSettings(zqconfig::config_t& config) override
    {
        tarselDeviceGui_t::loadSettings(config);
        auto* proxy = familyProxy();
        if (!proxy)
            return;
        const int id = portId();
        unsigned rate = 0;
        if (config.get(outputKey(Family::monitorRateKey, id), rate))
            proxy->setMonitorRate(rate);
        bool show = true;
        if (config.get(outputKey(Family::showDtmWarningKey, id), show)) {
            showDtmWarning_ = show;
            proxy->setShowDtmWarning(show);
        }
    }

    void useDefaults() override
    {
        auto* proxy = familyProxy();
        if (!proxy)
            return;
        proxy->setMonitorRate(devmsg::monitor_rates<proxy_t>::default_rate);
        showDtmWarning_ = true;
        proxy->setShowDtmWarning(true);
    }

    qcPanelBase_t* createQcPanel() override { return new qcQualityPanel_t; }
    qcConfigWidgetBase_t* createQcConfigWidget() override { return new qcSettingsWidget_t; }
    qcGraphsView_t* createQcGraphsView() override { return new stdQcGraphsView_t(qcGraphsView_t::defaultDuration); }

protected:
    // A later call rebuilds the whole menu: the old actions and pages go
    // first. Without a proxy of the family there are no pages to build.
    void initUi() override
    {
        auto* proxy = qobject_cast<proxy_t*>(device());
        menu()->clear();
        pageGroup()->closeAll();
        if (!proxy)
            return;
        for (const pageMenuEntry_t<proxy_t>& e : Family::menuEntries()) {
            if (!*e.title) {
                menu()->addSeparator();
                continue;
            }
            QWidget* widget = e.make(proxy);
            // the page and its dialogs end their work with this proxy
            closeWithProxy(widget, proxy);
            auto* page = new tarselPage_t(QString::fromLatin1(e.title), widget, nullptr);
            menu()->addAction(pageGroup()->addPage(page));
        }
        addQualityDisplayWidget(new qualityPanel_t);
    }

private:
    // The device as the family's proxy with a port, else null.
    proxy_t* familyProxy() const
    {
        auto* proxy = qobject_cast<proxy_t*>(device());
        return proxy && proxy->port() ? proxy : nullptr;
    }

    // The flag last seen on a proxy or loaded; none before either.
    std::optional<bool> showDtmWarning_;
};

} // namespace vorn_common_qt_gui

#endif
