#pragma once
// A column of strip charts of one device's data below a common time ruler;
// the user picks the quantities from the graph sources of the device's GUI.

#include "tarsel/qc/qcDeviceDialog.h"

#include "vorn_common_qt_gui/deviceGraphSet.h"

namespace vorn_common_qt_gui {
class graph_t;
}

namespace tarsel {
namespace qc {

class dlgGraphs_t : public qcDeviceDialog_t
{
    Q_OBJECT
public:
    static constexpr int resizeDelay = 500;

    dlgGraphs_t(tarsel::context_t *context, QWidget *parent);
    ~dlgGraphs_t() override;

    void saveSettings(zqconfig::config_t &config, int index) override;
    void loadSettings(zqconfig::config_t &config, int index) override;
    void useDefaults() override;

    const vorn_common_qt_gui::deviceGraphSettings_t &configSettings() const;
    QList<vorn_common_qt_gui::graph_t *> graphWidgets() const;
    vorn_common_qt_gui::deviceGraphSet_t *graphSet() const;

public slots:
    void showConfigSettings();
    void getNewConfigSettings();
    void setConfigSettings(const vorn_common_qt_gui::deviceGraphSettings_t &settings);
    void initializeGraphIds();
    void handleGraphSetDestroyed();
    void handleClockTimeout() override;
    void clear();
    void updateResize();

protected:
    void resizeEvent(QResizeEvent *event) override;
    // Every tick is sampled, seen or not; the graphs redraw through the
    // clock gate.
    void recordTick() override;
    void refreshView() override;

private:
    bool checkGraphSet();
    struct private_t;
    private_t *d;
};

} // namespace qc
} // namespace tarsel
