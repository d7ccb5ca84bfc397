#ifndef VORN_GUI_HEMISPHERE_HEMISPHEREUIRTKSTATUS_H
#define VORN_GUI_HEMISPHERE_HEMISPHEREUIRTKSTATUS_H

#include "vorn-message-hemisphere/hemisphereEnums.h"

#include <QTreeWidgetItem>
#include <QWidget>

#include <cstdint>

namespace vorn_common_qt {
class remoteBramlet_t;
struct hemisphereSignalStats_t;
}

namespace vorn_common_qt_gui {

// The RTK ambiguity-fix progress, the RTK statistics with their accuracy
// flags and a row per signal of a Hemisphere receiver. Read only; each of
// the two blocks is blanked 5 s after its last message.
class Q_DECL_EXPORT hemisphereUiRtkStatus_t : public QWidget {
    Q_OBJECT
public:
    explicit hemisphereUiRtkStatus_t(vorn_common_qt::remoteBramlet_t* proxy);
    ~hemisphereUiRtkStatus_t() override;

    // One signal's row; sorts by signal, quality or count as numbers.
    class item_t : public QTreeWidgetItem {
    public:
        explicit item_t(vorn_common_qt::hemisphereSignalType_t type);
        void update(vorn_common_qt::hemisphereSignalQuality_t quality, std::uint8_t satCount);
        bool operator<(const QTreeWidgetItem& other) const override;

        vorn_common_qt::hemisphereSignalType_t type;
        // Outside the four grades until the first update.
        vorn_common_qt::hemisphereSignalQuality_t quality = vorn_common_qt::hemisphereSignalQuality_t(4);
        unsigned satCount = 0;
    };

private slots:
    void updateRtkFixProgress();
    void clearRtkFixProgress();
    void updateRtkStats();
    void clearRtkStats();
    void clearAccuracyStatus();

private:
    item_t* findItem(vorn_common_qt::hemisphereSignalType_t type);
    void updateItem(const vorn_common_qt::hemisphereSignalStats_t& stats);

    struct private_t;
    private_t* d;
};

} // namespace vorn_common_qt_gui

#endif
