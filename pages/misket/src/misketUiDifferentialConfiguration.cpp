#include "vorn-gui-misket/misketUiDifferentialConfiguration.h"

#include "misketPageTables.h"
#include "pageFrame.h"
#include "ui_misketUiDifferentialConfiguration.h"
#include "vorn-gui-misket/misketUiBasePositionDialog.h"

#include "vorn-message-misket/misketNames.h"
#include "vorn-message-misket/remoteMisketDevice.h"
#include "vorn-page-binding/pageBinding.h"
#include "vorn-page-binding/submitSteps.h"

#include "vorn-common-qt/strings.h"
#include "vorn-common-qt/units.h"
#include "vorn_common_qt_gui/dialogPage.h"
#include "vorn_common_qt_gui/errorText.h"
#include "vorn_common_qt_gui/guiSettings.h"

#include <iterator>

namespace vorn_common_qt_gui {

using namespace vorn_common_qt;
namespace tables = misket_tables;

namespace {

constexpr int modeCount = int(std::size(tables::stationIds));

// The port's place in the base port list, -1 when it is not offered.
int diffPortIndex(misketPort_t port)
{
    for (int i = 0; i < int(std::size(tables::diffPorts)); ++i)
        if (tables::diffPorts[i] == unsigned(port))
            return i;
    return -1;
}

bool isBase(int mode) { return mode >= 0 && mode < modeCount && misketDiffModeIsBase(misketDiffMode_t(mode)); }

// hours:mm:ss, the hours at their natural width.
QString hms(unsigned seconds)
{
    return QString("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

struct misketUiDifferentialConfiguration_t::private_t {
    remoteMisketDevice_t* proxy;
    Ui_misketUiDifferentialConfiguration form;
    misketUiBasePositionDialog_t* basePositionDialog = nullptr;
    dialogPage_t* basePositionPage = nullptr;
    pageBinding_t binding;
    bindingGroup_t* diffConfig = nullptr;
    bindingGroup_t* wrapped = nullptr;
    bindingGroup_t* rtcmVersion = nullptr;
    bindingGroup_t* baseName = nullptr;
    bindingGroup_t* rtkX = nullptr;

    explicit private_t(remoteMisketDevice_t* p) : proxy(p) {}
};

misketUiDifferentialConfiguration_t::misketUiDifferentialConfiguration_t(remoteMisketDevice_t* proxy)
    : QWidget(nullptr), d(new private_t(proxy))
{
    auto& f = d->form;
    f.setupUi(this);
    connectFrameButtons(this, f.buttonBox);
    d->basePositionDialog = new misketUiBasePositionDialog_t(proxy, this);
    d->basePositionPage = new dialogPage_t(d->basePositionDialog);
    // Names come from the receiver: shown as they stand.
    f.stationNameLabel->setTextFormat(Qt::PlainText);
    connect(f.configureBasePositionButton, &QPushButton::clicked, this,
            &misketUiDifferentialConfiguration_t::configureBasePosition);
    connect(f.startButton, &QPushButton::clicked, this, &misketUiDifferentialConfiguration_t::startSelfSurvey);
    connect(f.stopButton, &QPushButton::clicked, this, &misketUiDifferentialConfiguration_t::stopSelfSurvey);
    connect(f.diffModeCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &misketUiDifferentialConfiguration_t::checkDiffMode);
    f.wrappedPortCombo->addItem(tr("None"));
    for (unsigned port : tables::diffPorts) {
        f.outputPortCombo->addItem(misketPortName(misketPort_t(port)));
        f.wrappedPortCombo->addItem(misketPortName(misketPort_t(port)));
    }

    auto* p = proxy;
    auto& b = d->binding;
    d->diffConfig = &b.add(
        [p] { return p->diffConfigValid(); },
        {f.diffModeLabel, f.stationIdLabel, f.dynamicModeLabel, f.outputPortLabel},
        [this, p] {
            const auto& c = p->diffConfig();
            auto& f = d->form;
            f.diffModeLabel->setText(f.diffModeCombo->itemText(int(c.mode)));
            f.stationIdLabel->setText(QString::number(c.siteId));
            f.dynamicModeLabel->setText(f.dynamicModeCombo->itemText(c.baseDynamic ? 1 : 0));
            f.outputPortLabel->setText(isBase(int(c.mode)) ? misketPortName(c.baseOutputPort) : NoDataString);
        },
        {f.diffConfigGroup}, [this] { resetDiffConfig(); });
    d->wrapped = &b.add(
        [p] { return p->wrappedCorrOutputValid(); }, {f.wrappedPortLabel},
        [this, p] {
            const int i = p->wrappedCorrOutputEnabled()
                              ? (diffPortIndex(p->wrappedCorrOutputPort()) < 0
                                     ? -1
                                     : diffPortIndex(p->wrappedCorrOutputPort()) + 1)
                              : 0;
            d->form.wrappedPortLabel->setText(d->form.wrappedPortCombo->itemText(i));
        },
        {f.wrappedPortCombo}, [this] { resetWrappedOutput(); });
    d->rtcmVersion = &b.combo([p] { return p->rtcmVersionValid(); }, [p] { return int(p->rtcmVersion()); },
                              f.rtcmVersionLabel, f.rtcmVersionCombo);
    d->baseName = &b.add(
        [p] { return p->baseNameValid(); }, {f.stationNameLabel},
        [this, p] { d->form.stationNameLabel->setText(QString::fromStdString(p->baseName())); },
        {f.baseNameGroup}, [this, p] { d->form.stationNameLineEdit->setText(QString::fromStdString(p->baseName())); });
    d->rtkX = &b.yesNo([p] { return p->rtkXValid(); }, [p] { return p->rtkX(); }, f.rtkXLabel, f.rtkXCombo);

    b.follow(p, &remoteMisketDevice_t::diffConfigUpdated, *d->diffConfig);
    connect(p, &remoteMisketDevice_t::wrappedCorrOutputUpdated, this,
            &misketUiDifferentialConfiguration_t::updateWrappedOutput);
    b.follow(p, &remoteMisketDevice_t::rtcmVersionUpdated, *d->rtcmVersion);
    b.follow(p, &remoteMisketDevice_t::baseNameUpdated, *d->baseName);
    connect(p, &remoteMisketDevice_t::basePositionUpdated, this,
            qOverload<>(&misketUiDifferentialConfiguration_t::updateBasePosition));
    connect(p, &remoteMisketDevice_t::selfSurveyStatusUpdated, this,
            &misketUiDifferentialConfiguration_t::updateSelfSurveyStatus);
    connect(p, &remoteMisketDevice_t::rtkXUpdated, this, &misketUiDifferentialConfiguration_t::updateRtkX);

    checkDiffMode();
    d->diffConfig->update();
    updateWrappedOutput();
    d->rtcmVersion->update();
    d->baseName->update();
    updateBasePosition();
    updateRtkX();
}

misketUiDifferentialConfiguration_t::~misketUiDifferentialConfiguration_t()
{
    delete d->basePositionPage;
    delete d;
}

void misketUiDifferentialConfiguration_t::checkDiffMode()
{
    auto& f = d->form;
    const int mode = f.diffModeCombo->currentIndex();
    const bool known = mode >= 0 && mode < modeCount;
    const bool base = isBase(mode);
    f.outputPortCombo->setEnabled(base);
    f.wrappedPortCombo->setEnabled(base && d->wrapped && d->proxy->wrappedCorrOutputValid());
    if (base && f.stationIdLineEdit->text().toInt() < 1)
        setEditUInt(f.stationIdLineEdit, 1, 4);
    if (known && misketDiffModeIsDynamic(misketDiffMode_t(mode))) {
        f.dynamicModeCombo->setEnabled(true);
    } else {
        f.dynamicModeCombo->setCurrentIndex(0);
        f.dynamicModeCombo->setEnabled(false);
    }
    if (known && misketDiffModeIsRtkXEnabled(misketDiffMode_t(mode))) {
        f.rtkXCombo->setEnabled(d->rtkX && d->proxy->rtkXValid());
    } else {
        f.rtkXCombo->setEnabled(false);
        f.rtkXCombo->setCurrentIndex(0);
    }
}

void misketUiDifferentialConfiguration_t::updateDiffConfig() { d->diffConfig->update(); }

void misketUiDifferentialConfiguration_t::resetDiffConfig()
{
    if (!d->proxy->diffConfigValid())
        return;
    auto& f = d->form;
    const auto& c = d->proxy->diffConfig();
    f.diffModeCombo->setCurrentIndex(int(c.mode));
    setEditUInt(f.stationIdLineEdit, c.siteId, 4);
    f.dynamicModeCombo->setCurrentIndex(c.baseDynamic ? 1 : 0);
    if (isBase(int(c.mode)))
        f.outputPortCombo->setCurrentIndex(diffPortIndex(c.baseOutputPort));
}

void misketUiDifferentialConfiguration_t::updateWrappedOutput()
{
    d->wrapped->update();
    if (d->proxy->wrappedCorrOutputValid())
        checkDiffMode();
}

void misketUiDifferentialConfiguration_t::resetWrappedOutput()
{
    if (!d->proxy->wrappedCorrOutputValid())
        return;
    const int i = diffPortIndex(d->proxy->wrappedCorrOutputPort());
    d->form.wrappedPortCombo->setCurrentIndex(d->proxy->wrappedCorrOutputEnabled() && i >= 0 ? i + 1 : 0);
}

void misketUiDifferentialConfiguration_t::updateRtkX()
{
    d->rtkX->update();
    if (d->proxy->rtkXValid())
        checkDiffMode();
}

void misketUiDifferentialConfiguration_t::updateBasePosition()
{
    if (!d->proxy->basePositionValid()) {
        for (QLabel* l : {d->form.latitudeLabel, d->form.longitudeLabel, d->form.heightLabel})
            l->setText(NoDataString);
        return;
    }
    const auto& p = d->proxy->basePosition();
    updateBasePosition(p.latitude, p.longitude, p.height);
}

void misketUiDifferentialConfiguration_t::updateBasePosition(double latitude, double longitude, double height)
{
    const guiSettings_t* prefs = guiSettings_t::get();
    latLonStringOptions_t options;
    options.format = prefs->latLonFormat();
    options.hemisphere = 1;
    options.precision = -1;
    d->form.latitudeLabel->setText(latitudeString(latitude, options));
    d->form.longitudeLabel->setText(longitudeString(longitude, options));
    d->form.heightLabel->setText(distanceString(height, prefs->distanceUnit(), 2));
}

void misketUiDifferentialConfiguration_t::configureBasePosition()
{
    d->basePositionDialog->reset();
    d->basePositionPage->show();
}

void misketUiDifferentialConfiguration_t::startSelfSurvey()
{
    d->proxy->startSelfSurvey();
    d->form.buttonBox->button(QDialogButtonBox::Apply)->setEnabled(false);
}

void misketUiDifferentialConfiguration_t::stopSelfSurvey()
{
    d->proxy->stopSelfSurvey();
    d->proxy->queryBasePosition();
    d->form.buttonBox->button(QDialogButtonBox::Apply)->setEnabled(true);
}

void misketUiDifferentialConfiguration_t::updateSelfSurveyStatus(const misketSelfSurveyStatus_t& status)
{
    updateBasePosition(status.latitude, status.longitude, status.height);
    d->form.numberSamplesLabel->setText(QString::number(status.samples));
    d->form.elapsedTimeLabel->setText(hms(status.elapsed) + " / " + hms(status.duration));
}

void misketUiDifferentialConfiguration_t::reset()
{
    d->binding.resetAll();
    checkDiffMode();
}

void misketUiDifferentialConfiguration_t::query()
{
    auto* p = d->proxy;
    p->queryDiffConfig();
    p->queryWrappedCorrOutput();
    p->queryRtcmVersion();
    p->queryBaseName();
    p->queryBasePosition();
    p->queryRtkX();
}

void misketUiDifferentialConfiguration_t::submit()
{
    errorText_t errors;
    auto& f = d->form;
    submitDiffConfig(errors);
    submitWrappedOutput();
    int index = 0;
    if (comboToSend(*d->rtcmVersion, f.rtcmVersionCombo, index))
        d->proxy->setRtcmVersion(misketRtcmVersion_t(index));
    std::string name;
    if (textToSend(*d->baseName, f.stationNameLineEdit, tr(tables::baseNameWhat), 1, tables::baseNameMaxLength, errors,
                   name))
        d->proxy->setBaseName(name);
    // RTK X is sent only once the receiver has reported it, and only in a
    // mode that has it.
    bool on = false;
    if (yesNoToSend(*d->rtkX, f.rtkXCombo, on))
        d->proxy->setRtkX(on);
    errors.report(this);
}

bool misketUiDifferentialConfiguration_t::checkStationId(const misketDiffConfig_t& config, errorText_t& errors)
{
    const int mode = int(config.mode);
    if (mode < 0 || mode >= modeCount) {
        errors << tr(tables::diffModeError) << Qt::endl;
        return false;
    }
    const auto& r = tables::stationIds[mode];
    if (config.siteId >= r.lo && config.siteId <= r.hi)
        return true;
    errors << r.message << r.lo << " - " << r.hi << Qt::endl;
    return false;
}

void misketUiDifferentialConfiguration_t::submitDiffConfig(errorText_t& errors)
{
    auto& f = d->form;
    if (!d->diffConfig->sendable())
        return;
    const int mode = f.diffModeCombo->currentIndex();
    if (mode < 0) {
        errors << tr(tables::diffModeError) << Qt::endl;
        return;
    }
    bool parsed = false;
    const int id = f.stationIdLineEdit->text().toInt(&parsed, 10);
    misketDiffConfig_t c;
    c.mode = misketDiffMode_t(mode);
    c.siteId = parsed ? std::uint32_t(id) : std::uint32_t(-1);  // unparsable: out of every range
    if (!checkStationId(c, errors))
        return;
    c.baseDynamic = f.dynamicModeCombo->currentIndex() > 0;
    if (isBase(mode)) {
        const int port = f.outputPortCombo->currentIndex();
        if (port < 0 || port >= int(std::size(tables::diffPorts))) {
            errors << tr(tables::basePortError) << Qt::endl;
            return;
        }
        c.baseOutputPort = misketPort_t(tables::diffPorts[port]);
        c.autoSchedule = true;
    }
    d->proxy->setDiffConfig(c);
}

void misketUiDifferentialConfiguration_t::submitWrappedOutput()
{
    int index = 0;
    if (!comboToSend(*d->wrapped, d->form.wrappedPortCombo, index))
        return;
    if (index == 0)
        d->proxy->disableWrappedCorrOutput();
    else
        d->proxy->enableWrappedCorrOutput(misketPort_t(tables::diffPorts[index - 1]));
}

} // namespace vorn_common_qt_gui
