#include "vorn-gui-misket/misketUiSolutionControl.h"

#include "misketPageTables.h"
#include "pageFrame.h"
#include "ui_misketUiSolutionControl.h"

#include "vorn-message-misket/remoteMisketDevice.h"
#include "vorn-page-binding/pageBinding.h"
#include "vorn-page-binding/submitSteps.h"

#include "vorn-common-qt/remotePort.h"
#include "vorn-common-qt/strings.h"
#include "vorn_common_qt_gui/dialogPage.h"
#include "vorn_common_qt_gui/errorText.h"
#include "vorn_common_qt_gui/wqlIpUi.h"

#include <QDateTime>
#include <QMessageBox>

namespace vorn_common_qt_gui {

using namespace vorn_common_qt;
namespace tables = misket_tables;

namespace {

constexpr misketStarfireSource_t sourceOta = misketStarfireSource_t(0);
constexpr misketStarfireSource_t sourceOti = misketStarfireSource_t(1);
constexpr misketNtripAutoConnect_t autoConnectOff = misketNtripAutoConnect_t(0);
constexpr misketNtripAutoConnect_t autoConnectClient = misketNtripAutoConnect_t(1);
constexpr misketNtripDevice_t deviceEthernet = misketNtripDevice_t(0);
constexpr misketNtripAuth_t authDigest = misketNtripAuth_t(1);
constexpr misketNtripMode_t modeClient = misketNtripMode_t(1);

// One correction type's two groups: whether it is used and its maximum age.
struct correctionRow_t {
    misketCorrectionType_t type;
    bindingGroup_t* enabled;
    QComboBox* enabledCombo;
    bindingGroup_t* maxAge;
    QLineEdit* maxAgeEdit;
};

} // namespace

struct misketUiSolutionControl_t::private_t {
    remoteMisketDevice_t* proxy;
    Ui_misketUiSolutionControl form;
    wqlIpUi_t* wql = nullptr;
    QList<correctionRow_t> rows;
    pageBinding_t binding;
    bindingGroup_t* elevationMask = nullptr;
    bindingGroup_t* pdopLimit = nullptr;
    bindingGroup_t* geoidalModel = nullptr;
    bindingGroup_t* datum = nullptr;
    bindingGroup_t* solidEarthTide = nullptr;
    bindingGroup_t* rapidRecovery = nullptr;
    bindingGroup_t* sbasPrns = nullptr;
    bindingGroup_t* sbasGeofence = nullptr;
    bool wqlFilled = false;
    bool rateFilled = false;
    QMessageBox* ntripOffBox = nullptr;
    dialogPage_t* ntripOff = nullptr;
    QList<QLabel*> prnLabels;
    QList<QLineEdit*> prnEdits;

    explicit private_t(remoteMisketDevice_t* p) : proxy(p) {}
};

misketUiSolutionControl_t::misketUiSolutionControl_t(remoteMisketDevice_t* proxy)
    : QWidget(nullptr), d(new private_t(proxy))
{
    auto& f = d->form;
    f.setupUi(this);
    d->wql = new wqlIpUi_t(proxy->port() ? proxy->port()->controller() : nullptr, f.wqlModeLabel, f.otiRateLabel,
                           f.wqlModeCombo, f.otiRateCombo, this);
    d->prnLabels = {f.prn1Label, f.prn2Label, f.prn3Label, f.prn4Label};
    d->prnEdits = {f.prn1LineEdit, f.prn2LineEdit, f.prn3LineEdit, f.prn4LineEdit};
    // What the receiver and the caster say is shown as it stands.
    for (QLabel* l : {f.clientStatusLabel, f.activityLabel, f.activityTimeLabel})
        l->setTextFormat(Qt::PlainText);
    buildGroups();

    connectFrameButtons(this, f.buttonBox);
    connect(f.sbasModeCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &misketUiSolutionControl_t::checkSbasMode);

    auto& b = d->binding;
    b.follow(proxy, &remoteMisketDevice_t::elevationMaskUpdated, *d->elevationMask);
    b.follow(proxy, &remoteMisketDevice_t::pdopLimitUpdated, *d->pdopLimit);
    b.follow(proxy, &remoteMisketDevice_t::geoidalModelUpdated, *d->geoidalModel);
    b.follow(proxy, &remoteMisketDevice_t::datumConfigUpdated, *d->datum);
    b.follow(proxy, &remoteMisketDevice_t::useSolidEarthTideUpdated, *d->solidEarthTide);
    b.follow(proxy, &remoteMisketDevice_t::rapidRecoveryConfigUpdated, *d->rapidRecovery);
    connect(proxy, &remoteMisketDevice_t::sbasPrnsUpdated, this, &misketUiSolutionControl_t::updateSbasPrns);
    connect(proxy, &remoteMisketDevice_t::sbasPrnsAutoModeSet, this, &misketUiSolutionControl_t::updateSbasPrns);
    b.follow(proxy, &remoteMisketDevice_t::sbasGeofenceUpdated, *d->sbasGeofence);
    for (const correctionRow_t& r : d->rows) {
        b.follow(proxy, &remoteMisketDevice_t::correctionEnabledUpdated, *r.enabled);
        b.follow(proxy, &remoteMisketDevice_t::correctionMaxAgeUpdated, *r.maxAge);
    }
    connect(proxy, &remoteMisketDevice_t::starfireSourceUpdated, this, &misketUiSolutionControl_t::updateWqlControl);
    connect(proxy, &remoteMisketDevice_t::ntripConfigUpdated, this, &misketUiSolutionControl_t::updateWqlControl);
    connect(proxy, &remoteMisketDevice_t::monitorRateUpdated, this, &misketUiSolutionControl_t::updateMonitorRate);
    connect(proxy, &remoteMisketDevice_t::validNavRatesUpdated, this,
            &misketUiSolutionControl_t::updateMonitorRateList);
    connect(proxy, &remoteMisketDevice_t::ntripStateUpdated, this, &misketUiSolutionControl_t::updateState);
    connect(proxy, &remoteMisketDevice_t::ntripActivityUpdated, this, &misketUiSolutionControl_t::updateActivity);

    b.updateAll();
    updateSbasPrns();
    updateWqlControl();
    updateMonitorRateList();
    updateMonitorRate();
    checkSbasMode();

    d->ntripOffBox = new QMessageBox(QMessageBox::Warning, tr("Disconnect NTRIP Internet Connection?"),
                                     tr("An internet connection to the WQL server may still be active.\n"
                                        "Do you want to disconnect (Recommended)?"),
                                     QMessageBox::Yes | QMessageBox::No);
    d->ntripOffBox->setObjectName(QStringLiteral("ntripOffBox"));
    connect(d->ntripOffBox, &QDialog::finished, this, &misketUiSolutionControl_t::ntripOffDialogFinished);
    d->ntripOff = new dialogPage_t(d->ntripOffBox);
}

misketUiSolutionControl_t::~misketUiSolutionControl_t()
{
    delete d->ntripOff;
    delete d->ntripOffBox;
    delete d;
}

void misketUiSolutionControl_t::buildGroups()
{
    auto& f = d->form;
    auto& b = d->binding;
    auto* p = d->proxy;
    d->elevationMask = &b.doubleEdit([p] { return p->elevationMaskValid(); }, [p] { return p->elevationMask(); },
                                     f.elevationMaskLabel, f.elevationMaskLineEdit, 4, 1);
    d->pdopLimit = &b.doubleEdit([p] { return p->pdopLimitValid(); }, [p] { return p->pdopLimit(); }, f.pdopLabel,
                                 f.pdopLineEdit, 5, 1);
    d->geoidalModel = &b.combo([p] { return p->geoidalModelValid(); }, [p] { return int(p->geoidalModel()); },
                               f.geoidalModelLabel, f.geoidalModelCombo);
    d->datum = &b.combo([p] { return p->datumConfigValid(); }, [p] { return int(p->datumConfig().outputDatum); },
                        f.datumLabel, f.datumCombo);
    d->solidEarthTide = &b.yesNo([p] { return p->useSolidEarthTideValid(); }, [p] { return p->useSolidEarthTide(); },
                                 f.setLabel, f.setCombo);
    // Rapid recovery reported off shows "Off" and leaves the edit empty:
    // the page never turns it back on by itself, the operator's FOM does.
    QLabel* fomLabel = f.rapidRecoveryFomLabel;
    QLineEdit* fomEdit = f.rapidRecoveryFomLineEdit;
    d->rapidRecovery = &b.add(
        [p] { return p->rapidRecoveryConfigValid(); }, {fomLabel},
        [p, fomLabel] {
            const auto& c = p->rapidRecoveryConfig();
            fomLabel->setText(c.enabled ? QString::number(c.fom) : tr("Off"));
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
    sbasLabels << d->prnLabels;
    d->sbasPrns = &b.add(
        [p] { return p->sbasPrnsValid(); }, sbasLabels,
        [this, p] {
            d->form.sbasModeLabel->setText(d->form.sbasModeCombo->itemText(p->sbasPrnsAutoMode() ? 1 : 0));
            const auto& prns = p->sbasPrns();
            for (int i = 0; i < d->prnLabels.size(); ++i)
                d->prnLabels[i]->setText(i < prns.size() ? QString::number(prns[i]) : NoDataString);
        },
        {f.sbasModeCombo},
        [this, p] {
            d->form.sbasModeCombo->setCurrentIndex(p->sbasPrnsAutoMode() ? 1 : 0);
            const auto& prns = p->sbasPrns();
            for (int i = 0; i < d->prnEdits.size(); ++i)
                setEditUInt(d->prnEdits[i], i < prns.size() ? prns[i] : 0, 3);
        });
    d->sbasGeofence = &b.yesNo([p] { return p->sbasGeofenceValid(); }, [p] { return p->sbasGeofence(); },
                               f.geofenceLabel, f.geofenceCombo);
    const struct {
        unsigned type;
        QLabel* enabledLabel;
        QComboBox* enabledCombo;
        QLabel* ageLabel;
        QLineEdit* ageEdit;
    } rows[] = {{0, f.rtcmEnabledLabel, f.rtcmEnabledCombo, f.rtcmAgeLabel, f.rtcmAgeLineEdit},
                {1, f.sbasEnabledLabel, f.sbasEnabledCombo, f.sbasAgeLabel, f.sbasAgeLineEdit},
                {2, f.wqlEnabledLabel, f.wqlEnabledCombo, f.wqlAgeLabel, f.wqlAgeLineEdit}};
    for (const auto& r : rows) {
        const auto type = misketCorrectionType_t(r.type);
        auto& enabled = b.yesNo(
            [p, type] {
                bool on = false;
                return p->getCorrectionEnabled(type, on);
            },
            [p, type] {
                bool on = false;
                p->getCorrectionEnabled(type, on);
                return on;
            },
            r.enabledLabel, r.enabledCombo);
        auto& maxAge = b.uintEdit(
            [p, type] {
                unsigned age = 0;
                return p->getCorrectionMaxAge(type, age);
            },
            [p, type] {
                unsigned age = 0;
                p->getCorrectionMaxAge(type, age);
                return age;
            },
            r.ageLabel, r.ageEdit, 4);
        d->rows.append({type, &enabled, r.enabledCombo, &maxAge, r.ageEdit});
    }
}

void misketUiSolutionControl_t::updateSbasPrns()
{
    d->sbasPrns->update();
    if (!d->proxy->sbasPrnsValid())
        for (QLineEdit* e : d->prnEdits)
            e->setEnabled(false);
}

void misketUiSolutionControl_t::checkSbasMode()
{
    const bool manual = d->form.sbasModeCombo->currentIndex() <= 0;
    for (QLineEdit* e : d->prnEdits)
        e->setEnabled(manual);
}

void misketUiSolutionControl_t::updateWqlControl()
{
    auto* p = d->proxy;
    auto& f = d->form;
    if (!p->starfireSourceValid() || !p->ntripConfigValid()) {
        d->wql->clear();
        f.wqlControlGroup->setEnabled(false);
        f.wqlNtripStatusGroup->setVisible(false);
        return;
    }
    const auto& c = p->ntripConfig();
    d->wql->setLabels(p->starfireSource() == sourceOti, c.host, c.mountPoint);
    if (!d->wqlFilled) {
        resetWqlControl();
        d->wqlFilled = true;
    }
    f.wqlControlGroup->setEnabled(true);
    f.wqlNtripStatusGroup->setVisible(d->wql->isOtiSelected());
}

void misketUiSolutionControl_t::resetWqlControl()
{
    auto* p = d->proxy;
    if (!p->starfireSourceValid() || !p->ntripConfigValid())
        return;
    const auto& c = p->ntripConfig();
    d->wql->reset(p->starfireSource() == sourceOti, c.host, c.mountPoint);
}

void misketUiSolutionControl_t::updateMonitorRateList()
{
    QComboBox* combo = d->form.dataRateCombo;
    combo->clear();
    for (unsigned rate : d->proxy->validNavRates())
        combo->addItem(QString::number(rate));
    resetMonitorRate();
}

void misketUiSolutionControl_t::resetMonitorRate()
{
    if (d->proxy->monitorRateValid())
        d->form.dataRateCombo->setCurrentIndex(
            d->form.dataRateCombo->findText(QString::number(d->proxy->monitorRate()), Qt::MatchExactly));
}

void misketUiSolutionControl_t::updateMonitorRate()
{
    auto& f = d->form;
    if (!d->proxy->monitorRateValid()) {
        f.dataRateLabel->setText(NoDataString);
        f.dataRateCombo->setEnabled(false);
        return;
    }
    f.dataRateLabel->setText(QString::number(d->proxy->monitorRate()));
    if (!d->rateFilled) {
        resetMonitorRate();
        d->rateFilled = true;
    }
    f.dataRateCombo->setEnabled(true);
}

void misketUiSolutionControl_t::updateState()
{
    if (d->proxy->ntripStateValid() && d->proxy->ntripState().mode == modeClient)
        d->form.clientStatusLabel->setText(QString::fromStdString(d->proxy->ntripState().message));
}

void misketUiSolutionControl_t::updateActivity()
{
    if (!d->proxy->ntripActivityValid())
        return;
    const auto& a = d->proxy->ntripActivity();
    d->form.activityLabel->setText(QString::fromStdString(a.message));
    const auto seconds = qint64(a.time);  // cut toward zero, never rounded up
    d->form.activityTimeLabel->setText(
        QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString(Qt::TextDate) + utcString);
}

void misketUiSolutionControl_t::reset()
{
    d->binding.resetAll();
    resetWqlControl();
    resetMonitorRate();
}

void misketUiSolutionControl_t::query()
{
    auto* p = d->proxy;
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

void misketUiSolutionControl_t::submit()
{
    errorText_t errors;
    auto* p = d->proxy;
    auto& f = d->form;
    double value = 0;
    const auto& em = tables::elevationMask;
    if (doubleToSend(*d->elevationMask, f.elevationMaskLineEdit, em.lo, em.hi, em.message, errors, value))
        p->setElevationMask(value);
    const auto& pd = tables::pdopLimit;
    if (doubleToSend(*d->pdopLimit, f.pdopLineEdit, pd.lo, pd.hi, pd.message, errors, value))
        p->setPdopLimit(value);
    int index = 0;
    if (comboToSend(*d->geoidalModel, f.geoidalModelCombo, index))
        p->setGeoidalModel(misketGeoidalModel_t(index));
    if (comboToSend(*d->datum, f.datumCombo, index)) {
        misketDatumConfig_t datum;
        datum.outputDatum = misketOutputDatum_t(index);
        p->setDatumConfig(datum);
    }
    bool on = false;
    if (yesNoToSend(*d->solidEarthTide, f.setCombo, on))
        p->setUseSolidEarthTide(on);
    submitRapidRecovery(errors);
    submitSbasPrns(errors);
    if (yesNoToSend(*d->sbasGeofence, f.geofenceCombo, on))
        p->setSbasGeofence(on);
    for (const correctionRow_t& r : d->rows)
        if (r.type != misketCorrectionRtg && yesNoToSend(*r.enabled, r.enabledCombo, on))
            p->setCorrectionEnabled(r.type, on);
    unsigned age = 0;
    for (const correctionRow_t& r : d->rows)
        if (uintToSend(*r.maxAge, r.maxAgeEdit, 0, tables::correctionMaxAgeMax, tr("Maximum differential age must be "),
                       errors, age))
            p->setCorrectionMaxAge(r.type, age);
    submitWqlControl(errors);
    submitMonitorRate();
    errors.report(this);
}

void misketUiSolutionControl_t::submitRapidRecovery(errorText_t& errors)
{
    QLineEdit* edit = d->form.rapidRecoveryFomLineEdit;
    // Reported off and no FOM typed: the operator leaves it off.
    if (!d->rapidRecovery->sendable() || (!d->proxy->rapidRecoveryConfig().enabled && edit->text().isEmpty()))
        return;
    const auto& r = tables::rapidRecoveryFom;
    unsigned fom = 0;
    if (uintToSend(*d->rapidRecovery, edit, r.lo, r.hi, r.message, errors, fom))
        d->proxy->setRapidRecoveryConfig({true, fom});
}

void misketUiSolutionControl_t::submitSbasPrns(errorText_t& errors)
{
    int index = 0;
    if (!comboToSend(*d->sbasPrns, d->form.sbasModeCombo, index))
        return;
    if (index > 0) {
        d->proxy->setSbasPrnsAuto();
        return;
    }
    const auto& r = tables::sbasPrn;
    sbasPrns_t prns;
    for (QLineEdit* e : d->prnEdits) {
        bool ok = false;
        const int prn = e->text().toInt(&ok);
        if (ok && prn == 0)
            continue;
        if (!ok || prn < r.lo || prn > r.hi) {
            errors << r.message << r.lo << " - " << r.hi << Qt::endl;
            return;
        }
        prns.append((unsigned char)prn);
    }
    d->proxy->setSbasPrns(prns);
}

void misketUiSolutionControl_t::submitWqlControl(errorText_t& errors)
{
    auto* p = d->proxy;
    auto& f = d->form;
    if (!f.wqlControlGroup->isEnabled())
        return;
    const bool wasOti = p->starfireSourceValid() && p->starfireSource() == sourceOti;
    misketNtripConfig_t config = p->ntripConfig();
    bool useInternet = false;
    if (!d->wql->getConfig(&useInternet, &config.host, &config.port, &config.mountPoint)) {
        errors << tables::wqlSelectionError << Qt::endl;
        return;
    }
    // The service's enable goes with its source; it is sent only once the
    // receiver has told whether the service is used.
    bool enabled = false;
    for (const correctionRow_t& r : d->rows)
        if (r.type == misketCorrectionRtg && yesNoToSend(*r.enabled, r.enabledCombo, enabled))
            p->setRtgEnabled(enabled, useInternet ? sourceOti : sourceOta);
    if (useInternet) {
        config.requireGga = false;
        config.autoConnect = autoConnectClient;
        config.device = deviceEthernet;
        config.authentication = authDigest;
        config.password.clear();
        if (p->makeWqlIpLogin(&config.username)) {
            p->ntripClientDisconnect();
            p->ntripServerDisconnect();
            p->setNtripConfig(config);
        }
        f.wqlNtripStatusGroup->setVisible(true);
        return;
    }
    if (wasOti)
        d->ntripOff->show();
    f.wqlNtripStatusGroup->setVisible(false);
}

void misketUiSolutionControl_t::ntripOffDialogFinished(int result)
{
    if (result != QMessageBox::Yes)
        return;
    auto* p = d->proxy;
    p->ntripClientDisconnect();
    p->ntripServerDisconnect();
    if (p->ntripConfigValid()) {
        misketNtripConfig_t config = p->ntripConfig();
        config.autoConnect = autoConnectOff;
        p->setNtripConfig(config);
    }
}

void misketUiSolutionControl_t::submitMonitorRate()
{
    QComboBox* combo = d->form.dataRateCombo;
    if (!combo->isEnabled() || combo->currentIndex() < 0)
        return;
    bool ok = false;
    const unsigned rate = combo->currentText().toUInt(&ok, 10);
    if (ok)
        d->proxy->setMonitorRate(rate);
}

} // namespace vorn_common_qt_gui
