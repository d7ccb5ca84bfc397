#ifndef VORN_GUI_DALREK_DALREKUIHARDWARESETTINGS_H
#define VORN_GUI_DALREK_DALREKUIHARDWARESETTINGS_H

#include <QWidget>

namespace vorn_common_qt {
class remoteDalrekDevice_t;
}

namespace vorn_common_qt_gui {

// The receiver's USB mode and logging auto-start, and its two logging
// devices (external USB drive and internal flash), one controller each.
class Q_DECL_EXPORT dalrekUiHardwareSettings_t : public QWidget {
    Q_OBJECT
public:
    explicit dalrekUiHardwareSettings_t(vorn_common_qt::remoteDalrekDevice_t* proxy);
    ~dalrekUiHardwareSettings_t() override;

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
