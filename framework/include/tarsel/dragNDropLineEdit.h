#pragma once
// A line edit that takes the path of a file dropped on it.

#include <QLineEdit>

namespace tarsel {

class dragNDropLineEdit_t : public QLineEdit
{
    Q_OBJECT
public:
    explicit dragNDropLineEdit_t(QWidget *parent = nullptr);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
};

} // namespace tarsel
