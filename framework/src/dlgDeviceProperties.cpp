#include "tarsel/dlgDeviceProperties.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarsel {

dlgDeviceProperties_t::dlgDeviceProperties_t(context_t *context, QWidget *parent)
    : deviceDialog_t(context, parent), m_name(new QLineEdit(this)), m_colourButton(new QPushButton(this))
{
    setObjectName(QStringLiteral("dlgDeviceProperties"));
    setWindowTitle(QStringLiteral("Device Properties"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Device Name:"), m_name);
    form->addRow(QStringLiteral("Device Color:"), m_colourButton);
    layout->addLayout(form);
    auto *box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(box);
    connect(box, &QDialogButtonBox::accepted, this, &dlgDeviceProperties_t::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_colourButton, &QPushButton::clicked, this, [this]() {
        const QColor c = QColorDialog::getColor(m_colour, this, QStringLiteral("Device Color"));
        if (c.isValid())
            setChosenColor(c);
    });
}

void dlgDeviceProperties_t::setChosenColor(const QColor &colour)
{
    m_colour = colour;
    m_colourButton->setStyleSheet(QStringLiteral("background-color: %1;").arg(colour.name()));
    m_colourButton->setText(colour.name());
}

void dlgDeviceProperties_t::showEvent(QShowEvent *event)
{
    m_name->setText(deviceName());
    setChosenColor(deviceColor());
    deviceDialog_t::showEvent(event);
}

void dlgDeviceProperties_t::accept()
{
    const QString name = m_name->text().trimmed();
    if (name.isEmpty()) {
        QMessageBox::warning(this, QStringLiteral("Invalid Name"), QStringLiteral("Please enter a device name."),
                             QMessageBox::Ok);
        return;
    }
    setDeviceName(name);
    setDeviceColor(m_colour);
    emit configurationModified();
    deviceDialog_t::accept();
}

} // namespace tarsel
