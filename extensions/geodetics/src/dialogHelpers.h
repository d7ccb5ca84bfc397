#pragma once
// Helpers the geodetic dialogs share: number fields in the display unit and
// the status line.

#include "vorn-common-qt/units.h"
#include "vorn_common_qt_gui/guiSettings.h"

#include <QDialogButtonBox>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QString>

#include <cmath>

namespace tarsel {
namespace geodetics {

// Fixed point, zero-padded to the width: 0 in (12, 3) is "00000000.000",
// -110530.159 is "-0110530.159". Wider values keep every digit.
inline QString fixedText(double value, int width, int decimals)
{
    const QString digits = QString::number(std::fabs(value), 'f', decimals);
    const bool negative = value < 0 && digits.toDouble() != 0.0;
    const QString sign = negative ? QStringLiteral("-") : QString();
    return sign + digits.rightJustified(width - int(sign.size()), QLatin1Char('0'));
}

// A field's number; text that does not parse counts as 0.
inline double fieldValue(const QLineEdit *edit)
{
    bool ok = false;
    const double v = edit->text().trimmed().toDouble(&ok);
    return ok ? v : 0.0;
}

inline vorn_common_qt::distanceUnit_t displayUnit()
{
    return vorn_common_qt_gui::guiSettings_t::get()->distanceUnit();
}

// Metres shown in the display unit as fixed point.
inline void setDistanceField(QLineEdit *edit, double metres, int width = 12)
{
    edit->setText(fixedText(vorn_common_qt::convertDistance(metres, displayUnit(), true), width, 3));
}

// A field in the display unit read as metres.
inline double distanceField(const QLineEdit *edit)
{
    return vorn_common_qt::convertDistance(fieldValue(edit), displayUnit(), false);
}

inline void showStatus(QLabel *label, const QString &text, bool success)
{
    label->setStyleSheet(success ? "QLabel { color:#000000; }" : "QLabel { color:#ff0000; }");
    label->setText(text);
}

inline void makeBold(QLabel *label)
{
    QFont f = label->font();
    f.setWeight(QFont::Bold);
    label->setFont(f);
}

inline QLabel *statusLine(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName("statusLabel");
    makeBold(label);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    // Room for two lines of wrapped text whatever the dialog's size.
    label->setMinimumHeight(2 * label->fontMetrics().lineSpacing() + 4);
    return label;
}

// The untitled group "buttonGroup" with the button box "buttonBox".
inline QDialogButtonBox *buttonGroup(QDialogButtonBox::StandardButtons buttons, QWidget *parent, QGroupBox *&group)
{
    group = new QGroupBox(parent);
    group->setObjectName("buttonGroup");
    auto *layout = new QHBoxLayout(group);
    auto *box = new QDialogButtonBox(buttons, Qt::Horizontal, group);
    box->setObjectName("buttonBox");
    layout->addWidget(box);
    return box;
}

} // namespace geodetics
} // namespace tarsel
