#pragma once

#include <QLabel>
#include <QPixmap>
#include <QVector>

namespace vorn_common_qt_gui {

// A label that paints what lies under it itself, as the windows under it
// draw it, so that a new text repaints the label alone and not the group
// boxes, splitter and window it stands on. What lies under it is drawn
// once and kept until the label or one of the widgets under it moves,
// changes size, palette, style or state.
class backdropLabel_t : public QLabel
{
    Q_OBJECT

public:
    explicit backdropLabel_t(const QString &text = QString(), QWidget *parent = nullptr);
    ~backdropLabel_t() override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The label's place in each widget under it, and their sizes.
    QVector<int> backdropKey() const;
    void buildBackdrop();

    QPixmap m_backdrop;
    QVector<int> m_key;
};

} // namespace vorn_common_qt_gui
