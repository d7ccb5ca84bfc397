#pragma once
// The settings of the position comparison: its centre (an active device or
// a fixed latitude and longitude), automatic range, range and labels.

#include "tarsel/qc/errorEllipseConfig.h"

#include "vorn-common-qt/dataItem.h"

#include <QDialog>

namespace tarsel {
class context_t;
class device_t;

namespace qc {

struct positionComparisonConfigSettings_t : errorEllipseConfigSettings_t
{
    // The window whose position is the centre; null for the fixed centre.
    tarsel::device_t *activeDevice = nullptr;
    // The fixed centre in the input datum (as the converter's inputPosition
    // makes it from what the user typed).
    vorn_common_qt::position_t center;
};

class dlgPositionComparisonConfig_t : public QDialog
{
    Q_OBJECT
public:
    dlgPositionComparisonConfig_t(tarsel::context_t *context, QWidget *parent);
    ~dlgPositionComparisonConfig_t() override;

    void setConfigSettings(const positionComparisonConfigSettings_t &settings);
    positionComparisonConfigSettings_t newConfigSettings() const;

public slots:
    void resetActiveDevice();
    void checkActiveDevice(unsigned portId);
    void submit();
    void updateRange();
    void checkAutoScale();

private:
    void noteShownCentre();
    struct private_t;
    private_t *d;
};

} // namespace qc
} // namespace tarsel
