#pragma once
// What the error-ellipse plots of one device and of all devices share: the
// plot, its range label, the settings with their dialog and the automatic
// range.

#include "tarsel/qc/errorEllipseConfig.h"

#include <QColor>

class QLabel;

namespace vorn_common_qt_gui {
class errorEllipseWidget_t;
}

namespace tarsel {
namespace qc {

class ellipsePlot_t
{
public:
    // The axes are drawn as the statistics give them: standard deviations.
    static const QString scaleText;

    ellipsePlot_t(vorn_common_qt_gui::errorEllipseWidget_t *plot, QLabel *rangeLabel, QWidget *owner);

    const errorEllipseConfigSettings_t &settings() const { return m_settings; }
    dlgErrorEllipseConfig_t *configDialog() const { return m_config; }

    void setConfigSettings(const errorEllipseConfigSettings_t &settings);
    void updateRange();
    void showConfigSettings();
    // The range becomes the first automatic range above value (the largest
    // when none is), also when that is smaller than now.
    void autoScale(double value);
    void clear();
    // One ellipse: orientation in radians, axes in metres; a name puts it in
    // the plot's legend.
    void addEllipse(double orientation, double semiMajor, double semiMinor, const QColor &colour,
                    const QString &name = QString());

private:
    vorn_common_qt_gui::errorEllipseWidget_t *m_plot;
    QLabel *m_rangeLabel;
    dlgErrorEllipseConfig_t *m_config;
    errorEllipseConfigSettings_t m_settings;
};

} // namespace qc
} // namespace tarsel
