#include "vorn-gui-misket/misketUiAntennaConfigDialog.h"

#include "vorn-page-binding/antennaNames.h"
#include "misketPageTables.h"
#include "ui_misketUiAntennaConfigDialog.h"

#include "vorn-message-misket/misketNames.h"
#include "vorn-message-misket/remoteMisketDevice.h"
#include "vorn-page-binding/pageBinding.h"
#include "vorn-proxy-common/commandText.h"

#include "vorn_common_qt_gui/errorText.h"

#include <cmath>

namespace vorn_common_qt_gui {

using namespace vorn_common_qt;
using tables = misketPageTables_t;

namespace {

// A signed millimetre value from its sign combo and edit; false, with the
// range's line written, when it does not read or lies outside.
bool signedMillimetres(const QComboBox* sign, const QLineEdit* edit, const range_t<double>& r, errorText_t& errors,
                       double& out)
{
    bool ok = false;
    out = edit->text().toDouble(&ok);
    if (sign->currentIndex() > 0)
        out = -out;
    if (ok && out >= r.lo && out <= r.hi)
        return true;
    errors << r.message << r.lo << " - " << r.hi << Qt::endl;
    return false;
}

void showMillimetres(QComboBox* sign, QLineEdit* edit, double value)
{
    setEditUInt(edit, unsigned(std::trunc(std::fabs(value))), 5);
    sign->setCurrentIndex(value < 0 && std::trunc(value) != 0 ? 1 : 0);
}

} // namespace

struct misketUiAntennaConfigDialog_t::private_t {
    remoteMisketDevice_t* proxy;
    Ui_misketUiAntennaConfigDialog form;
    misketAntenna_t antenna = misketAntenna1;
};

misketUiAntennaConfigDialog_t::misketUiAntennaConfigDialog_t(remoteMisketDevice_t* proxy, QWidget* parent)
    : QDialog(parent), d(new private_t{proxy, {}})
{
    auto& f = d->form;
    f.setupUi(this);
    connect(f.buttonBox, &QDialogButtonBox::accepted, this, &misketUiAntennaConfigDialog_t::submit);
    connect(f.buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(f.useAdjustmentsCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &misketUiAntennaConfigDialog_t::checkAdjust);
    connect(proxy, &remoteMisketDevice_t::antennaListReset, this, &misketUiAntennaConfigDialog_t::initAntList);
    connect(proxy, &remoteMisketDevice_t::antennaNameAdded, this, &misketUiAntennaConfigDialog_t::addAntName);
    initAntList();
    checkAdjust();
}

misketUiAntennaConfigDialog_t::~misketUiAntennaConfigDialog_t() { delete d; }

void misketUiAntennaConfigDialog_t::setAntenna(misketAntenna_t antenna)
{
    d->antenna = antenna;
    d->form.antennaLabel->setText(misketAntennaName(antenna));
}

void misketUiAntennaConfigDialog_t::setInfo(const misketAntennaInfo_t& info)
{
    selectKeepingName(d->form.nameCombo, QString::fromStdString(info.name));
    d->form.serialNumberLineEdit->setText(QString::fromStdString(info.serial));
    setEditUInt(d->form.setupIdLineEdit, info.setupId, 3);
}

void misketUiAntennaConfigDialog_t::setHeight(const misketAntennaHeight_t& height)
{
    auto& f = d->form;
    f.useAdjustmentsCombo->setCurrentIndex(height.useHeight ? 1 : 0);
    showMillimetres(f.slantRangeSignCombo, f.slantRangeLineEdit, height.slantRange);
    showMillimetres(f.radiusSignCombo, f.radiusLineEdit, height.radius);
}

void misketUiAntennaConfigDialog_t::checkAdjust()
{
    auto& f = d->form;
    const bool on = f.useAdjustmentsCombo->currentIndex() != 0;
    for (QWidget* w : std::initializer_list<QWidget*>{f.slantRangeLineEdit, f.slantRangeSignCombo, f.radiusLineEdit,
                                                     f.radiusSignCombo})
        w->setEnabled(on);
}

void misketUiAntennaConfigDialog_t::initAntList()
{
    d->form.nameCombo->clear();
    d->form.nameCombo->addItem(tables::antennaNone);
    for (const QString& name : d->proxy->antennaList())
        addAntName(name);
}

void misketUiAntennaConfigDialog_t::addAntName(const QString& name) { d->form.nameCombo->addItem(name); }

void misketUiAntennaConfigDialog_t::submit()
{
    auto& f = d->form;
    auto* p = d->proxy;
    errorText_t errors;
    // Both antennas go in one message each: without the receiver's record
    // of the other antenna, sending would wipe it.
    if (!p->antennaInfoValid())
        errors << tr(tables::antennaInfoMissing) << Qt::endl;
    if (!p->antennaHeightValid())
        errors << tr(tables::antennaHeightMissing) << Qt::endl;
    const bool second = d->antenna != misketAntenna1;
    misketAntennaHeight_t height = p->antennaHeight(second);
    misketAntennaInfo_t info;
    const QString name = f.nameCombo->currentText().toUpper();
    const QString serial = f.serialNumberLineEdit->text();
    for (const auto& text : {qMakePair(tr("IGS antenna name"), name), qMakePair(tr("Serial number"), serial)}) {
        const QString error = commandTextError(text.first, text.second, 0, tables::antennaTextMaxLength);
        if (!error.isEmpty())
            errors << error << Qt::endl;
    }
    info.name = name.toStdString();
    info.serial = serial.toStdString();
    bool ok = false;
    info.setupId = f.setupIdLineEdit->text().toUInt(&ok, 10);
    if (!ok || info.setupId > tables::setupId.hi)
        errors << tables::setupId.message << tables::setupId.lo << " - " << tables::setupId.hi << Qt::endl;
    height.useHeight = f.useAdjustmentsCombo->currentIndex() > 0;
    signedMillimetres(f.slantRangeSignCombo, f.slantRangeLineEdit, tables::slantRange, errors, height.slantRange);
    signedMillimetres(f.radiusSignCombo, f.radiusLineEdit, tables::antennaRadius, errors, height.radius);
    if (errors.report(this))
        return;
    misketAntennaInfo_t infos[2] = {p->antennaInfo(false), p->antennaInfo(true)};
    misketAntennaHeight_t heights[2] = {p->antennaHeight(false), p->antennaHeight(true)};
    infos[second ? 1 : 0] = info;
    heights[second ? 1 : 0] = height;
    p->setAntennaInfo(infos[0], infos[1]);
    p->setAntennaHeight(heights[0], heights[1]);
    close();
}

} // namespace vorn_common_qt_gui
