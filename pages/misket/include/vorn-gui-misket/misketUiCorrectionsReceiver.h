#ifndef VORN_GUI_MISKET_MISKETUICORRECTIONSRECEIVER_H
#define VORN_GUI_MISKET_MISKETUICORRECTIONSRECEIVER_H

#include "vorn-message-misket/misketRecords.h"

#include <QTreeWidgetItem>
#include <QWidget>

namespace vorn_common_qt {
class remoteMisketDevice_t;
}

namespace vorn_common_qt_gui {

class errorText_t;

// The L-band correction receiver: correction selection and the satellite
// in use, the downlink status of each tracked satellite, and the
// correction-satellite almanac with its switch policy.
class misketUiCorrectionsReceiver_t : public QWidget {
    Q_OBJECT
public:
    explicit misketUiCorrectionsReceiver_t(vorn_common_qt::remoteMisketDevice_t* proxy);
    ~misketUiCorrectionsReceiver_t() override;

    class item_t : public QTreeWidgetItem {
    public:
        item_t(const vorn_common_qt::misketCorrectionSatStats_t& stats, unsigned inUseId);
        void setStats(const vorn_common_qt::misketCorrectionSatStats_t& stats, unsigned inUseId);
        bool operator<(const QTreeWidgetItem& other) const override;

        vorn_common_qt::misketCorrectionSatStats_t stats;
        bool inUse = false;
    };

private slots:
    void submit();
    void reset();
    void query();
    void updateCorrectionSatStats();
    void clearCorrectionSatStats();
    void updateCorrectionSatAuto();
    void updateStarfireAlmSwitchPolicy();
    void resetStarfireAlmSwitchPolicy();
    void checkStarfireAlmSwitchPolicy();
    void updateWqlAlmanacInfo();
    void updateStarfireAlmStatus();
    void showSatSelectDialog();

private:
    void submitStarfireAlmSwitchPolicy(errorText_t& errors);
    item_t* findItem(unsigned satId) const;

    struct private_t;
    private_t* d;
};

// "hh:mm", each two digits wide filled with '0'.
QString hoursMinutesString(unsigned hours, unsigned minutes);

} // namespace vorn_common_qt_gui

#endif
