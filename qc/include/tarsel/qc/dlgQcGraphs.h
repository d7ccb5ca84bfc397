#pragma once
// One quality-control graph of a device at a time, chosen from a list and
// updated once a second; the graphs come from the device's GUI.

#include "tarsel/qc/qcDeviceDialog.h"

namespace vorn_common_qt_gui {
class qcGraphsView_t;
}

namespace tarsel {
namespace qc {

class dlgQcGraphs_t : public qcDeviceDialog_t
{
    Q_OBJECT
public:
    static constexpr int updateInterval = 1000;

    dlgQcGraphs_t(tarsel::context_t *context, QWidget *parent);
    ~dlgQcGraphs_t() override;

    void saveSettings(zqconfig::config_t &config, int index) override;
    void loadSettings(zqconfig::config_t &config, int index) override;

    bool updating() const;
    vorn_common_qt_gui::qcGraphsView_t *graphsView() const;

public slots:
    void handleGraphsViewDestroyed();
    void updateActiveGraph();
    void selectGraph(int index);
    void showInfo();
    void toggleUpdate();

protected:
    // Redraws the active graph when it took a sample since the last redraw.
    void refreshView() override;

private:
    // The update timer: the active graph takes its sample every time, seen
    // or not, and redraws through the clock gate.
    void sampleActiveGraph();
    bool checkGraphsView();
    void updateInfoButton();
    void startUpdate();
    void stopUpdate();
    struct private_t;
    private_t *d;
};

} // namespace qc
} // namespace tarsel
