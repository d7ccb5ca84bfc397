/*
 * Shows receiver quality figures as rows of a coloured light, a caption and a value. On a clock
 * tick or a direct refresh(), the panel reads five figures from its device, drops those that are
 * invalid or too old, grades the rest against the quality settings and passes text and grade to
 * the lights. A light repaints when one of the two changes, and its grade also goes to the style
 * manager as a tag. The QC panel wraps the same panel but takes the time and device from its
 * caller.
 */
#include "vorn_common_qt_gui/qualityWidgets.h"

#include "vorn_common_qt_gui/styleManager.h"

#include <vorn-common-qt/qualitySettings.h>
#include <vorn-common-qt/remoteDevice.h>
#include <vorn-common-qt/strings.h>

#include <QGridLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace vorn_common_qt_gui {

namespace {

constexpr double MaxAge = 3.0;

// Leaves out untouched when it returns false, so a caller must test the result before using the
// number.
template <typename T>
bool recentValue(const vorn_common_qt::dataItem_t<T> &item, double now, double &out)
{
    if (!item.valid || !vorn_common_qt::isDataRecent(item.time, now, MaxAge))
        return false;
    out = double(item.value);
    return true;
}

} // namespace

QColor qualityColor(int quality)
{
    switch (quality) {
    case qualityBad: return QColor(0xd0, 0x43, 0x3a);
    case qualityWarning: return QColor(0xe0, 0xa1, 0x1b);
    case qualityGood: return QColor(0x2e, 0x9e, 0x4f);
    default: return QColor(0xb4, 0xb9, 0xbf);
    }
}

QString qualityTag(int quality)
{
    switch (quality) {
    case qualityBad: return widgetQuality_t::badString;
    case qualityWarning: return widgetQuality_t::warnString;
    case qualityGood: return widgetQuality_t::goodString;
    default: return QString();
    }
}

qualityLight_t::qualityLight_t(const QString &label, QWidget *parent) : QWidget(parent), m_label(label)
{
    // The fixed height keeps the rows compact; spare height in the panel goes to the stretch below
    // them.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Filled with the window colour, so a new value repaints the light alone
    // and not the panel, dock and window behind it.
    setAutoFillBackground(true);
    styleManager_t::get()->setWidgetTags(this, {});
}

qualityLight_t::~qualityLight_t()
{
    // Pairs with the setWidgetTags() call in the constructor, so the style manager is told before
    // the widget is gone.
    styleManager_t::get()->removeWidget(this);
}

int qualityLight_t::quality() const { return m_quality; }
QString qualityLight_t::label() const { return m_label; }
QString qualityLight_t::valueText() const { return m_value; }

void qualityLight_t::setQuality(int quality)
{
    // The range test relies on qualityNone being the lowest grade and qualityGood the highest; a
    // number outside them counts as no grade.
    if (quality < qualityNone || quality > qualityGood)
        quality = qualityNone;
    if (quality == m_quality)
        return;
    m_quality = quality;
    const QString tag = qualityTag(quality);
    // With no grade the tag list is empty, which replaces the tag of the previous grade.
    styleManager_t::get()->setWidgetTags(this, tag.isEmpty() ? styleTags_t() : styleTags_t{tag});
    update();
}

void qualityLight_t::setValueText(const QString &text)
{
    if (text == m_value)
        return;  // set on every clock tick, mostly to what it shows already
    m_value = text;
    update();
}

QSize qualityLight_t::sizeHint() const
{
    const QFontMetrics fm(font());
    // The 40 pixels cover the light and its gaps: 4 before it, up to 16 for the light, 6 after it
    // and 4 at the right edge make 30, leaving 10 between caption and value.
    return QSize(fm.horizontalAdvance(m_label) + fm.horizontalAdvance(QStringLiteral("0000.00")) + 40,
                 fm.height() + 8);
}

void qualityLight_t::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The light shrinks with a low row and stops growing at 16 pixels: a height of 20 gives 14, a
    // height of 30 gives 16.
    const double d = std::min(height() - 6, 16);
    const QRectF light(4, (height() - d) / 2.0, d, d);
    const QColor fill = qualityColor(m_quality);
    p.setPen(QPen(fill.darker(140), 1));
    p.setBrush(fill);
    p.drawEllipse(light);
    p.setPen(palette().color(QPalette::WindowText));
    // Caption and value share this rectangle, one aligned left and the other right; its right edge
    // lies 4 pixels inside the widget.
    const QRectF text(light.right() + 6, 0, width() - light.right() - 10, height());
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, m_label);
    QFont bold = font();
    bold.setBold(true);
    p.setFont(bold);
    p.drawText(text, Qt::AlignRight | Qt::AlignVCenter,
               m_value.isEmpty() ? vorn_common_qt::NoDataString : m_value);
}

// For figures where less is better. A value equal to a threshold is a warning: with good 2 and bad
// 5, 1.9 is good, 2.0 and 5.0 are warnings and 5.1 is bad. Grading is off when neither threshold
// is above zero.
int qualityGrades_t::dop(double value, float good, float bad)
{
    if (good <= 0.0f && bad <= 0.0f)
        return qualityNone; // no thresholds
    if (value < good)
        return qualityGood;
    if (value > bad)
        return qualityBad;
    return qualityWarning;
}

// The mirror of dop(), for figures where more is better: with good 8 and bad 5, 9 is good, 8 and 5
// are warnings and 4 is bad.
int qualityGrades_t::atLeast(double value, double good, double bad)
{
    if (good <= 0.0 && bad <= 0.0)
        return qualityNone;
    if (value > good)
        return qualityGood;
    if (value < bad)
        return qualityBad;
    return qualityWarning;
}

qualityPanel_t::qualityPanel_t(QWidget *parent) : qualityDisplayWidget_t(parent)
{
    setWindowTitle(tr("Quality"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(2);
    // The satellite count is the receiver's own count of the satellites its
    // solution uses; a sky plot may list fewer of them.
    for (const QString &caption : {tr("Sats in solution"), tr("PDOP"), tr("HDOP"), tr("VDOP"),
                                   tr("Corr. SNR")}) {
        auto *light = new qualityLight_t(caption, this);
        layout->addWidget(light);
        // refresh() finds the lights by index, so the order of the captions above must match the
        // order of the figures there.
        m_lights.append(light);
    }
    m_lights[0]->setToolTip(tr("Satellites used in the position solution, as the receiver reports them"));
    layout->addStretch(1);
}

qualityPanel_t::~qualityPanel_t() = default;

// Keeps the pointer and copies nothing, so the settings must outlive their use here. New
// thresholds show at the next refresh(); null selects the default settings.
void qualityPanel_t::setQualitySettings(const vorn_common_qt::qualitySettings_t *settings)
{
    m_settings = settings;
}

QList<qualityLight_t *> qualityPanel_t::lights() const
{
    return m_lights;
}

void qualityPanel_t::handleClockTimeout()
{
    refresh(vorn_common_qt::dataTimestamp());
}

void qualityPanel_t::refresh(double now)
{
    static const vorn_common_qt::qualitySettings_t defaults;
    const vorn_common_qt::qualitySettings_t &q = m_settings ? *m_settings : defaults;
    vorn_common_qt::remoteDevice_t *dev = device();
    auto show = [](qualityLight_t *light, bool has, double value, int grade, int decimals) {
        light->setValueText(has ? QString::number(value, 'f', decimals) : QString());
        light->setQuality(has ? grade : qualityNone);
    };
    // v is reused and keeps the previous figure when a read fails. The grade is then worked out
    // from that old number, but show() discards it because has is false, giving an empty text and
    // no grade.
    double v = 0.0;
    bool has = dev && recentValue(dev->satsUsed(), now, v);
    show(m_lights[0], has, v, qualityGrades_t::atLeast(v, q.satUsedGreater, q.satUsedLess), 0);
    has = dev && recentValue(dev->pdop(), now, v);
    show(m_lights[1], has, v, qualityGrades_t::dop(v, q.pdopLess, q.pdopGreater), 1);
    has = dev && recentValue(dev->hdop(), now, v);
    show(m_lights[2], has, v, qualityGrades_t::dop(v, q.hdopLess, q.hdopGreater), 1);
    has = dev && recentValue(dev->vdop(), now, v);
    show(m_lights[3], has, v, qualityGrades_t::dop(v, q.vdopLess, q.vdopGreater), 1);
    has = dev && recentValue(dev->corrSatSnr(), now, v);
    show(m_lights[4], has, v, qualityGrades_t::atLeast(v, q.snrGreater, q.snrLess), 1);
}

qcQualityPanel_t::qcQualityPanel_t(QWidget *parent)
    : qcPanelBase_t(parent), m_panel(new qualityPanel_t(this))
{
    setObjectName(QStringLiteral("qcQualityPanel"));
    setWindowTitle(tr("QC Quality"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_panel);
}

qcQualityPanel_t::~qcQualityPanel_t() = default;

void qcQualityPanel_t::clear()
{
    // Without a device no figure is read, so the time passed to refresh() does not matter and the
    // lights all fall back to no data.
    m_panel->setDevice(nullptr);
    m_panel->refresh(0.0);
}

void qcQualityPanel_t::update(double now, vorn_common_qt::remoteDevice_t *device)
{
    // The device must be set first, since refresh() reads through it at once.
    m_panel->setDevice(device);
    m_panel->refresh(now);
}

qualityPanel_t *qcQualityPanel_t::panel() const
{
    return m_panel;
}

} // namespace vorn_common_qt_gui
