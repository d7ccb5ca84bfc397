/*
 * Paints a push button with a colour swatch and routes colour changes through one setter. A click
 * runs chooseColor, which hands the dialog's answer to setSelectedColor; that keeps the stored
 * colour, tooltip and picture in step and then emits colorChanged.
 */
#include "zqcommon_qt_gui/colorPicker.h"

#include <QColorDialog>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace zqcommon_qt_gui {

colorPicker_t::colorPicker_t(QWidget *parent) : colorPicker_t(QString(), parent) {}

colorPicker_t::colorPicker_t(const QString &text, QWidget *parent) : QPushButton(text, parent)
{
    connect(this, &QPushButton::clicked, this, &colorPicker_t::chooseColor);
    // The starting colour does not pass through the setter, so its tooltip is set here.
    setToolTip(m_colour.name());
}

colorPicker_t::~colorPicker_t() = default;

QColor colorPicker_t::selectedColor() const
{
    return m_colour;
}

void colorPicker_t::selectedColor(const QColor &colour)
{
    setSelectedColor(colour);
}

void colorPicker_t::setSelectedColor(const QColor &colour)
{
    // Ignoring an equal colour also stops two pickers connected to each other from signalling back
    // and forth.
    if (!colour.isValid() || colour == m_colour)
        return;
    m_colour = colour;
    setToolTip(colour.name());
    update();
    emit colorChanged(colour);
}

void colorPicker_t::chooseColor()
{
    const QColor chosen = QColorDialog::getColor(m_colour, this, tr("Select Color"));
    // A cancelled dialog returns an invalid colour, and the selection stays.
    if (chosen.isValid())
        setSelectedColor(chosen);
}

QSize colorPicker_t::sizeHint() const
{
    QSize hint = QPushButton::sizeHint();
    return QSize(qMax(hint.width(), 60), qMax(hint.height(), 20));
}

void colorPicker_t::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Draws just the button's frame and background; the text and swatch follow below.
    p.drawControl(QStyle::CE_PushButtonBevel, option);
    QRect swatch = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    swatch.adjust(2, 2, -2, -2);
    if (!text().isEmpty()) {
        const int textWidth = fontMetrics().horizontalAdvance(text()) + 8;
        p.drawText(swatch, Qt::AlignLeft | Qt::AlignVCenter, text());
        swatch.setLeft(swatch.left() + textWidth);
    }
    p.setPen(QPen(palette().color(isEnabled() ? QPalette::Dark : QPalette::Mid), 1));
    QColor fill = m_colour;
    // Fades a copy, so the selected colour itself keeps its alpha.
    if (!isEnabled())
        fill.setAlpha(90);
    p.setBrush(fill);
    // A one-pixel outline extends one pixel past the rectangle's width and height, hence the
    // reduction.
    p.drawRect(swatch.adjusted(0, 0, -1, -1));
}

} // namespace zqcommon_qt_gui
