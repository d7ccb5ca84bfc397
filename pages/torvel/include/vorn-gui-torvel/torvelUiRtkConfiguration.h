#ifndef VORN_GUI_TORVEL_TORVELUIRTKCONFIGURATION_H
#define VORN_GUI_TORVEL_TORVELUIRTKCONFIGURATION_H

#include <QWidget>

namespace vorn_common_qt {
class remoteTorvelDevice_t;
}

namespace vorn_common_qt_gui {

// The antenna alignment of the moving-base RTK solution: lateral,
// longitudinal or a user angle.
class Q_DECL_EXPORT torvelUiRtkConfiguration_t : public QWidget {
    Q_OBJECT
public:
    explicit torvelUiRtkConfiguration_t(vorn_common_qt::remoteTorvelDevice_t* proxy);
    ~torvelUiRtkConfiguration_t() override;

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
