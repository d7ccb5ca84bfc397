#ifndef VORN_GUI_MISKET_MISKETUIANTENNAIDENTIFICATION_H
#define VORN_GUI_MISKET_MISKETUIANTENNAIDENTIFICATION_H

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

private slots:
    void submit();
    void reset();
    void query();

private:
    struct private_t;
    private_t* d;
};

} // namespace vorn_common_qt_gui

#endif
