#include "vorn-gui-hemisphere/hemisphereUiCustomSatDialog.h"

#include "ui_hemisphereUiCustomSatDialog.h"

#include "vorn-message-hemisphere/remoteBramlet.h"

#include "vorn_common_qt_gui/errorText.h"
#include "vorn_common_qt_gui/maskedNumberEdit.h"

namespace vorn_common_qt_gui {

struct hemisphereUiCustomSatDialog_t::private_t {
    vorn_common_qt::remoteBramlet_t* proxy = nullptr;
    Ui_hemisphereUiCustomSatDialog form;
    // what the fields held when last accepted (at first, the form's own)
    QString keptFrequency, keptBaud;

    void keep()
    {
        keptFrequency = form.freqLineEdit->text();
        keptBaud = form.baudLineEdit->text();
    }
};

hemisphereUiCustomSatDialog_t::hemisphereUiCustomSatDialog_t(vorn_common_qt::remoteBramlet_t* proxy,
                                                             QWidget* parent)
    : QDialog(parent), d(new private_t)
{
    d->proxy = proxy;
    d->form.setupUi(this);
    // a typed frequency reads in the field's form: "2.5" is 0002.5000
    alignNumberEdit(d->form.freqLineEdit, 9, 4);
    connect(d->form.buttonBox, &QDialogButtonBox::accepted, this, &hemisphereUiCustomSatDialog_t::submit);
    connect(d->form.buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Cancel (the button, Escape or the window's close) drops what was typed
    d->keep();
    connect(this, &QDialog::rejected, this, [this] {
        d->form.freqLineEdit->setText(d->keptFrequency);
        d->form.baudLineEdit->setText(d->keptBaud);
    });
}

hemisphereUiCustomSatDialog_t::~hemisphereUiCustomSatDialog_t()
{
    delete d;
}

// The receiver would tune to 0 MHz at 0 baud for the untouched form, so
// only a real frequency and baud rate go out.
void hemisphereUiCustomSatDialog_t::submit()
{
    bool freqOk = false, baudOk = false;
    const double frequency = d->form.freqLineEdit->text().trimmed().toDouble(&freqOk);
    const unsigned baud = d->form.baudLineEdit->text().trimmed().toUInt(&baudOk, 10);
    errorText_t errors;
    if (!freqOk || !(frequency > 0))
        errors << tr("Frequency must be above 0 MHz") << Qt::endl;
    if (!baudOk || baud == 0)
        errors << tr("Baud rate must be above 0") << Qt::endl;
    if (errors.report(this))
        return;
    d->proxy->selectLbandSat(frequency, baud);
    d->keep();
    accept();
}

} // namespace vorn_common_qt_gui
