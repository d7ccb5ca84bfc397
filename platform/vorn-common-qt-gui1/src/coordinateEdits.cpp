/*
 * Provides line edits for angles and distances, each paired with a combo box for the direction or
 * the unit. Values are held in radians and metres, whatever is displayed. Typing goes through
 * readText(), which updates the value only if the text parses and otherwise marks the edit;
 * showValue() goes the other way and rewrites the text from the held value. Finishing an entry
 * runs both, so valid input is normalised. Changes of the angle format or distance unit in
 * guiSettings_t also reach the edits, and latitude and longitude only choose letters and a limit.
 */
#include "vorn_common_qt_gui/coordinateEdits.h"
#include "angles.h"

#include "vorn_common_qt_gui/editParts.h"
#include "vorn_common_qt_gui/guiSettings.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRegularExpression>

#include <cmath>

namespace vorn_common_qt_gui {

namespace {

constexpr double DegPerRad = 180.0 / Pi;

void markValid(QLineEdit *edit, bool valid)
{
    edit->setStyleSheet(valid ? QString() : QStringLiteral("QLineEdit { background: #f8d7d3; }"));
    edit->setToolTip(valid ? QString() : QObject::tr("Not a valid entry; the last valid value stays"));
}

void setPrompt(QLineEdit *edit, const QString &prompt)
{
    // Dynamic properties on the line edit carry the keypad type and prompt; an empty prompt is set
    // at construction and can be replaced later through setKeypadPrompt().
    edit->setProperty("keypadType", QStringLiteral("numeric"));
    edit->setProperty("keypadPrompt", prompt);
}

QHBoxLayout *pairLayout(QWidget *owner, QLineEdit *edit, QComboBox *combo)
{
    auto *layout = new QHBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(edit, 1);
    layout->addWidget(combo);
    // The list says what the number means: it is the edit's, not a value
    // of its own.
    markEditPart(combo);
    // Focus given to the compound widget goes to the line edit, so callers can treat the pair as
    // one field.
    owner->setFocusProxy(edit);
    return layout;
}

} // namespace

// Reads one to three fields as degrees, minutes and seconds: "12 30 36" gives 12 + 30/60 + 36/3600
// = 12.51. Negative fields are refused, as the direction combo supplies the sign. On failure the
// output argument is left untouched.
bool angleEdit_t::parseAngle(const QString &text, double maxDegrees, double &degrees)
{
    static const QRegularExpression separators(QStringLiteral("[\\s°'\"\u2032\u2033:]+"));
    const QStringList fields = text.trimmed().split(separators, Qt::SkipEmptyParts);
    if (fields.isEmpty() || fields.size() > 3)
        return false;
    double parts[3] = {0, 0, 0};
    for (int i = 0; i < fields.size(); ++i) {
        bool ok = false;
        parts[i] = fields[i].toDouble(&ok);
        if (!ok || !std::isfinite(parts[i]) || parts[i] < 0)
            return false;
        // Only the last field may have a fraction; minutes and seconds < 60.
        if (i < fields.size() - 1 && parts[i] != std::floor(parts[i]))
            return false;
        if (i > 0 && parts[i] >= 60.0)
            return false;
    }
    const double value = parts[0] + parts[1] / 60.0 + parts[2] / 3600.0;
    if (value > maxDegrees)
        return false;
    degrees = value;
    return true;
}

// Formats the magnitude only; the sign is shown by the direction combo. With 12.51 degrees, the
// minutes format gives 12° 30.6000000' and the seconds format 12° 30' 36.00000".
QString angleEdit_t::formatAngle(double degrees, vorn_common_qt::latLonFormat_t format)
{
    degrees = std::fabs(degrees);
    switch (format) {
    case vorn_common_qt::latLonDegreesMinutes: {
        // Rounded first, so 59.9999999 minutes never shows as 60.
        const double totalMin = std::round(degrees * 60.0 * 1e7) / 1e7;
        const double d = std::floor(totalMin / 60.0);
        return QStringLiteral("%1° %2'").arg(d, 0, 'f', 0).arg(totalMin - d * 60.0, 0, 'f', 7);
    }
    case vorn_common_qt::latLonDegreesMinutesSeconds: {
        // Rounding the total to the five decimals shown lets a carry reach minutes and degrees, so
        // the seconds never show as 60.
        const double totalSec = std::round(degrees * 3600.0 * 1e5) / 1e5;
        const double d = std::floor(totalSec / 3600.0);
        const double m = std::floor((totalSec - d * 3600.0) / 60.0);
        return QStringLiteral("%1° %2' %3\"")
            .arg(d, 0, 'f', 0)
            .arg(m, 0, 'f', 0)
            .arg(totalSec - d * 3600.0 - m * 60.0, 0, 'f', 5);
    }
    case vorn_common_qt::latLonDegrees:
    default:
        return QStringLiteral("%1°").arg(degrees, 0, 'f', 9);
    }
}

angleEdit_t::angleEdit_t(QWidget *parent) : angleEdit_t(QStringLiteral("+"), QStringLiteral("-"), 360.0, parent) {}

angleEdit_t::angleEdit_t(const QString &positive, const QString &negative, double maxDegrees,
                         QWidget *parent)
    : QWidget(parent), m_edit(new QLineEdit(this)), m_dir(new QComboBox(this)),
      m_maxDegrees(maxDegrees)
{
    m_dir->addItems({positive, negative});
    pairLayout(this, m_edit, m_dir);
    setPrompt(m_edit, QString());
    connect(m_edit, &QLineEdit::editingFinished, this, [this] {
        readText();
        // Invalid text stays as typed so it can be corrected, but editingFinished is still
        // emitted; listeners can ask isValid().
        if (m_valid)
            showValue();
        emit editingFinished();
    });
    // textEdited fires for user edits only, so the setText() in showValue() does not come back
    // into readText().
    connect(m_edit, &QLineEdit::textEdited, this, &angleEdit_t::readText);
    // The number stays and only its sign changes: 12.5 switched to the second entry is read again
    // as -12.5 degrees.
    connect(m_dir, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int index) {
        readText();
        emit dirComboIndexChanged(index);
    });
    connect(guiSettings_t::get(), &guiSettings_t::latLonFormatChanged, this, [this] {
        if (m_valid)
            showValue();
    });
    showValue();
}

angleEdit_t::~angleEdit_t() = default;

double angleEdit_t::radians() const
{
    return m_radians;
}

void angleEdit_t::setRadians(double radians)
{
    // A value that is not finite or exceeds the limit is ignored, and the previous angle and
    // validity stay.
    if (!std::isfinite(radians) || std::fabs(radians * DegPerRad) > m_maxDegrees)
        return;
    m_radians = radians;
    m_valid = true;
    showValue();
}

bool angleEdit_t::isValid() const
{
    return m_valid;
}

void angleEdit_t::setKeypadPrompt(const QString &prompt)
{
    setPrompt(m_edit, prompt);
}

void angleEdit_t::showValue()
{
    // Without the blocker, moving the combo would run readText() on the old text and overwrite the
    // angle about to be shown.
    const QSignalBlocker blockDir(m_dir);
    m_dir->setCurrentIndex(m_radians < 0 ? 1 : 0);
    m_edit->setText(formatAngle(m_radians * DegPerRad, guiSettings_t::get()->latLonFormat()));
    markValid(m_edit, true);
}

void angleEdit_t::readText()
{
    double degrees = 0.0;
    m_valid = parseAngle(m_edit->text(), m_maxDegrees, degrees);
    if (m_valid)
        m_radians = (m_dir->currentIndex() == 1 ? -degrees : degrees) / DegPerRad;
    markValid(m_edit, m_valid);
}

latitudeEdit_t::latitudeEdit_t(QWidget *parent)
    : angleEdit_t(QStringLiteral("N"), QStringLiteral("S"), 90.0, parent)
{
}

void latitudeEdit_t::setLatitude(double radians)
{
    setRadians(radians);
}

longitudeEdit_t::longitudeEdit_t(QWidget *parent)
    : angleEdit_t(QStringLiteral("E"), QStringLiteral("W"), 180.0, parent)
{
}

void longitudeEdit_t::setLongitude(double radians)
{
    setRadians(radians);
}

distanceEdit_t::distanceEdit_t(QWidget *parent)
    : QWidget(parent), m_edit(new QLineEdit(this)), m_unit(new QComboBox(this))
{
    // The unit's name is taken from a formatted zero, keeping what follows the first space, so the
    // list matches the labels made by distanceString(). The enum value is stored as item data for
    // unit() and setUnit().
    for (auto u : {vorn_common_qt::distanceMeters, vorn_common_qt::distanceUsSurveyFeet})
        m_unit->addItem(vorn_common_qt::distanceString(0.0, u, 0).section(QLatin1Char(' '), 1), int(u));
    pairLayout(this, m_edit, m_unit);
    setPrompt(m_edit, QString());
    // Done before the combo is connected, so choosing the initial unit does not emit unitChanged.
    m_unit->setCurrentIndex(m_unit->findData(int(guiSettings_t::get()->distanceUnit())));
    connect(m_edit, &QLineEdit::editingFinished, this, [this] {
        readText();
        if (m_valid)
            showValue();
        emit editingFinished();
    });
    connect(m_edit, &QLineEdit::textEdited, this, &distanceEdit_t::readText);
    connect(m_unit, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        // The distance stays; it is shown in the new unit.
        showValue();
        emit unitChanged(unit());
    });
    // The unit follows the preference, as the labels beside the edit do.
    connect(guiSettings_t::get(), &guiSettings_t::distanceUnitChanged, this,
            [this](vorn_common_qt::distanceUnit_t preferred) { setUnit(preferred); });
    showValue();
}

distanceEdit_t::~distanceEdit_t() = default;

void distanceEdit_t::setWidth(int characters)
{
    // Room for one digit more than asked, plus 8 pixels; zero or a negative count changes nothing.
    if (characters > 0)
        m_edit->setMinimumWidth(m_edit->fontMetrics().horizontalAdvance(QLatin1Char('0')) *
                                    (characters + 1) + 8);
}

void distanceEdit_t::setPrecision(int decimals)
{
    m_precision = qBound(0, decimals, 9);
    if (m_valid)
        showValue();
}

void distanceEdit_t::allowNegative(bool allow)
{
    m_negative = allow;
    // The present text is judged again under the new rule, so a negative entry turns invalid at
    // once when negatives are no longer allowed.
    readText();
}

void distanceEdit_t::setDistance(double value, vorn_common_qt::distanceUnit_t unit)
{
    if (!std::isfinite(value))
        return;
    m_meters = vorn_common_qt::convertDistance(value, unit, false);
    m_valid = true;
    showValue();
}

double distanceEdit_t::meters() const
{
    return m_meters;
}

vorn_common_qt::distanceUnit_t distanceEdit_t::unit() const
{
    return vorn_common_qt::distanceUnit_t(m_unit->currentData().toInt());
}

void distanceEdit_t::setUnit(vorn_common_qt::distanceUnit_t unit)
{
    const int index = m_unit->findData(int(unit));
    // A unit that is not in the list is ignored. A real change runs the combo's handler, which
    // redraws the value and emits unitChanged.
    if (index >= 0)
        m_unit->setCurrentIndex(index);
}

bool distanceEdit_t::isValid() const
{
    return m_valid;
}

void distanceEdit_t::setKeypadPrompt(const QString &prompt)
{
    setPrompt(m_edit, prompt);
}

void distanceEdit_t::showValue()
{
    m_edit->setText(QString::number(vorn_common_qt::convertDistance(m_meters, unit(), true), 'f',
                                    m_precision));
    markValid(m_edit, true);
}

void distanceEdit_t::readText()
{
    bool ok = false;
    const double value = m_edit->text().trimmed().toDouble(&ok);
    // The old distance survives a failed parse, because m_meters is written only for a valid
    // entry.
    m_valid = ok && std::isfinite(value) && (m_negative || value >= 0.0);
    if (m_valid)
        m_meters = vorn_common_qt::convertDistance(value, unit(), false);
    markValid(m_edit, m_valid);
}

} // namespace vorn_common_qt_gui
