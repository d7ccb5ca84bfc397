/*
 * Drives an error ellipse widget and its range label from one set of settings. The range in
 * m_settings is what the label, the widget and each added ellipse are given, so a change of range
 * has to pass through it.
 */
#include "ellipsePlot.h"

#include "plotHelpers.h"

#include "vorn_common_qt_gui/positionPlots.h"

#include <QLabel>

namespace tarsel {
namespace qc {

// A 2-D normal error lies inside its 1-sigma ellipse with a probability of
// 1 - exp(-1/2), 39.3 %.
const QString ellipsePlot_t::scaleText = QStringLiteral("1 sigma (39.3 %)");

ellipsePlot_t::ellipsePlot_t(vorn_common_qt_gui::errorEllipseWidget_t *plot, QLabel *rangeLabel, QWidget *owner)
    : m_plot(plot), m_rangeLabel(rangeLabel), m_config(new dlgErrorEllipseConfig_t(owner))
{
    m_plot->setScaleText(scaleText);
}

void ellipsePlot_t::setConfigSettings(const errorEllipseConfigSettings_t &settings)
{
    // Stored first, because updateRange reads m_settings.
    m_settings = settings;
    updateRange();
    m_plot->setRange(m_settings.range);
    m_plot->setGraphLabelType(m_settings.labelType);
}

void ellipsePlot_t::updateRange() { m_rangeLabel->setText(rangeText(m_settings.range, m_settings.autoRange)); }

void ellipsePlot_t::showConfigSettings()
{
    m_config->setConfigSettings(m_settings);
    m_config->show();
}

// Does not look at the autoRange setting, so that choice is left to the caller. Call it before
// addEllipse, which passes on the range held at that time.
void ellipsePlot_t::autoScale(double value)
{
    const double range = autoRangeFor(value);
    if (range == m_settings.range)
        return;
    m_settings.range = range;
    updateRange();
    m_plot->setRange(range);
    m_plot->setGraphLabelType(m_settings.labelType);
}

void ellipsePlot_t::clear() { m_plot->clear(); }

void ellipsePlot_t::addEllipse(double orientation, double semiMajor, double semiMinor, const QColor &colour,
                               const QString &name)
{
    // The angle comes in radians and is handed on in degrees: pi / 4 becomes 45.
    m_plot->addEllipse(orientation * 180.0 / pi, semiMajor, semiMinor, m_settings.range, colour, name);
}

} // namespace qc
} // namespace tarsel
