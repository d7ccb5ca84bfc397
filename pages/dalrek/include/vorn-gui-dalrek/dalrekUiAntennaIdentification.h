#ifndef VORN_GUI_DALREK_DALREKUIANTENNAIDENTIFICATION_H
#define VORN_GUI_DALREK_DALREKUIANTENNAIDENTIFICATION_H

#include <QWidget>

namespace vorn_common_qt {
class remoteDalrekDevice_t;
}

namespace vorn_common_qt_gui {

// The receiver's antenna (IGS name, serial number, setup ID), its height
// adjustments and the IGS name of the base station's antenna.
class Q_DECL_EXPORT dalrekUiAntennaIdentification_t : public QWidget {
    Q_OBJECT
public:
    explicit dalrekUiAntennaIdentification_t(vorn_common_qt::remoteDalrekDevice_t* proxy);
    ~dalrekUiAntennaIdentification_t() override;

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
