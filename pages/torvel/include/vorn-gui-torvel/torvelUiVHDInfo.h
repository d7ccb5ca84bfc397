#ifndef VORN_GUI_TORVEL_TORVELUIVHDINFO_H
#define VORN_GUI_TORVEL_TORVELUIVHDINFO_H

#include <QWidget>

namespace vorn_common_qt {
class remoteTorvelDevice_t;
}

namespace vorn_common_qt_gui {

// The heading solution at a glance ("VHD Summary"): corrected heading, raw
// heading, attitude, baseline and heading RMS, cleared 2.5 s after the
// last update. Fed by the device's vhdInfoUpdated(double, double, double,
// double) where the device has that signal.
class Q_DECL_EXPORT torvelUiVHDInfo_t : public QWidget {
    Q_OBJECT
public:
    explicit torvelUiVHDInfo_t(vorn_common_qt::remoteTorvelDevice_t* proxy);
    ~torvelUiVHDInfo_t() override;

public slots:
    void updateVHDInfo(double rawHeading, double attitude, double baseline, double headingRMS);
    void clearVHDInfo();

private:
    struct private_t;
    private_t* d;
};

} // namespace vorn_common_qt_gui

#endif
