#ifndef VORN_GUI_MISKET_MISKETUICORRECTIONSRECEIVER_H
#define VORN_GUI_MISKET_MISKETUICORRECTIONSRECEIVER_H

#include <QWidget>

namespace vorn_common_qt {
class remoteMisketDevice_t;
}

namespace vorn_common_qt_gui {

// The L-band correction receiver: correction selection and the satellite
// in use, the downlink status of each tracked satellite, and the
// correction-satellite almanac with its switch policy.
class misketUiCorrectionsReceiver_t : public QWidget {
    Q_OBJECT
public:
    explicit misketUiCorrectionsReceiver_t(vorn_common_qt::remoteMisketDevice_t* proxy);
    ~misketUiCorrectionsReceiver_t() override;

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
