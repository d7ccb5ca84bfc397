#ifndef VORN_PAGE_BINDING_CUSTOMSATDIALOGCORE_H
#define VORN_PAGE_BINDING_CUSTOMSATDIALOGCORE_H

// A receiver's one user-defined correction satellite: its ID and downlink
// frequency (shown and entered in MHz), defined or cleared. Family gives
// the proxy (device_t) and the tables; Form is the dialog's form.

#include "vorn-page-binding/pageBinding.h"

#include "vorn-common-qt/strings.h"
#include "vorn_common_qt_gui/errorText.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

namespace vorn_common_qt_gui {

template <typename Family, typename Form>
class customSatDialogCore_t {
public:
    using device_t = typename Family::device_t;
    using tables = typename Family::tables;
    using access = typename Family::correctionSatAccess;

    customSatDialogCore_t(QDialog* dialog, device_t* proxy);

private:
    void updateCustomSat();
    void defineCustomSat();
    void deleteCustomSat();

    QDialog* dialog;
    device_t* proxy;
    Form form;
    // Connections made for the core end with it.
    QObject context;
};

template <typename Family, typename Form>
customSatDialogCore_t<Family, Form>::customSatDialogCore_t(QDialog* dialog_, device_t* proxy_)
    : dialog(dialog_), proxy(proxy_)
{
    auto& f = form;
    f.setupUi(dialog);
    // "1545.5" typed reads 1545.5000, never "1545.5   " or "2   .5"
    alignNumberEdit(f.freqLineEdit, 9, 4);
    auto* define = new QPushButton(QDialog::tr("Define Satellite"), dialog);
    define->setObjectName(QStringLiteral("defineButton"));
    auto* clear = new QPushButton(QDialog::tr("Clear Satellite"), dialog);
    clear->setObjectName(QStringLiteral("clearButton"));
    f.buttonBox->addButton(define, QDialogButtonBox::ActionRole);
    f.buttonBox->addButton(clear, QDialogButtonBox::ActionRole);
    QObject::connect(define, &QPushButton::clicked, &context, [this] { defineCustomSat(); });
    QObject::connect(clear, &QPushButton::clicked, &context, [this] { deleteCustomSat(); });
    QObject::connect(f.buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    QObject::connect(proxy, access::userSatUpdated, &context, [this] { updateCustomSat(); });
    updateCustomSat();
}

template <typename Family, typename Form>
void customSatDialogCore_t<Family, Form>::updateCustomSat()
{
    const device_t& p = *proxy;
    auto& f = form;
    if (!access::userSatValid(p) || !access::userSatDefined(p)) {
        f.idLabel->setText(vorn_common_qt::NoDataString);
        f.freqLabel->setText(vorn_common_qt::NoDataString);
        return;
    }
    const int id = access::userSatId(p);
    const double mhz = double(access::userSatFrequency(p)) / 1000.0;
    f.idLabel->setText(QString::number(id));
    setEditUInt(f.idLineEdit, unsigned(id), 3);
    f.freqLabel->setText(QString::number(mhz, 'f', 4));
    setEditDouble(f.freqLineEdit, mhz, 9, 4);
}

// A definition is sent only from numbers the operator entered: text that
// does not read would otherwise go out as satellite 0 or frequency 0.
template <typename Family, typename Form>
void customSatDialogCore_t<Family, Form>::defineCustomSat()
{
    errorText_t errors;
    bool idOk = false;
    bool freqOk = false;
    const int id = form.idLineEdit->text().toInt(&idOk, 10);
    const float mhz = form.freqLineEdit->text().toFloat(&freqOk);
    if (!idOk)
        errors << QWidget::tr(tables::customIdError) << Qt::endl;
    if (!freqOk)
        errors << QWidget::tr(tables::customFrequencyError) << Qt::endl;
    if (errors.report(dialog))
        return;
    access::defineUserSat(*proxy, id, mhz * 1000.0f);
}

template <typename Family, typename Form>
void customSatDialogCore_t<Family, Form>::deleteCustomSat() { access::deleteUserSat(*proxy); }

} // namespace vorn_common_qt_gui

#endif
