#pragma once
// The range and label settings of the error-ellipse plots and their
// settings dialog.

#include "vorn_common_qt_gui/baseGraphWidget.h"

#include <QDialog>

namespace tarsel {
namespace qc {

// Range (metres), automatic range and how the plot labels its rings.
struct errorEllipseConfigSettings_t
{
    double range = 1.0;
    bool autoRange = true;
    vorn_common_qt_gui::graphLabelType_t labelType = vorn_common_qt_gui::graphLabelNone;
};

class dlgErrorEllipseConfig_t : public QDialog
{
    Q_OBJECT
public:
    explicit dlgErrorEllipseConfig_t(QWidget *parent);
    ~dlgErrorEllipseConfig_t() override;

    void setConfigSettings(const errorEllipseConfigSettings_t &settings);
    errorEllipseConfigSettings_t newConfigSettings() const;

public slots:
    void submit();
    void updateRange();
    void checkAutoScale();

private:
    struct private_t;
    private_t *d;
};

} // namespace qc
} // namespace tarsel
