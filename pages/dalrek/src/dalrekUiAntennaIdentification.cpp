/*
 * Shows and edits a receiver's antenna name, serial number and setup ID, its height adjustments
 * and the remote antenna's name. Three binding groups each join a validity test, a show function
 * for the labels and a fill function for the inputs, and the proxy's update signals drive them.
 * Submitting runs the other way: each group's inputs are checked, put in a record and handed to
 * the proxy. The antenna names arrive by signals of their own and feed two combos, so a change to
 * the list also refills the inputs.
 */
#include "vorn-gui-dalrek/dalrekUiAntennaIdentification.h"

#include "dalrekPageFamily.h"
#include "ui_dalrekUiAntennaIdentification.h"

#include "vorn-page-binding/antennaConfigDialogCore.h"
#include "vorn-page-binding/antennaNames.h"
#include "vorn-page-binding/pageBinding.h"
#include "vorn-page-binding/pageFrame.h"

#include "vorn-common-qt/strings.h"
#include "vorn-proxy-common/commandText.h"
#include "vorn_common_qt_gui/errorText.h"

namespace vorn_common_qt_gui {

using tables = dalrekPageTables_t;

// One antenna edited in place. Every group follows the page frame: it is
// sent only once its item has been reported and its widgets are enabled.
struct dalrekUiAntennaIdentification_t::private_t {
    private_t(QWidget* page, vorn_common_qt::remoteDalrekDevice_t* proxy);

    void initAntList();
    void addAntName(const QString& name);
    void showInfo();
    void fillInfo();
    void showAdjust();
    void fillAdjust();
    void showAntRemote();
    void fillAntRemote();
    void submitInfo(errorText_t& errors);
    void submitAdjust(errorText_t& errors);
    void submitAntRemote(errorText_t& errors);
    // The text a receiver command takes, or a line in errors.
    static bool commandText(const QString& what, const QString& text, errorText_t& errors);

    // Qt parent of the form's widgets; not owned here.
    QWidget* page;
    vorn_common_qt::remoteDalrekDevice_t* proxy;
    Ui_dalrekUiAntennaIdentification form;
    // Context of the constructor's lambda connections. It is declared after form, so it is
    // destroyed first and no lambda can run on a form that is gone.
    pageBinding_t binding;
    // The groups are null until the constructor takes them from binding.add(); the submit
    // functions use them unchecked.
    bindingGroup_t* info = nullptr;
    bindingGroup_t* adjust = nullptr;
    bindingGroup_t* remote = nullptr;
};

dalrekUiAntennaIdentification_t::private_t::private_t(QWidget* page_, vorn_common_qt::remoteDalrekDevice_t* proxy_)
    : page(page_), proxy(proxy_)
{
    auto& f = form;
    f.setupUi(page);
    connectFrameButtons(page, f.buttonBox);
    // Names come from the receiver: shown as they stand.
    for (QLabel* l : {f.nameLabel, f.serialNumberLabel, f.antRemoteNameLabel})
        l->setTextFormat(Qt::PlainText);
    auto* p = proxy;
    info = &binding.add([p] { return p->antennaInfoValid(); }, {f.nameLabel, f.serialNumberLabel, f.setupIdLabel},
                        [this] { showInfo(); }, {f.infoGroup}, [this] { fillInfo(); });
    adjust = &binding.add([p] { return p->antennaHeightValid(); },
                          {f.useAdjustmentsLabel, f.slantRangeLabel, f.radiusLabel}, [this] { showAdjust(); },
                          {f.adjustGroup}, [this] { fillAdjust(); });
    remote = &binding.add([p] { return p->antennaRemoteValid(); }, {f.antRemoteNameLabel}, [this] { showAntRemote(); },
                          {f.antRemoteNameCombo}, [this] { fillAntRemote(); });
    using device_t = vorn_common_qt::remoteDalrekDevice_t;
    binding.follow(p, &device_t::antennaInfoUpdated, *info);
    binding.follow(p, &device_t::antennaHeightUpdated, *adjust);
    binding.follow(p, &device_t::antennaRemoteUpdated, *remote);
    QObject::connect(p, &device_t::antennaListReset, &binding, [this] { initAntList(); });
    QObject::connect(p, &device_t::antennaNameAdded, &binding, [this](const QString& name) { addAntName(name); });
    // Must follow the binding.add() calls, since each name added resets every group. updateAll()
    // then brings the groups to what the proxy already holds, without waiting for a signal.
    initAntList();
    binding.updateAll();
}

// Rebuilds both combos from nothing. The fixed entries go first and their places matter: in
// antRemoteNameCombo index 0 is antennaAuto, which fillAntRemote() and submitAntRemote() know by
// its index alone.
void dalrekUiAntennaIdentification_t::private_t::initAntList()
{
    form.nameCombo->clear();
    form.nameCombo->addItem(tables::antennaNone);
    form.antRemoteNameCombo->clear();
    form.antRemoteNameCombo->addItems({tables::antennaAuto, tables::antennaNone});
    for (const QString& name : proxy->antennaList())
        addAntName(name);
}

// A newly listed name puts the receiver's values back into the inputs. A
// name kept for the receiver's own antenna gives way to the list's.
void dalrekUiAntennaIdentification_t::private_t::addAntName(const QString& name)
{
    // The match is exact and case-sensitive, so a name reported twice gives one entry, while two
    // spellings that differ in case give two. Each combo is searched on its own, as one may
    // already hold a name the other lacks.
    for (QComboBox* combo : {form.nameCombo, form.antRemoteNameCombo})
        if (combo->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
            combo->addItem(name);
    binding.resetAll();
}

void dalrekUiAntennaIdentification_t::private_t::showInfo()
{
    const auto& i = proxy->antennaInfo();
    form.nameLabel->setText(QString::fromStdString(i.name));
    form.serialNumberLabel->setText(QString::fromStdString(i.serial));
    form.setupIdLabel->setText(QString::number(i.setupId));
}

// A name the list lacks is kept in the combo, so that Apply sends it back
// rather than an empty name.
void dalrekUiAntennaIdentification_t::private_t::fillInfo()
{
    const auto& i = proxy->antennaInfo();
    selectKeepingName(form.nameCombo, QString::fromStdString(i.name));
    form.serialNumberLineEdit->setText(QString::fromStdString(i.serial));
    setEditUInt(form.setupIdLineEdit, i.setupId, 3);
}

void dalrekUiAntennaIdentification_t::private_t::showAdjust()
{
    const auto& h = proxy->antennaHeight();
    form.useAdjustmentsLabel->setText(h.useHeight ? vorn_common_qt::YesString : vorn_common_qt::NoString);
    form.slantRangeLabel->setText(QString::number(h.slantRange, 'g', 6));
    form.radiusLabel->setText(QString::number(h.radius, 'g', 6));
}

// Combo index 0 means no and 1 means yes, the same order submitAdjust() reads back. Each length is
// spread over a sign combo and a line edit.
void dalrekUiAntennaIdentification_t::private_t::fillAdjust()
{
    const auto& h = proxy->antennaHeight();
    form.useAdjustmentsCombo->setCurrentIndex(h.useHeight ? 1 : 0);
    page_detail::showMillimetres(form.slantRangeSignCombo, form.slantRangeLineEdit, h.slantRange);
    page_detail::showMillimetres(form.radiusSignCombo, form.radiusLineEdit, h.radius);
}

// The name is shown in automatic mode too: with useAuto set and the name ABC the label reads
// "(Auto) ABC".
void dalrekUiAntennaIdentification_t::private_t::showAntRemote()
{
    const auto& r = proxy->antennaRemote();
    form.antRemoteNameLabel->setText((r.useAuto ? QWidget::tr("(Auto) ") : QString()) + QString::fromStdString(r.name));
}

void dalrekUiAntennaIdentification_t::private_t::fillAntRemote()
{
    const auto& r = proxy->antennaRemote();
    if (r.useAuto)
        form.antRemoteNameCombo->setCurrentIndex(0);
    else
        selectKeepingName(form.antRemoteNameCombo, QString::fromStdString(r.name));
}

// An empty result from commandTextError() means the text can be sent. Otherwise its message
// becomes one line in errors and the caller must not send.
bool dalrekUiAntennaIdentification_t::private_t::commandText(const QString& what, const QString& text,
                                                             errorText_t& errors)
{
    const QString error = vorn_common_qt::commandTextError(what, text, 0, tables::antennaTextMaxLength, tables::commandFrameBytes);
    if (!error.isEmpty())
        errors << error << Qt::endl;
    return error.isEmpty();
}

// Sends name, serial number and setup ID as one record, or nothing if one of them is refused. All
// three are checked even after a failure, so that one Apply reports every mistake.
void dalrekUiAntennaIdentification_t::private_t::submitInfo(errorText_t& errors)
{
    auto& f = form;
    if (!info->sendable() || f.nameCombo->currentIndex() < 0)
        return;
    vorn_common_qt::dalrekAntennaInfo_t i;
    // Upper-cased before the check, so the text checked is the text sent: abc1 goes out as ABC1.
    const QString name = f.nameCombo->currentText().toUpper();
    const QString serial = f.serialNumberLineEdit->text();
    bool ok = commandText(QWidget::tr("IGS antenna name"), name, errors);
    // The call stands left of && so that it runs, and reports, even when the name has failed;
    // uintToSend() stands first in its condition for the same reason.
    ok = commandText(QWidget::tr("Serial number"), serial, errors) && ok;
    if (!uintToSend(*info, f.setupIdLineEdit, tables::setupId.lo, tables::setupId.hi, tables::setupId.message, errors,
                    i.setupId) ||
        !ok)
        return;
    i.name = name.toStdString();
    i.serial = serial.toStdString();
    proxy->setAntennaInfo(i);
}

// The record carries the antenna height too, which this page neither shows
// nor edits: it goes back as the receiver reported it.
void dalrekUiAntennaIdentification_t::private_t::submitAdjust(errorText_t& errors)
{
    auto& f = form;
    if (!adjust->sendable())
        return;
    vorn_common_qt::dalrekAntennaHeight_t h = proxy->antennaHeight();
    // Only an index above 0 means yes; a combo with nothing selected (-1) counts as no.
    h.useHeight = f.useAdjustmentsCombo->currentIndex() > 0;
    bool ok = page_detail::signedMillimetres(f.slantRangeSignCombo, f.slantRangeLineEdit, tables::slantRange, errors,
                                             h.slantRange);
    // Again the call comes before && ok, so a bad slant range does not hide a bad radius.
    ok = page_detail::signedMillimetres(f.radiusSignCombo, f.radiusLineEdit, tables::antennaRadius, errors,
                                        h.radius) &&
         ok;
    if (ok) {
        proxy->setAntennaHeight(h);
        // Counted only after a record has really been handed to the proxy.
        binding.countSend();
    }
}

// Index 0 is automatic mode, whatever its text says, and goes out with an empty name. Any other
// entry is sent by its upper-cased text, and an index of -1 sends nothing.
void dalrekUiAntennaIdentification_t::private_t::submitAntRemote(errorText_t& errors)
{
    QComboBox* combo = form.antRemoteNameCombo;
    const int i = combo->currentIndex();
    if (!remote->sendable() || i < 0)
        return;
    vorn_common_qt::dalrekAntennaRemote_t r;
    r.useAuto = i == 0;
    const QString name = r.useAuto ? QString() : combo->currentText().toUpper();
    if (!commandText(QWidget::tr("IGS antenna name"), name, errors))
        return;
    r.name = name.toStdString();
    proxy->setAntennaRemote(r);
    binding.countSend();
}

dalrekUiAntennaIdentification_t::dalrekUiAntennaIdentification_t(vorn_common_qt::remoteDalrekDevice_t* proxy)
    : QWidget(nullptr), d(new private_t(this, proxy))
{
}

// Runs before the QWidget base destroys the child widgets, so the binding and its connections end
// while the widgets still exist.
dalrekUiAntennaIdentification_t::~dalrekUiAntennaIdentification_t() { delete d; }

// The groups are independent: a mistake in one does not keep the others from being sent. The lines
// gathered from all three are reported together at the end.
void dalrekUiAntennaIdentification_t::submit()
{
    errorText_t errors;
    d->submitInfo(errors);
    d->submitAdjust(errors);
    d->submitAntRemote(errors);
    errors.report(this);
}

void dalrekUiAntennaIdentification_t::reset() { d->binding.resetAll(); }

// The order of the answers does not matter: a name missing from the list is kept in its combo, and
// a name listed later refills the inputs.
void dalrekUiAntennaIdentification_t::query()
{
    d->proxy->queryAntennaList();
    d->proxy->queryAntennaInfo();
    d->proxy->queryAntennaHeight();
    d->proxy->queryAntennaRemote();
}

} // namespace vorn_common_qt_gui
