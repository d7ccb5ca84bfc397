#ifndef VORN_GUI_MISKET_MISKETUIANTENNAIDENTIFICATION_H
#define VORN_GUI_MISKET_MISKETUIANTENNAIDENTIFICATION_H

#include "vorn-message-misket/misketRecords.h"

#include <QTreeWidgetItem>
#include <QWidget>

namespace vorn_common_qt {
class remoteMisketDevice_t;
}

namespace vorn_common_qt_gui {

// The receiver's two antennas (edited one at a time in the antenna
// configuration dialog), the base station's antenna name and the dual
// antenna mode.
class misketUiAntennaIdentification_t : public QWidget {
    Q_OBJECT
public:
    explicit misketUiAntennaIdentification_t(vorn_common_qt::remoteMisketDevice_t* proxy);
    ~misketUiAntennaIdentification_t() override;

    // One antenna's row of the table.
    class item_t : public QTreeWidgetItem {
    public:
        explicit item_t(vorn_common_qt::misketAntenna_t antenna);
        void setInfo(const vorn_common_qt::misketAntennaInfo_t& info);
        void setHeight(const vorn_common_qt::misketAntennaHeight_t& height);

        vorn_common_qt::misketAntenna_t antenna;
        vorn_common_qt::misketAntennaInfo_t info;
        vorn_common_qt::misketAntennaHeight_t height;
    };

private slots:
    void submit();
    void reset();
    void query();
    void updateInfo();
    void updateAdjust();
    void updateAntRemote();
    void resetAntRemote();
    void initAntDualMode();
    void updateAntDualMode();
    void resetAntDualMode();
    void initAntList();
    void addAntName(const QString& name);
    void checkSelectedAntenna();
    void configureSelectedAntenna();

private:
    item_t* itemForAntenna(vorn_common_qt::misketAntenna_t antenna);
    item_t* selectedItem() const;

    struct private_t;
    private_t* d;
};

} // namespace vorn_common_qt_gui

#endif
