#ifndef VORN_GUI_HEMISPHERE_HEMISPHEREUICORRECTIONSRECEIVER_H
#define VORN_GUI_HEMISPHERE_HEMISPHEREUICORRECTIONSRECEIVER_H

#include <QWidget>

namespace vorn_common_qt {
class remoteBramlet_t;
struct hemisphereLbandSatInfo_t;
}

namespace vorn_common_qt_gui {

// The L-band corrections receiver of a Hemisphere receiver: the satellite
// in use, the demodulator statistics (blanked 5 s after the last update),
// and the satellite selection: automatic, from the receiver's list, or a
// custom frequency and baud rate in a dialog.
//
// The selection widgets are seeded once the receiver has said whether it
// selects automatically; until then Apply is disabled, so a receiver on a
// manual satellite is never switched to automatic by a page that does not
// know its mode.
class Q_DECL_EXPORT hemisphereUiCorrectionsReceiver_t : public QWidget {
    Q_OBJECT
public:
    explicit hemisphereUiCorrectionsReceiver_t(vorn_common_qt::remoteBramlet_t* proxy);
    ~hemisphereUiCorrectionsReceiver_t() override;

public slots:
    void submit();
    void reset();
    void query();
    void updateSelectedSatInfo();
    void updateStats();
    void clearStats();
    void clearSatInfo();
    void updateSatInfo(const vorn_common_qt::hemisphereLbandSatInfo_t& info);
    void updateSelectionMode();
    void updateApplyButton();
    void showCustomSatDialog();

private:
    class satItem_t;
    satItem_t* selectedItem() const;
    // The selection shown: mode and chosen satellite.
    QString selectionState() const;

    struct private_t;
    private_t* d;
};

} // namespace vorn_common_qt_gui

#endif
