/*
 * Runs one dialog that edits a single antenna's record, although the receiver takes the records of
 * both antennas together. The caller picks the antenna with setAntenna(), fills the widgets with
 * setInfo() and setHeight(), and then shows the dialog. On OK, submit() gathers every input error
 * before deciding; if there are none, it puts the edited record beside the other antenna's
 * reported one, sends both and closes. The name list follows the proxy's antenna list through its
 * signals.
 */
#ifndef VORN_PAGE_BINDING_ANTENNACONFIGDIALOGCORE_H
#define VORN_PAGE_BINDING_ANTENNACONFIGDIALOGCORE_H

// The antenna configuration dialog of any receiver family: one antenna's
// IGS name, serial number, setup ID and height adjustments. OK sends both
// antennas' records: the edited one from the dialog, the other one as the
// receiver reported it.
//
// Family gives the proxy (device_t), the antenna records and values and the
// tables; Form is the dialog's Designer form.

#include "vorn-page-binding/antennaNames.h"
#include "vorn-page-binding/pageBinding.h"
#include "vorn-page-binding/submitSteps.h"

#include "vorn-proxy-common/commandText.h"
#include "vorn_common_qt_gui/errorText.h"

#include <QDialog>
#include <QDialogButtonBox>

#include <cmath>
#include <initializer_list>

namespace vorn_common_qt_gui {

namespace page_detail {

// A signed millimetre value from its sign combo and edit; false, with the
// range's line written, when it does not read or lies outside.
inline bool signedMillimetres(const QComboBox* sign, const QLineEdit* edit, const range_t<double>& r,
                              errorText_t& errors, double& out)
{
    // The edit holds the magnitude and the sign list the sign: 12 with the second sign entry gives
    // -12, and that signed value is what the range is tested against. Both ends of the range are
    // accepted. out is written even on failure, so the caller must not use it after false.
    bool ok = false;
    out = edit->text().toDouble(&ok);
    if (sign->currentIndex() > 0)
        out = -out;
    if (ok && out >= r.lo && out <= r.hi)
        return true;
    errors << r.message << r.lo << " - " << r.hi << Qt::endl;
    return false;
}

inline void showMillimetres(QComboBox* sign, QLineEdit* edit, double value)
{
    // Whole millimetres are shown and the fraction is cut, not rounded: -12.7 shows as 12 with the
    // minus entry.
    setEditUInt(edit, unsigned(std::trunc(std::fabs(value))), 5);
    // The sign is taken after cutting, so -0.4 shows as a plain 0 and not as minus 0.
    sign->setCurrentIndex(value < 0 && std::trunc(value) != 0 ? 1 : 0);
}

} // namespace page_detail

template <typename Family, typename Form>
class antennaConfigDialogCore_t {
public:
    using device_t = typename Family::device_t;
    using tables = typename Family::tables;

    antennaConfigDialogCore_t(QDialog* dialog, device_t* proxy);

    // Must come before submit(), which uses the antenna kept here to choose the record to replace;
    // until then it is the first antenna.
    void setAntenna(typename Family::antenna_t antenna);
    void setInfo(const typename Family::antennaInfo_t& info);
    void setHeight(const typename Family::antennaHeight_t& height);
    void submit();

private:
    void initAntList();
    void addAntName(const QString& name);
    void checkAdjust();

    QDialog* dialog;
    device_t* proxy;
    Form form;
    typename Family::antenna_t current = Family::antenna1;
    // Connections made for the core end with it.
    QObject context;
};

template <typename Family, typename Form>
antennaConfigDialogCore_t<Family, Form>::antennaConfigDialogCore_t(QDialog* dialog_, device_t* proxy_)
    : dialog(dialog_), proxy(proxy_)
{
    // The form's widgets exist only after setupUi(), so the connections and the first fill have to
    // follow it.
    auto& f = form;
    f.setupUi(dialog);
    // OK runs submit() and not the dialog's own accept, so the dialog stays open with its input
    // when something is wrong.
    QObject::connect(f.buttonBox, &QDialogButtonBox::accepted, &context, [this] { submit(); });
    QObject::connect(f.buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    QObject::connect(f.useAdjustmentsCombo, qOverload<int>(&QComboBox::currentIndexChanged), &context,
                     [this] { checkAdjust(); });
    QObject::connect(proxy, &device_t::antennaListReset, &context, [this] { initAntList(); });
    QObject::connect(proxy, &device_t::antennaNameAdded, &context, [this](const QString& name) { addAntName(name); });
    initAntList();
    // The list's signal comes only on a change of index, so the first enabled state has to be set
    // by hand.
    checkAdjust();
}

template <typename Family, typename Form>
void antennaConfigDialogCore_t<Family, Form>::setAntenna(typename Family::antenna_t antenna)
{
    current = antenna;
    form.antennaLabel->setText(Family::antennaName(antenna));
}

template <typename Family, typename Form>
void antennaConfigDialogCore_t<Family, Form>::setInfo(const typename Family::antennaInfo_t& info)
{
    // The reported name goes through the same helper as the page's remote antenna, so both lists
    // treat a name outside the antenna list alike.
    selectKeepingName(form.nameCombo, QString::fromStdString(info.name));
    form.serialNumberLineEdit->setText(QString::fromStdString(info.serial));
    setEditUInt(form.setupIdLineEdit, info.setupId, 3);
}

template <typename Family, typename Form>
void antennaConfigDialogCore_t<Family, Form>::setHeight(const typename Family::antennaHeight_t& height)
{
    auto& f = form;
    // Index 0 means no adjustments and index 1 means use them; checkAdjust() and submit() read the
    // list the same way.
    f.useAdjustmentsCombo->setCurrentIndex(height.useHeight ? 1 : 0);
    page_detail::showMillimetres(f.slantRangeSignCombo, f.slantRangeLineEdit, height.slantRange);
    page_detail::showMillimetres(f.radiusSignCombo, f.radiusLineEdit, height.radius);
}

template <typename Family, typename Form>
void antennaConfigDialogCore_t<Family, Form>::checkAdjust()
{
    auto& f = form;
    // Switching the adjustments off only greys the fields; their values stay and are still checked
    // and sent by submit().
    const bool on = f.useAdjustmentsCombo->currentIndex() != 0;
    for (QWidget* w : std::initializer_list<QWidget*>{f.slantRangeLineEdit, f.slantRangeSignCombo, f.radiusLineEdit,
                                                     f.radiusSignCombo})
        w->setEnabled(on);
}

template <typename Family, typename Form>
void antennaConfigDialogCore_t<Family, Form>::initAntList()
{
    // Starts from an empty list so that a repeated reset does not double the names; the "none"
    // entry goes in ahead of the receiver's names.
    form.nameCombo->clear();
    form.nameCombo->addItem(tables::antennaNone);
    for (const QString& name : proxy->antennaList())
        addAntName(name);
}

template <typename Family, typename Form>
void antennaConfigDialogCore_t<Family, Form>::addAntName(const QString& name) { form.nameCombo->addItem(name); }

template <typename Family, typename Form>
void antennaConfigDialogCore_t<Family, Form>::submit()
{
    auto& f = form;
    auto* p = proxy;
    errorText_t errors;
    // Both antennas go in one message each: without the receiver's record
    // of the other antenna, sending would wipe it.
    if (!p->antennaInfoValid())
        errors << QDialog::tr(tables::antennaInfoMissing) << Qt::endl;
    if (!p->antennaHeightValid())
        errors << QDialog::tr(tables::antennaHeightMissing) << Qt::endl;
    // The proxy's getters take a flag for the second antenna: false for the first, true for the
    // second.
    const bool second = current != Family::antenna1;
    // The height starts as a copy of the reported record and the dialog's values are written over
    // it, while the info record is built wholly from the dialog.
    typename Family::antennaHeight_t height = p->antennaHeight(second);
    typename Family::antennaInfo_t info;
    // The name is sent in upper case; the serial number goes as typed.
    const QString name = f.nameCombo->currentText().toUpper();
    const QString serial = f.serialNumberLineEdit->text();
    for (const auto& text :
         {qMakePair(QDialog::tr("IGS antenna name"), name), qMakePair(QDialog::tr("Serial number"), serial)}) {
        // An empty result means the text can be sent. Both texts share one length limit and one
        // command frame size, and each gets its own error line.
        const QString error =
            vorn_common_qt::commandTextError(text.first, text.second, 0, tables::antennaTextMaxLength,
                                             tables::commandFrameBytes);
        if (!error.isEmpty())
            errors << error << Qt::endl;
    }
    info.name = name.toStdString();
    info.serial = serial.toStdString();
    bool ok = false;
    info.setupId = f.setupIdLineEdit->text().toUInt(&ok, 10);
    // The parse result is tested as well as the limit, because text that does not parse yields 0,
    // which would otherwise pass as an ID.
    if (!ok || info.setupId > tables::setupId.hi)
        errors << tables::setupId.message << tables::setupId.lo << " - " << tables::setupId.hi << Qt::endl;
    height.useHeight = f.useAdjustmentsCombo->currentIndex() > 0;
    // The return values are not needed: a failure has already written its line to errors, and the
    // report below then stops the sending.
    page_detail::signedMillimetres(f.slantRangeSignCombo, f.slantRangeLineEdit, tables::slantRange, errors,
                                   height.slantRange);
    page_detail::signedMillimetres(f.radiusSignCombo, f.radiusLineEdit, tables::antennaRadius, errors, height.radius);
    // The one gate before sending: with any error reported nothing goes out, so the two messages
    // are not sent with half-checked input.
    if (errors.report(dialog))
        return;
    // Both reported records are taken first and the edited one then replaces its own slot. When
    // the second antenna is edited, slot 1 gets the dialog's values and slot 0 goes back as the
    // receiver reported it.
    typename Family::antennaInfo_t infos[2] = {p->antennaInfo(false), p->antennaInfo(true)};
    typename Family::antennaHeight_t heights[2] = {p->antennaHeight(false), p->antennaHeight(true)};
    infos[second ? 1 : 0] = info;
    heights[second ? 1 : 0] = height;
    p->setAntennaInfo(infos[0], infos[1]);
    p->setAntennaHeight(heights[0], heights[1]);
    dialog->close();
}

} // namespace vorn_common_qt_gui

#endif
