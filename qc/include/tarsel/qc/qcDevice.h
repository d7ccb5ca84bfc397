#pragma once
// The device window of the quality-control application: the framework's
// window with the quality-control pages, a quality panel dock, a signal
// status dock, taking fixes, a man-overboard fix and extended data logging.

#include "tarsel/device.h"

class QAction;

namespace vorn_common_qt_gui {
class qcPanelBase_t;
}

namespace tarsel {
namespace qc {

class signalStatusWidget_t;

class qcDevice_t : public tarsel::device_t
{
    Q_OBJECT
public:
    qcDevice_t(tarsel::context_t *context, QString type, QObject *parent);
    ~qcDevice_t() override;

    void saveSettings(zqconfig::config_t &config) override;
    void loadSettings(zqconfig::config_t &config) override;
    void useDefaults() override;
    tarsel::dlgLogData_t *dlgLogData() override;

    // The docks' widgets and the man-overboard action; null when absent.
    vorn_common_qt_gui::qcPanelBase_t *qcQualityPanel() const;
    signalStatusWidget_t *signalStatusWidget() const;
    QAction *manOverboardAction() const;
    // Gives the window its man-overboard action (before initialize()).
    void setManOverboardAction(QAction *action);

signals:
    void newFix(unsigned int portId, double time, double lat, double lon, double height,
                const QString &description = QString());

public slots:
    void enableMenu(bool enable) override;
    void ageData() override;
    void ageQcQualityPanel();
    void ageSignalStatusWidget();
    void manOverboard();
    void handleLogCfgUpdated(vorn_common_qt::logChannelType_t channel, const vorn_common_qt::logCfg_t *cfg) override;
    void handleQcQualityPanelDestroyed();
    void handleSignalStatusWidgetDestroyed();

protected:
    void createLogDataDialog() override;
    void makeDialogs() override;
    void makeActions() override;
    void makeConnections() override;
    void buildMenus() override;
    void buildToolBar() override;
    void makeDockWidget() override;
    vorn_common_qt_gui::tarselDeviceGui_t *createDefaultDeviceGui() override;

private:
    void makeQualityPanelDock();
    void makeSignalStatusDock();
    struct private_t;
    private_t *d;
};

} // namespace qc
} // namespace tarsel
