#include "vorn-gui-misket/misketUiCustomSatDialog.h"

#include "misketPageTables.h"
#include "ui_misketUiCustomSatDialog.h"

#include "vorn-message-misket/remoteMisketDevice.h"
#include "vorn-page-binding/pageBinding.h"

#include "vorn-common-qt/strings.h"
#include "vorn_common_qt_gui/errorText.h"

#include <QPushButton>

namespace vorn_common_qt_gui {

using namespace vorn_common_qt;
using tables = misketPageTables_t;

struct misketUiCustomSatDialog_t::private_t {
    remoteMisketDevice_t* proxy;
    Ui_misketUiCustomSatDialog form;
};

misketUiCustomSatDialog_t::misketUiCustomSatDialog_t(remoteMisketDevice_t* proxy, QWidget* parent)
    : QDialog(parent), d(new private_t{proxy, {}})
{
    auto& f = d->form;
    f.setupUi(this);
    auto* define = new QPushButton(tr("Define Satellite"), this);
    define->setObjectName(QStringLiteral("defineButton"));
    auto* clear = new QPushButton(tr("Clear Satellite"), this);
    clear->setObjectName(QStringLiteral("clearButton"));
    f.buttonBox->addButton(define, QDialogButtonBox::ActionRole);
    f.buttonBox->addButton(clear, QDialogButtonBox::ActionRole);
    connect(define, &QPushButton::clicked, this, &misketUiCustomSatDialog_t::defineCustomSat);
    connect(clear, &QPushButton::clicked, this, &misketUiCustomSatDialog_t::deleteCustomSat);
    connect(f.buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(proxy, &remoteMisketDevice_t::userCorrectionSatUpdated, this, &misketUiCustomSatDialog_t::updateCustomSat);
    updateCustomSat();
}

misketUiCustomSatDialog_t::~misketUiCustomSatDialog_t() { delete d; }

void misketUiCustomSatDialog_t::updateCustomSat()
{
    auto* p = d->proxy;
    auto& f = d->form;
    if (!p->userCorrectionSatValid() || !p->userCorrectionSatDefined()) {
        f.idLabel->setText(NoDataString);
        f.freqLabel->setText(NoDataString);
        return;
    }
    const int id = p->userCorrectionSatId();
    const double mhz = double(p->userCorrectionSatFrequency()) / 1000.0;
    f.idLabel->setText(QString::number(id));
    setEditUInt(f.idLineEdit, unsigned(id), 3);
    f.freqLabel->setText(QString::number(mhz, 'f', 4));
    setEditDouble(f.freqLineEdit, mhz, 9, 4);
}

// A definition is sent only from numbers the operator entered: text that
// does not read would otherwise go out as satellite 0 or frequency 0.
void misketUiCustomSatDialog_t::defineCustomSat()
{
    errorText_t errors;
    bool idOk = false;
    bool freqOk = false;
    const int id = d->form.idLineEdit->text().toInt(&idOk, 10);
    const float mhz = d->form.freqLineEdit->text().toFloat(&freqOk);
    if (!idOk)
        errors << tr(tables::customIdError) << Qt::endl;
    if (!freqOk)
        errors << tr(tables::customFrequencyError) << Qt::endl;
    if (errors.report(this))
        return;
    d->proxy->defineUserCorrectionSat(id, mhz * 1000.0f);
}

void misketUiCustomSatDialog_t::deleteCustomSat() { d->proxy->deleteUserCorrectionSat(); }

} // namespace vorn_common_qt_gui
