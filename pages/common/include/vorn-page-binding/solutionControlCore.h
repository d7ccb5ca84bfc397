/*
 * Joins one settings page's widgets to a receiver proxy: reported values flow into labels and
 * edits, and Apply sends edited values back. Most settings are binding groups made in buildGroups
 * and refreshed by proxy signals wired in connectProxy. The correction service controls and the
 * navigation rate list lie outside those groups, so they have their own update, reset and submit
 * methods and a flag each for their first fill. submit runs its steps in turn, gathers their
 * failures in one errorText_t and reports once at the end. Construction order matters: widgets,
 * then PRN slots, then groups, then connections, then a first refresh.
 */
#ifndef VORN_PAGE_BINDING_SOLUTIONCONTROLCORE_H
#define VORN_PAGE_BINDING_SOLUTIONCONTROLCORE_H

// The position-solution settings page of any receiver family: elevation
// mask, PDOP limit, geoidal model, datum, solid earth tide, rapid recovery,
// the monitoring navigation rate, SBAS selection, the correction inputs and
// how the correction service is delivered.
//
// Family gives the proxy (device_t), the message types and values the page
// builds and the tables (see pages/misket/src/misketPageFamily.h); Form is
// the page's Designer form. The family's Q_OBJECT page owns the core and
// forwards its Apply, Reset and Query slots.

#include "vorn-page-binding/correctionRows.h"
#include "vorn-page-binding/ntripStatus.h"
#include "vorn-page-binding/pageBinding.h"
#include "vorn-page-binding/pageFrame.h"
#include "vorn-page-binding/solutionLimits.h"
#include "vorn-page-binding/proxyLifetime.h"
#include "vorn-page-binding/submitSteps.h"

#include "vorn-common-qt/remotePort.h"
#include "vorn-common-qt/strings.h"
#include "vorn_common_qt_gui/dialogPage.h"
#include "vorn_common_qt_gui/errorText.h"
#include "vorn_common_qt_gui/wqlIpUi.h"

#include <QDateTime>
#include <QMessageBox>

#include <memory>

namespace vorn_common_qt_gui {

// Connections and group callbacks capture this, so a core has to stay at one address for its whole
// life. It holds page and proxy as raw pointers and never deletes them; proxy must not be null,
// since the constructor dereferences it at once.
template <typename Family, typename Form>
class solutionControlCore_t {
public:
    using device_t = typename Family::device_t;
    using tables = typename Family::tables;
    using correctionType_t = typename Family::correctionType_t;

    solutionControlCore_t(QWidget* page, device_t* proxy);
    ~solutionControlCore_t();

    void submit();
    void reset();
    void query();

private:
    // One correction type's two groups: whether it is used and its maximum age.
    using correctionRow_t = vorn_common_qt_gui::correctionRow_t<correctionType_t>;

    void buildGroups();
    void connectProxy();
    void updateSbasPrns();
    void checkSbasMode();
    void updateWqlControl();
    void resetWqlControl();
    void ntripOffDialogFinished(int result);
    void updateMonitorRate();
    void resetMonitorRate();
    void updateMonitorRateList();
    void updateState();
    void updateActivity();
    void submitSbasPrns(errorText_t& errors);
    void submitRapidRecovery(errorText_t& errors);
    void submitWqlControl(errorText_t& errors);
    void submitMonitorRate();

    QWidget* page;
    device_t* proxy;
    Form form;
    wqlIpUi_t* wql = nullptr;
    // Filled once by buildGroups; connectProxy and the submit steps walk it, so a row added there
    // is followed and sent without further code.
    QList<correctionRow_t> rows;
    pageBinding_t binding;
    // These group pointers are addresses of groups handed out by binding. They are null until
    // buildGroups has run and are not deleted here.
    bindingGroup_t* elevationMask = nullptr;
    bindingGroup_t* pdopLimit = nullptr;
    bindingGroup_t* geoidalModel = nullptr;
    bindingGroup_t* datum = nullptr;
    bindingGroup_t* solidEarthTide = nullptr;
    bindingGroup_t* rapidRecovery = nullptr;
    bindingGroup_t* sbasPrns = nullptr;
    bindingGroup_t* sbasGeofence = nullptr;
    // Set once the service choices have been filled from a report. Later reports then change only
    // the labels, so a choice the operator has not applied yet survives them.
    bool wqlFilled = false;
    // Does the same for the rate list, but is cleared when the rate becomes unknown, so the next
    // valid report fills the list again.
    bool rateFilled = false;
    // The box is declared before the dialogPage_t that holds a raw pointer to it, so that the
    // holder goes first on destruction.
    std::unique_ptr<QMessageBox> ntripOffBox;
    std::unique_ptr<dialogPage_t> ntripOff;
    // One entry per PRN slot in slot order: index 0 is prn1. The sizes of these lists bound the
    // loops over reported PRNs.
    QList<QLabel*> prnLabels;
    QList<QLineEdit*> prnEdits;
    // Connections made for the core end with it.
    QObject context;
};

// Builds the page in dependency order. setupUi has to come first, because the PRN slots are looked
// up by object name among the page's children, and the slot lists must be complete before
// buildGroups copies the labels into the SBAS group.
template <typename Family, typename Form>
solutionControlCore_t<Family, Form>::solutionControlCore_t(QWidget* page_, device_t* proxy_)
    : page(page_), proxy(proxy_)
{
    auto& f = form;
    f.setupUi(page);
    wql = new wqlIpUi_t(proxy->port() ? proxy->port()->controller() : nullptr, f.wqlModeLabel, f.otiRateLabel,
                        f.wqlModeCombo, f.otiRateCombo, page);
    // The family's PRN slots: prn<n>Label and prn<n>LineEdit, n from 1.
    for (int i = 1; i <= tables::sbasPrnSlots; ++i) {
        // findChild returns nullptr for a name the form lacks, and the lists are used later
        // without a check. The form therefore needs both widgets for each slot: with sbasPrnSlots
        // at 3, prn1Label to prn3Label and prn1LineEdit to prn3LineEdit.
        prnLabels << page->findChild<QLabel*>(QStringLiteral("prn%1Label").arg(i));
        prnEdits << page->findChild<QLineEdit*>(QStringLiteral("prn%1LineEdit").arg(i));
    }
    // What the receiver and the caster say is shown as it stands.
    for (QLabel* l : {f.clientStatusLabel, f.activityLabel, f.activityTimeLabel})
        l->setTextFormat(Qt::PlainText);
    buildGroups();

    connectFrameButtons(page, f.buttonBox);
    QObject::connect(f.sbasModeCombo, qOverload<int>(&QComboBox::currentIndexChanged), &context,
                     [this] { checkSbasMode(); });
    // Dereferences the group pointers and walks rows, so it has to follow buildGroups.
    connectProxy();

    // The proxy may already hold values whose signals fired before the connections existed, so the
    // page pulls the current state once here. The rate list is filled before the rate, so that the
    // rate can be found in it.
    binding.updateAll();
    updateSbasPrns();
    updateWqlControl();
    updateMonitorRateList();
    updateMonitorRate();
    checkSbasMode();

    ntripOffBox = std::make_unique<QMessageBox>(QMessageBox::Warning,
                                                QWidget::tr("Disconnect NTRIP Internet Connection?"),
                                                QWidget::tr("An internet connection to the WQL server may still be "
                                                            "active.\nDo you want to disconnect (Recommended)?"),
                                                QMessageBox::Yes | QMessageBox::No);
    ntripOffBox->setObjectName(QStringLiteral("ntripOffBox"));
    QObject::connect(ntripOffBox.get(), &QDialog::finished, &context,
                     [this](int result) { ntripOffDialogFinished(result); });
    ntripOff = std::make_unique<dialogPage_t>(ntripOffBox.get());
    // the box has no parent: it ends its work with the proxy on its own
    closeWithProxy(ntripOffBox.get(), proxy);
}

// Drops the dialogPage_t before the box it points to.
template <typename Family, typename Form>
solutionControlCore_t<Family, Form>::~solutionControlCore_t()
{
    ntripOff.reset();
    ntripOffBox.reset();
}

// Settings that are plain groups use follow. The others go through a method of the core, because a
// refresh has to do more than update one group.
template <typename Family, typename Form>
void solutionControlCore_t<Family, Form>::connectProxy()
{
    auto& b = binding;
    b.follow(proxy, &device_t::elevationMaskUpdated, *elevationMask);
    b.follow(proxy, &device_t::pdopLimitUpdated, *pdopLimit);
    b.follow(proxy, &device_t::geoidalModelUpdated, *geoidalModel);
    b.follow(proxy, &device_t::datumConfigUpdated, *datum);
    b.follow(proxy, &device_t::useSolidEarthTideUpdated, *solidEarthTide);
    b.follow(proxy, &device_t::rapidRecoveryConfigUpdated, *rapidRecovery);
    // Not a plain follow: after the group has updated, the PRN edits must be enabled or disabled
    // again, which updateSbasPrns does.
    QObject::connect(proxy, &device_t::sbasPrnsUpdated, &context, [this] { updateSbasPrns(); });
    QObject::connect(proxy, &device_t::sbasPrnsAutoModeSet, &context, [this] { updateSbasPrns(); });
    b.follow(proxy, &device_t::sbasGeofenceUpdated, *sbasGeofence);
    // The rows share these two signals, so one report refreshes the groups of every correction
    // type.
    for (const correctionRow_t& r : rows) {
        b.follow(proxy, &device_t::correctionEnabledUpdated, *r.enabled);
        b.follow(proxy, &device_t::correctionMaxAgeUpdated, *r.maxAge);
    }
    // The service controls need both the source and the NTRIP settings. Either may arrive first;
    // whichever completes the pair makes updateWqlControl fill the controls.
    QObject::connect(proxy, &device_t::starfireSourceUpdated, &context, [this] { updateWqlControl(); });
    QObject::connect(proxy, &device_t::ntripConfigUpdated, &context, [this] { updateWqlControl(); });
    QObject::connect(proxy, &device_t::monitorRateUpdated, &context, [this] { updateMonitorRate(); });
    QObject::connect(proxy, &device_t::validNavRatesUpdated, &context, [this] { updateMonitorRateList(); });
    QObject::connect(proxy, &device_t::ntripStateUpdated, &context, [this] { updateState(); });
    QObject::connect(proxy, &device_t::ntripActivityUpdated, &context, [this] { updateActivity(); });
}

// Creates the groups, each with a validity test, a way to show the reported value in labels and a
// way to fill the edits. The callbacks read the proxy when they run, so they see the values
// current at that moment.
template <typename Family, typename Form>
void solutionControlCore_t<Family, Form>::buildGroups()
{
    auto& f = form;
    auto& b = binding;
    auto* p = proxy;
    const solutionLimits_t limits = bindSolutionLimits(b, p, f);
    elevationMask = limits.elevationMask;
    pdopLimit = limits.pdopLimit;
    // A model or datum the list lacks (a user datum) leaves label and list
    // empty, and is not sent until the operator picks one.
    geoidalModel = &b.combo([p] { return p->geoidalModelValid(); }, [p] { return int(p->geoidalModel()); },
                            f.geoidalModelLabel, f.geoidalModelCombo);
    datum = &b.combo([p] { return p->datumConfigValid(); }, [p] { return int(p->datumConfig().outputDatum); },
                     f.datumLabel, f.datumCombo);
    solidEarthTide = &b.yesNo([p] { return p->useSolidEarthTideValid(); }, [p] { return p->useSolidEarthTide(); },
                              f.setLabel, f.setCombo);
    // Rapid recovery reported off shows "Off" and leaves the edit empty:
    // the page never turns it back on by itself, the operator's FOM does.
    QLabel* fomLabel = f.rapidRecoveryFomLabel;
    QLineEdit* fomEdit = f.rapidRecoveryFomLineEdit;
    rapidRecovery = &b.add(
        [p] { return p->rapidRecoveryConfigValid(); }, {fomLabel},
        [p, fomLabel] {
            const auto& c = p->rapidRecoveryConfig();
            fomLabel->setText(c.enabled ? QString::number(c.fom) : QWidget::tr("Off"));
        },
        {fomEdit},
        [p, fomEdit] {
            const auto& c = p->rapidRecoveryConfig();
            if (c.enabled)
                setEditUInt(fomEdit, c.fom, 3);
            else
                fomEdit->clear();
        });
    QList<QLabel*> sbasLabels = {f.sbasModeLabel};
    sbasLabels << prnLabels;
    // Only the mode list is given to the group as an edit; enabling the PRN edits is left to
    // checkSbasMode. Item 1 is automatic and item 0 manual, a mapping that checkSbasMode and
    // submitSbasPrns rely on too.
    sbasPrns = &b.add(
        [p] { return p->sbasPrnsValid(); }, sbasLabels,
        [this, p] {
            form.sbasModeLabel->setText(comboItemText(form.sbasModeCombo, p->sbasPrnsAutoMode() ? 1 : 0));
            const auto& prns = p->sbasPrns();
            // Slots beyond the reported list show the no-data text here and get 0 in their edits
            // below. With three slots and PRNs 131 and 133, the labels read 131, 133 and no data,
            // and the edits are given 131, 133 and 0.
            for (int i = 0; i < prnLabels.size(); ++i)
                prnLabels[i]->setText(i < prns.size() ? QString::number(prns[i]) : vorn_common_qt::NoDataString);
        },
        {f.sbasModeCombo},
        [this, p] {
            form.sbasModeCombo->setCurrentIndex(p->sbasPrnsAutoMode() ? 1 : 0);
            const auto& prns = p->sbasPrns();
            for (int i = 0; i < prnEdits.size(); ++i)
                setEditUInt(prnEdits[i], i < prns.size() ? prns[i] : 0, 3);
        });
    // The mode list starts on "Manual", disabled, until the receiver
    // reports its mode (and so do the PRN edits, checkSbasMode).
    sbasPrns->keepItemWhileUnknown({f.sbasModeCombo});
    sbasGeofence = &b.yesNo([p] { return p->sbasGeofenceValid(); }, [p] { return p->sbasGeofence(); },
                            f.geofenceLabel, f.geofenceCombo);
    rows = bindCorrectionRows<Family>(b, p, f);
}

// The group goes first, because checkSbasMode reads the enabled state and item of the mode list.
// Enabling a combo does not emit currentIndexChanged, so the explicit call is needed even when the
// item stays the same.
template <typename Family, typename Form>
void solutionControlCore_t<Family, Form>::updateSbasPrns()
{
    sbasPrns->update();
    checkSbasMode();
}

template <typename Family, typename Form>
void solutionControlCore_t<Family, Form>::checkSbasMode()
{
    // Manual PRNs are edited only once the receiver has reported its mode.
    const bool manual = form.sbasModeCombo->isEnabled() && form.sbasModeCombo->currentIndex() == 0;
    for (QLineEdit* e : prnEdits)
        e->setEnabled(manual);
}

// Refreshes the labels on each report but fills the choices only on the first. Until source and
// settings are both valid the group stays disabled, which also makes submitWqlControl return
// early.
template <typename Family, typename Form>
void solutionControlCore_t<Family, Form>::updateWqlControl()
{
    auto* p = proxy;
    auto& f = form;
    if (!p->starfireSourceValid() || !p->ntripConfigValid()) {
        wql->clear();
        f.wqlControlGroup->setEnabled(false);
        f.wqlNtripStatusGroup->setVisible(false);
        return;
    }
    const auto& c = p->ntripConfig();
    wql->setLabels(p->starfireSource() == Family::sourceInternet, c.host, c.mountPoint);
    if (!wqlFilled) {
        resetWqlControl();
        wqlFilled = true;
    }
    f.wqlControlGroup->setEnabled(true);
    // Visibility follows the selection in the controls, not the reported source, so it is read
    // after the first fill above.
    f.wqlNtripStatusGroup->setVisible(wql->isOtiSelected());
}

// Puts the choices back to the reported source, host and mount point, discarding what the operator
// picked. It does nothing while either report is missing.
template <typename Family, typename Form>
void solutionControlCore_t<Family, Form>::resetWqlControl()
{
    auto* p = proxy;
    if (!p->starfireSourceValid() || !p->ntripConfigValid())
        return;
    const auto& c = p->ntripConfig();
    wql->reset(p->starfireSource() == Family::sourceInternet, c.host, c.mountPoint);
}

// Rebuilds the list and selects the reported rate again. This also covers a rate reported before
// its list: updateMonitorRate then found no matching item and had already set rateFilled, so it
// would not try again.
template <typename Family, typename Form>
void solutionControlCore_t<Family, Form>::updateMonitorRateList()
{
    QComboBox* combo = form.dataRateCombo;
    // Adding the first item to an empty combo makes that item current, hence the explicit -1 after
    // the loop.
    combo->clear();
    for (unsigned rate : proxy->validNavRates())
        combo->addItem(QString::number(rate));
    // The rate shows only once the receiver has reported it.
    combo->setCurrentIndex(-1);
    resetMonitorRate();
}

// Matches on the whole text, so rate 1 does not select "10". A rate the list lacks gives -1: with
// 1, 5 and 10 listed and 2 reported, no item is current and submitMonitorRate sends nothing.
template <typename Family, typename Form>
void solutionControlCore_t<Family, Form>::resetMonitorRate()
{
    if (proxy->monitorRateValid())
        form.dataRateCombo->setCurrentIndex(
            form.dataRateCombo->findText(QString::number(proxy->monitorRate()), Qt::MatchExactly));
}

// The label follows each report, the list only the first valid one. If the operator has picked 10
// without applying and 5 is reported, the label shows 5 and the list stays on 10.
template <typename Family, typename Form>
void solutionControlCore_t<Family, Form>::updateMonitorRate()
{
    auto& f = form;
    if (!proxy->monitorRateValid()) {
        f.dataRateLabel->setText(vorn_common_qt::NoDataString);
        f.dataRateCombo->setEnabled(false);
        f.dataRateCombo->setCurrentIndex(-1);
        rateFilled = false;
        return;
    }
    f.dataRateLabel->setText(QString::number(proxy->monitorRate()));
    if (!rateFilled) {
        resetMonitorRate();
        rateFilled = true;
    }
    f.dataRateCombo->setEnabled(true);
}

// Takes the message only in client mode; in other modes the label keeps its last text.
template <typename Family, typename Form>
void solutionControlCore_t<Family, Form>::updateState()
{
    if (proxy->ntripStateValid() && proxy->ntripState().mode == Family::modeClient)
        form.clientStatusLabel->setText(QString::fromStdString(proxy->ntripState().message));
}

template <typename Family, typename Form>
void solutionControlCore_t<Family, Form>::updateActivity()
{
    showNtripActivity(proxy, form.activityLabel, form.activityTimeLabel);
}

// resetAll covers the binding groups; the service controls and the rate list are not groups and
// need their own calls. If the SBAS mode item changes here, its signal runs checkSbasMode.
template <typename Family, typename Form>
void solutionControlCore_t<Family, Form>::reset()
{
    binding.resetAll();
    resetWqlControl();
    resetMonitorRate();
}

// Only issues requests. Nothing is read back here; the page changes when the proxy's signals reach
// the connections made in connectProxy.
template <typename Family, typename Form>
void solutionControlCore_t<Family, Form>::query()
{
    auto* p = proxy;
    p->queryElevationMask();
    p->queryPdopLimit();
    p->queryUseSolidEarthTide();
    p->queryRapidRecoveryConfig();
    p->queryGeoidalModel();
    p->queryDatumConfig();
    p->querySbasGeofence();
    p->querySbasPrns();
    p->queryCorrectionsEnabled();
    p->queryCorrectionsMaxAge();
    p->queryMonitorRate();
    p->queryNtripConfig();
}

// Each step decides for itself whether its setting goes out, so a bad entry in one field does not
// hold back the others. The variables shared between steps are read only after a step has returned
// true.
template <typename Family, typename Form>
void solutionControlCore_t<Family, Form>::submit()
{
    errorText_t errors;
    auto* p = proxy;
    auto& f = form;
    double value = 0;
    const auto& em = tables::elevationMask;
    if (doubleToSend(*elevationMask, f.elevationMaskLineEdit, em.lo, em.hi, em.message, errors, value))
        p->setElevationMask(value);
    const auto& pd = tables::pdopLimit;
    if (doubleToSend(*pdopLimit, f.pdopLineEdit, pd.lo, pd.hi, pd.message, errors, value))
        p->setPdopLimit(value);
    // The item index is cast straight to the family's enum, here and for the datum, so the order
    // of the combo items has to match the enum values: item 2 is sent as value 2.
    int index = 0;
    if (comboToSend(*geoidalModel, f.geoidalModelCombo, index))
        p->setGeoidalModel(typename Family::geoidalModel_t(index));
    if (comboToSend(*datum, f.datumCombo, index)) {
        typename Family::datumConfig_t config;
        config.outputDatum = typename Family::outputDatum_t(index);
        p->setDatumConfig(config);
    }
    bool on = false;
    if (yesNoToSend(*solidEarthTide, f.setCombo, on))
        p->setUseSolidEarthTide(on);
    submitRapidRecovery(errors);
    submitSbasPrns(errors);
    if (yesNoToSend(*sbasGeofence, f.geofenceCombo, on))
        p->setSbasGeofence(on);
    // The correction service is left out because its enable is sent together with its source in
    // submitWqlControl. Its maximum age is still sent by the loop below, like that of the other
    // types.
    for (const correctionRow_t& r : rows)
        if (r.type != Family::correctionService && yesNoToSend(*r.enabled, r.enabledCombo, on))
            p->setCorrectionEnabled(r.type, on);
    unsigned age = 0;
    for (const correctionRow_t& r : rows)
        if (uintToSend(*r.maxAge, r.maxAgeEdit, 0, tables::correctionMaxAgeMax,
                       QWidget::tr("Maximum differential age must be "), errors, age))
            p->setCorrectionMaxAge(r.type, age);
    submitWqlControl(errors);
    submitMonitorRate();
    errors.report(page);
}

// An empty edit would fail to parse and give an error line, so the case of recovery reported off
// with nothing typed is left before uintToSend. A valid FOM always goes out with the enable set to
// true; this step never sends off.
template <typename Family, typename Form>
void solutionControlCore_t<Family, Form>::submitRapidRecovery(errorText_t& errors)
{
    QLineEdit* edit = form.rapidRecoveryFomLineEdit;
    // Reported off and no FOM typed: the operator leaves it off.
    if (!rapidRecovery->sendable() || (!proxy->rapidRecoveryConfig().enabled && edit->text().isEmpty()))
        return;
    const auto& r = tables::rapidRecoveryFom;
    unsigned fom = 0;
    if (uintToSend(*rapidRecovery, edit, r.lo, r.hi, r.message, errors, fom))
        proxy->setRapidRecoveryConfig({true, fom});
}

// Sends either automatic mode or the whole manual list. One bad slot withholds the entire list,
// because the method returns before setSbasPrns.
template <typename Family, typename Form>
void solutionControlCore_t<Family, Form>::submitSbasPrns(errorText_t& errors)
{
    int index = 0;
    if (!comboToSend(*sbasPrns, form.sbasModeCombo, index))
        return;
    if (index > 0) {
        proxy->setSbasPrnsAuto();
        return;
    }
    const auto& r = tables::sbasPrn;
    typename Family::sbasPrns_t prns;
    for (QLineEdit* e : prnEdits) {
        bool ok = false;
        const int prn = e->text().toInt(&ok);
        // 0 marks an unused slot and is skipped, so 131, 0, 133 is sent as 131, 133, and all zeros
        // send an empty list. An empty edit does not parse and counts as an error, not as unused.
        if (ok && prn == 0)
            continue;
        if (!ok || prn < r.lo || prn > r.hi) {
            errors << r.message << r.lo << " - " << r.hi << Qt::endl;
            return;
        }
        // The cast keeps only the low eight bits (300 would become 44), so the table's upper bound
        // must not exceed 255.
        prns.append((unsigned char)prn);
    }
    proxy->setSbasPrns(prns);
}

// Sends the service's enable with its source, then either the NTRIP settings for internet delivery
// or, on leaving internet delivery, the question whether to disconnect. If the selection cannot be
// read, none of this is sent.
template <typename Family, typename Form>
void solutionControlCore_t<Family, Form>::submitWqlControl(errorText_t& errors)
{
    auto* p = proxy;
    auto& f = form;
    if (!f.wqlControlGroup->isEnabled())
        return;
    // Taken before anything is sent, so it tells which source was reported ahead of this Apply.
    // Only a change from internet to another source opens the question below.
    const bool wasInternet = p->starfireSourceValid() && p->starfireSource() == Family::sourceInternet;
    // A copy of the reported settings, so fields not assigned below go back to the receiver as it
    // reported them.
    typename Family::ntripConfig_t config = p->ntripConfig();
    bool useInternet = false;
    if (!wql->getConfig(&useInternet, &config.host, &config.port, &config.mountPoint)) {
        errors << tables::wqlSelectionError << Qt::endl;
        return;
    }
    // The service's enable goes with its source; it is sent only once the
    // receiver has told whether the service is used.
    bool enabled = false;
    for (const correctionRow_t& r : rows)
        if (r.type == Family::correctionService && yesNoToSend(*r.enabled, r.enabledCombo, enabled))
            p->setRtgEnabled(enabled, useInternet ? Family::sourceInternet : Family::sourceSatellite);
    if (useInternet) {
        config.requireGga = false;
        config.autoConnect = Family::autoConnectClient;
        config.device = Family::deviceEthernet;
        config.authentication = Family::authDigest;
        config.password.clear();
        // If no login can be made, the running connections are left alone and no settings go out.
        // Otherwise both disconnects are requested ahead of the new settings.
        if (p->makeWqlIpLogin(&config.username)) {
            p->ntripClientDisconnect();
            p->ntripServerDisconnect();
            p->setNtripConfig(config);
            // These calls do not pass through one of the submit steps, which count their own
            // sends, so this one is counted by hand.
            binding.countSend();
        }
        f.wqlNtripStatusGroup->setVisible(true);
        return;
    }
    if (wasInternet)
        ntripOff->show();
    f.wqlNtripStatusGroup->setVisible(false);
}

// Runs when the question is answered, in a call separate from submit, so the validity of the
// settings is tested again. Only Yes acts: it disconnects, then sends the reported settings back
// with nothing but autoConnect changed.
template <typename Family, typename Form>
void solutionControlCore_t<Family, Form>::ntripOffDialogFinished(int result)
{
    if (result != QMessageBox::Yes)
        return;
    auto* p = proxy;
    p->ntripClientDisconnect();
    p->ntripServerDisconnect();
    if (p->ntripConfigValid()) {
        typename Family::ntripConfig_t config = p->ntripConfig();
        config.autoConnect = Family::autoConnectOff;
        p->setNtripConfig(config);
    }
}

// The rate list has no binding group, so the checks a submit step would make are done here: the
// list must be enabled, which needs a reported rate, and must have a current item. The send is
// likewise counted by hand.
template <typename Family, typename Form>
void solutionControlCore_t<Family, Form>::submitMonitorRate()
{
    QComboBox* combo = form.dataRateCombo;
    if (!combo->isEnabled() || combo->currentIndex() < 0)
        return;
    bool ok = false;
    const unsigned rate = combo->currentText().toUInt(&ok, 10);
    if (ok) {
        proxy->setMonitorRate(rate);
        binding.countSend();
    }
}

} // namespace vorn_common_qt_gui

#endif
