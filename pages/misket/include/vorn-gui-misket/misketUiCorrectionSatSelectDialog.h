#ifndef VORN_GUI_MISKET_MISKETUICORRECTIONSATSELECTDIALOG_H
#define VORN_GUI_MISKET_MISKETUICORRECTIONSATSELECTDIALOG_H

#include "vorn-message-misket/misketRecords.h"

#include <QDialog>
#include <QTreeWidgetItem>

namespace vorn_common_qt {
class remoteMisketDevice_t;
}

namespace vorn_common_qt_gui {

// How the receiver picks its correction satellite: automatically, or one
// satellite of the list it reports.
class misketUiCorrectionSatSelectDialog_t : public QDialog {
    Q_OBJECT
public:
    misketUiCorrectionSatSelectDialog_t(vorn_common_qt::remoteMisketDevice_t* proxy, QWidget* parent);
    ~misketUiCorrectionSatSelectDialog_t() override;

    class satItem_t : public QTreeWidgetItem {
    public:
        explicit satItem_t(const vorn_common_qt::misketCorrectionSat_t& sat);
        void setSatellite(const vorn_common_qt::misketCorrectionSat_t& sat);
        bool operator<(const QTreeWidgetItem& other) const override;

        unsigned satId = 0;
        double longitude = 0;
        unsigned lookAngle = 0;
        int network = 0;  // 1 in network 1, else 2 in network 2, else 0
    };

public slots:
    // The proxy's selection mode and satellite in use.
    void setStateFromDevice();

private slots:
    void submit();
    void query();
    void updateAutoSelect();
    void updateSatList();
    void updateOkButton();

private:
    satItem_t* findItemBySatId(unsigned id) const;

    struct private_t;
    private_t* d;
};

} // namespace vorn_common_qt_gui

#endif
