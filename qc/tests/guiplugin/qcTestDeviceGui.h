#pragma once
// The device GUI of the quality-control tests: a graph set of four sources
// and a quality-control graphs view of two graphs, the second with an
// information page. Each graph counts its updates in its "updates" property.

#include <vorn_common_qt_gui/tarselDeviceGui.h>

#include <QObject>

namespace qcTest {

class qcTestDeviceGui_t : public vorn_common_qt_gui::tarselDeviceGui_t
{
    Q_OBJECT

public:
    explicit qcTestDeviceGui_t(QObject *parent) : vorn_common_qt_gui::tarselDeviceGui_t(parent) {}

protected:
    void initUi() override {}
    vorn_common_qt_gui::deviceGraphSet_t *createGraphSet() override;
    vorn_common_qt_gui::qcGraphsView_t *createQcGraphsView() override;
};

class qcTestDeviceGuiFactory_t : public QObject, public vorn_common_qt_gui::tarselDeviceGuiFactory_t
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID tarselDeviceGuiFactory_iid)
    Q_INTERFACES(vorn_common_qt_gui::tarselDeviceGuiFactory_t)

public:
    vorn_common_qt_gui::tarselDeviceGui_t *createDeviceGui(QObject *parent) override;
};

} // namespace qcTest
