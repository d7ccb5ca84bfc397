#ifndef VORN_GUI_DALREK_DALREKUICORRECTIONSRECEIVER_H
#define VORN_GUI_DALREK_DALREKUICORRECTIONSRECEIVER_H

#include <QWidget>

namespace vorn_common_qt {
class remoteDalrekDevice_t;
}

namespace vorn_common_qt_gui {

// The correction downlink: the satellite listened to (chosen in the
// satellite dialog), the downlink status, and the correction-satellite
// almanac with its switch policy.
class Q_DECL_EXPORT dalrekUiCorrectionsReceiver_t : public QWidget {
    Q_OBJECT
public:
    explicit dalrekUiCorrectionsReceiver_t(vorn_common_qt::remoteDalrekDevice_t* proxy);
    ~dalrekUiCorrectionsReceiver_t() override;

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
