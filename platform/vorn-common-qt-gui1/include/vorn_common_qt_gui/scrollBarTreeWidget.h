#pragma once

#include <QTreeWidget>

namespace vorn_common_qt_gui {

// A tree widget whose scroll bars appear as needed and whose size hint asks
// for room for every column, so a page shows its list without clipping.
class scrollBarTreeWidget_t : public QTreeWidget
{
    Q_OBJECT

public:
    explicit scrollBarTreeWidget_t(QWidget *parent = nullptr);
    ~scrollBarTreeWidget_t() override;

    QSize sizeHint() const override;
};

} // namespace vorn_common_qt_gui
