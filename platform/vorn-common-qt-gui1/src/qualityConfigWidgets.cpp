/*
 * Builds the forms for quality thresholds and position limits, and copies values between a
 * settings structure and the input boxes: the set methods fill the boxes, the get methods write
 * them back. multiQualityConfigWidget_t passes both calls on to the pages added to it.
 * generalQualityConfigWidget_t finds its number boxes by position in m_values, so the order of its
 * rows, of the values it sets and of those it reads must agree.
 */
#include "vorn_common_qt_gui/qualityConfigWidgets.h"

#include <vorn-common-qt/deviceInfo.h>
#include <vorn-common-qt/qualitySettings.h>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vorn_common_qt_gui {

namespace {

// The box limits what is set to 0 to max and rounds it to its decimals, so a reading may differ
// from the value put in: 120 set in a box with a maximum of 99 reads back as 99.
QDoubleSpinBox *spinBox(QWidget *parent, double max, int decimals)
{
    auto *box = new QDoubleSpinBox(parent);
    box->setRange(0.0, max);
    box->setDecimals(decimals);
    box->setSingleStep(decimals > 0 ? 0.5 : 1.0);
    return box;
}

} // namespace

multiQualityConfigWidget_t::multiQualityConfigWidget_t(QWidget *parent)
    : qualityConfigWidget_t(parent), m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
}

multiQualityConfigWidget_t::~multiQualityConfigWidget_t() = default;

// Null is ignored. The widget moves into a titled group box, which becomes its parent; m_widgets
// just refers to it.
void multiQualityConfigWidget_t::addConfigWidget(qualityConfigWidget_t *widget, const QString &title)
{
    if (!widget)
        return;
    auto *group = new QGroupBox(title, this);
    auto *inner = new QVBoxLayout(group);
    inner->addWidget(widget);
    m_layout->addWidget(group);
    m_widgets.append({title, widget});
}

QList<QPair<QString, qualityConfigWidget_t *>> multiQualityConfigWidget_t::configWidgets() const
{
    return m_widgets;
}

void multiQualityConfigWidget_t::setQualitySettings(const vorn_common_qt::qualitySettings_t *settings)
{
    for (const auto &w : m_widgets)
        w.second->setQualitySettings(settings);
}

// The pages write to the same structure in the order they were added, so where two of them set one
// field the later one wins.
void multiQualityConfigWidget_t::getQualitySettings(vorn_common_qt::qualitySettings_t *settings) const
{
    for (const auto &w : m_widgets)
        w.second->getQualitySettings(settings);
}

generalQualityConfigWidget_t::generalQualityConfigWidget_t(QWidget *parent)
    : qualityConfigWidget_t(parent), m_yellow(new QComboBox(this)), m_red(new QComboBox(this))
{
    auto *form = new QFormLayout(this);
    form->addRow(new QLabel(tr("Green below the first value, red above the second "
                               "(satellites and signal: green above, red below)."), this));
    // The order of these calls fixes the positions in m_values: PDOP takes 0 and 1, HDOP 2 and 3,
    // and so on to the satellites at 12 and 13. A row inserted or moved here needs the same change
    // in setQualitySettings and getQualitySettings.
    addRange(form, tr("PDOP:"), 99.0, 1);
    addRange(form, tr("HDOP:"), 99.0, 1);
    addRange(form, tr("VDOP:"), 99.0, 1);
    addRange(form, tr("Figure of merit (m):"), 999.0, 2);
    addRange(form, tr("Signal (dB-Hz):"), 99.0, 1);
    addRange(form, tr("Correction age (s):"), 9999.0, 0);
    addRange(form, tr("Satellites used:"), 99.0, 0);
    form->addRow(tr("Yellow at mode:"), m_yellow);
    form->addRow(tr("Red at mode:"), m_red);
    // Fills both lists with placeholder modes, so that a row exists to select before any device
    // information arrives.
    setCorrectionModes(nullptr);
}

generalQualityConfigWidget_t::~generalQualityConfigWidget_t() = default;

// Appends two boxes to m_values, left then right, so the third call gets positions 4 and 5.
QDoubleSpinBox *generalQualityConfigWidget_t::addRange(QFormLayout *form, const QString &label,
                                                       double max, int decimals)
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    QDoubleSpinBox *first = spinBox(row, max, decimals);
    QDoubleSpinBox *second = spinBox(row, max, decimals);
    layout->addWidget(first);
    layout->addWidget(new QLabel(QStringLiteral("/"), row));
    layout->addWidget(second);
    form->addRow(label, row);
    m_values << first << second;
    return first;
}

void generalQualityConfigWidget_t::setCorrectionModes(const vorn_common_qt::deviceInfo_t *info)
{
    QStringList modes;
    if (info)
        modes = info->navModeNames();
    // Without names, from a null info or an empty list, sixteen numbered modes stand in. The lists
    // are thus never empty, which keeps the upper bound used for their index at 0 or more.
    if (modes.isEmpty()) {
        for (int i = 0; i < 16; ++i)
            modes << tr("Mode %1").arg(i);
    }
    for (QComboBox *combo : {m_yellow, m_red}) {
        // Read before clear, which resets the index to -1. The choice is kept by row number, not
        // by name, and cut to the new list: row 12 becomes row 4 in a list of five.
        const int keep = combo->currentIndex();
        combo->clear();
        combo->addItems(modes);
        combo->setCurrentIndex(qBound(0, keep, modes.size() - 1));
    }
}

// Both combo boxes are filled from the same list, so reading one is enough.
QStringList generalQualityConfigWidget_t::correctionModes() const
{
    QStringList out;
    for (int i = 0; i < m_yellow->count(); ++i)
        out << m_yellow->itemText(i);
    return out;
}

void generalQualityConfigWidget_t::setQualitySettings(const vorn_common_qt::qualitySettings_t *s)
{
    if (!s)
        return;
    // Must list the values in the order of m_values. Signal and satellites put the Greater field
    // first because there the green limit is the upper one.
    const double values[] = {s->pdopLess,   s->pdopGreater, s->hdopLess,    s->hdopGreater,
                             s->vdopLess,   s->vdopGreater, s->fomLess,     s->fomGreater,
                             s->snrGreater, s->snrLess,     double(s->ageLess), double(s->ageGreater),
                             double(s->satUsedGreater), double(s->satUsedLess)};
    for (int i = 0; i < m_values.size(); ++i)
        m_values[i]->setValue(values[i]);
    // A mode beyond the list selects its last row, and getQualitySettings then returns that row:
    // 20 among sixteen modes becomes 15.
    m_yellow->setCurrentIndex(qBound(0, int(s->typeCorrYellow), m_yellow->count() - 1));
    m_red->setCurrentIndex(qBound(0, int(s->typeCorrRed), m_red->count() - 1));
}

void generalQualityConfigWidget_t::getQualitySettings(vorn_common_qt::qualitySettings_t *s) const
{
    if (!s)
        return;
    auto v = [this](int i) { return m_values[i]->value(); };
    s->pdopLess = float(v(0));
    s->pdopGreater = float(v(1));
    s->hdopLess = float(v(2));
    s->hdopGreater = float(v(3));
    s->vdopLess = float(v(4));
    s->vdopGreater = float(v(5));
    s->fomLess = float(v(6));
    s->fomGreater = float(v(7));
    s->snrGreater = float(v(8));
    s->snrLess = float(v(9));
    // The age and satellite boxes have no decimals and start at 0, so the conversion to unsigned
    // cuts nothing off.
    s->ageLess = unsigned(v(10));
    s->ageGreater = unsigned(v(11));
    s->satUsedGreater = unsigned(v(12));
    s->satUsedLess = unsigned(v(13));
    s->typeCorrYellow = unsigned(m_yellow->currentIndex());
    s->typeCorrRed = unsigned(m_red->currentIndex());
}

attitudeQualityConfigWidget_t::attitudeQualityConfigWidget_t(QWidget *parent)
    : qualityConfigWidget_t(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("This device has no attitude thresholds to set."), this));
}

attitudeQualityConfigWidget_t::~attitudeQualityConfigWidget_t() = default;

qcSettingsWidget_t::qcSettingsWidget_t(QWidget *parent)
    : qcConfigWidgetBase_t(parent), m_horizontal(spinBox(this, 100000.0, 3)),
      m_vertical(spinBox(this, 100000.0, 3))
{
    auto *form = new QFormLayout(this);
    form->addRow(tr("Horizontal limit (m):"), m_horizontal);
    form->addRow(tr("Vertical limit (m):"), m_vertical);
}

qcSettingsWidget_t::~qcSettingsWidget_t() = default;

// The cast gives null both for a null pointer and for settings of another type; in either case the
// boxes keep their values.
void qcSettingsWidget_t::setQcSettings(const vorn_common_qt::qcSettingsBase_t *settings)
{
    if (auto *s = dynamic_cast<const vorn_common_qt::qcSettings_t *>(settings)) {
        m_horizontal->setValue(s->horizontalLimit);
        m_vertical->setValue(s->verticalLimit);
    }
}

// Settings of another type are left unwritten, and null is accepted.
void qcSettingsWidget_t::getQcSettings(vorn_common_qt::qcSettingsBase_t *settings)
{
    if (auto *s = dynamic_cast<vorn_common_qt::qcSettings_t *>(settings)) {
        s->horizontalLimit = m_horizontal->value();
        s->verticalLimit = m_vertical->value();
    }
}

} // namespace vorn_common_qt_gui
