#pragma once
// The device's name and colour.

#include "tarsel/dialogBases.h"

class QLineEdit;
class QPushButton;

namespace tarsel {

class dlgDeviceProperties_t : public deviceDialog_t
{
    Q_OBJECT
public:
    dlgDeviceProperties_t(context_t *context, QWidget *parent);
    QColor chosenColor() const { return m_colour; }
    void setChosenColor(const QColor &colour);
    QLineEdit *nameEdit() const { return m_name; }
public slots:
    void accept() override;
protected:
    void showEvent(QShowEvent *event) override;
private:
    QLineEdit *m_name;
    QPushButton *m_colourButton;
    QColor m_colour;
};

} // namespace tarsel
