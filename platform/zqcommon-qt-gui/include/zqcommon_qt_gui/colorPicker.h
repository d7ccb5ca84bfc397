#pragma once

#include <QColor>
#include <QPushButton>

namespace zqcommon_qt_gui {

// A button that shows a colour as a swatch and lets the user choose another
// with the colour dialog.
class colorPicker_t : public QPushButton
{
    Q_OBJECT

public:
    explicit colorPicker_t(QWidget *parent = nullptr);
    explicit colorPicker_t(const QString &text, QWidget *parent = nullptr);
    ~colorPicker_t() override;

    QColor selectedColor() const;
    // Sets the colour (invalid colours are refused).
    void selectedColor(const QColor &colour);
    void setSelectedColor(const QColor &colour);

    QSize sizeHint() const override;

public slots:
    // Opens the colour dialog; a colour chosen there becomes the selection.
    void chooseColor();

signals:
    void colorChanged(const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_colour = Qt::blue;
};

} // namespace zqcommon_qt_gui
