#pragma once
// Two lights of a device window's signal-status dock: whether an SBAS signal
// and the correction-service signal are received.

#include <QWidget>

namespace vorn_common_qt {
class remoteDevice_t;
}

namespace tarsel {
namespace qc {

// An SBAS satellite with a recent first signal of at least 1.0 dB-Hz.
bool sbasSignalAvailable(const vorn_common_qt::remoteDevice_t &device, double now);
// A recent correction-satellite signal above 1.0.
bool wqlSignalAvailable(const vorn_common_qt::remoteDevice_t &device, double now);

class signalStatusWidget_t : public QWidget
{
    Q_OBJECT
public:
    // The parent is the quality-control device window, already bound to its
    // remote device.
    explicit signalStatusWidget_t(QWidget *parent);
    ~signalStatusWidget_t() override;

    void setSbasSignalAvailable(bool available);
    void setWqlSignalAvailable(bool available);
    void clear();

    // The lights' qualities, SBAS first.
    int sbasQuality() const;
    int wqlQuality() const;

private:
    struct private_t;
    private_t *d;
};

} // namespace qc
} // namespace tarsel
