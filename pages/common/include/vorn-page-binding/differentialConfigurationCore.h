#ifndef VORN_PAGE_BINDING_DIFFERENTIALCONFIGURATIONCORE_H
#define VORN_PAGE_BINDING_DIFFERENTIALCONFIGURATIONCORE_H

// The differential page of any receiver family: rover or base with its
// correction format, station identifier and output port; the wrapped
// correction output, RTCM 2 input version and RTK X; the base name and
// position, and the base self survey.
//
// Family gives the proxy (device_t), the message types, the mode and port
// words (portName, diffModeIsBase, diffModeIsDynamic, diffModeIsRtkXEnabled),
// its base position dialog and the tables (the station identifier range of
// every mode, the offered ports); Form is the page's Designer form.

#include "vorn-page-binding/baseNameGroup.h"
#include "vorn-page-binding/pageBinding.h"
#include "vorn-page-binding/pageFrame.h"
#include "vorn-page-binding/submitSteps.h"

#include "vorn-common-qt/strings.h"
#include "vorn-common-qt/units.h"
#include "vorn_common_qt_gui/dialogPage.h"
#include "vorn_common_qt_gui/errorText.h"
#include "vorn_common_qt_gui/guiSettings.h"

#include <QLabel>
#include <QPushButton>

#include <cstdint>
#include <iterator>
#include <memory>
#include <string>

namespace vorn_common_qt_gui {

namespace page_detail {

template <typename Family>
constexpr int modeCount = int(std::size(Family::tables::stationIds));

// The port's place in the base port list, -1 when it is not offered.
template <typename Family>
int diffPortIndex(typename Family::port_t port)
{
    for (int i = 0; i < int(std::size(Family::tables::diffPorts)); ++i)
        if (Family::tables::diffPorts[i] == unsigned(port))
            return i;
    return -1;
}

template <typename Family>
bool isBase(int mode)
{
    return mode >= 0 && mode < modeCount<Family> && Family::diffModeIsBase(typename Family::diffMode_t(mode));
}

// The dynamic list's item in a mode without a dynamic choice (mode: the
// mode list's index, -1 for none): nothing while the configuration is not
// known, the receiver's flag while the list stands on the receiver's mode
// (none on the list is the receiver's own, one the list lacks), else
// "Static".
template <typename Device>
int fixedDynamicIndex(const Device& proxy, int mode)
{
    if (!proxy.diffConfigValid())
        return -1;
    const bool reported = mode < 0 || int(proxy.diffConfig().mode) == mode;
    return reported && proxy.diffConfig().baseDynamic ? 1 : 0;
}

// The station identifier of a base starts at 1 where the edit holds none.
inline void baseStationIdAtLeastOne(QLineEdit* stationIdEdit)
{
    if (stationIdEdit->text().toInt() < 1)
        setEditUInt(stationIdEdit, 1, 4);
}

// A mode without a dynamic choice shows it disabled: "Static", or the
// receiver's own flag while the list stands on the receiver's mode, so
// that the list says what the label beside it says.
template <typename Family, typename Device>
void showDynamicChoice(QComboBox* dynamicCombo, const Device& proxy, int mode)
{
    const bool known = mode >= 0 && mode < modeCount<Family>;
    if (known && Family::diffModeIsDynamic(typename Family::diffMode_t(mode))) {
        if (dynamicCombo->currentIndex() < 0)
            dynamicCombo->setCurrentIndex(proxy.diffConfigValid() && proxy.diffConfig().baseDynamic ? 1 : 0);
        dynamicCombo->setEnabled(true);
    } else {
        dynamicCombo->setCurrentIndex(fixedDynamicIndex(proxy, mode));
        dynamicCombo->setEnabled(false);
    }
}

// The mode the page's mode list stands on (its index, -1 for none).
struct diffModeChoice_t {
    int mode = -1;
    bool known = false;  // one the page offers
    bool base = false;
};

// What every differential page follows from its mode list, when the
// operator picks a mode and when a report fills the page: the output port
// belongs to the base modes, a base's station identifier starts at 1, the
// dynamic choice to the modes that have one. The page's own rules read the
// mode returned.
template <typename Family, typename Form, typename Device>
diffModeChoice_t followDiffMode(Form& f, const Device& proxy)
{
    diffModeChoice_t c;
    c.mode = f.diffModeCombo->currentIndex();
    c.known = c.mode >= 0 && c.mode < modeCount<Family>;
    c.base = isBase<Family>(c.mode);
    f.outputPortCombo->setEnabled(c.base);
    if (c.base)
        baseStationIdAtLeastOne(f.stationIdLineEdit);
    showDynamicChoice<Family>(f.dynamicModeCombo, proxy, c.mode);
    return c;
}

// A base mode chosen on a page that shows no port starts on the first
// one; a reported base's own port follows in its fill.
template <typename Family>
void startBaseOnFirstPort(const QComboBox* modeCombo, QComboBox* portCombo)
{
    if (isBase<Family>(modeCombo->currentIndex()) && portCombo->currentIndex() < 0)
        portCombo->setCurrentIndex(0);
}

// A base position in the operator's display format: latitude and
// longitude as the preferences say, the height in the display unit.
inline void showBasePosition(QLabel* latitudeLabel, QLabel* longitudeLabel, QLabel* heightLabel, double latitude,
                             double longitude, double height)
{
    const guiSettings_t* prefs = guiSettings_t::get();
    vorn_common_qt::latLonStringOptions_t options;
    options.format = prefs->latLonFormat();
    options.hemisphere = 1;
    options.precision = -1;
    latitudeLabel->setText(vorn_common_qt::latitudeString(latitude, options));
    longitudeLabel->setText(vorn_common_qt::longitudeString(longitude, options));
    heightLabel->setText(vorn_common_qt::distanceString(height, prefs->distanceUnit(), 2));
}

// hours:mm:ss, the hours at their natural width.
inline QString hms(unsigned seconds)
{
    return QString("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace page_detail

template <typename Family, typename Form>
class differentialConfigurationCore_t {
public:
    using device_t = typename Family::device_t;
    using tables = typename Family::tables;

    differentialConfigurationCore_t(QWidget* page, device_t* proxy);

    void submit();
    void reset();
    void query();

private:
    void checkDiffMode();
    void resetDiffConfig();
    void updateWrappedOutput();
    void resetWrappedOutput();
    void updateRtkX();
    void updateBasePosition();
    void updateBasePosition(double latitude, double longitude, double height);
    void configureBasePosition();
    void startSelfSurvey();
    void stopSelfSurvey();
    void updateSelfSurveyStatus(const typename Family::selfSurveyStatus_t& status);
    void submitDiffConfig(errorText_t& errors);
    void submitWrappedOutput();
    bool checkStationId(const typename Family::diffConfig_t& config, errorText_t& errors);

    QWidget* page;
    device_t* proxy;
    Form form;
    typename Family::basePositionDialog_t* basePositionDialog = nullptr;
    std::unique_ptr<dialogPage_t> basePositionPage;
    pageBinding_t binding;
    bindingGroup_t* diffConfig = nullptr;
    bindingGroup_t* wrapped = nullptr;
    bindingGroup_t* rtcmVersion = nullptr;
    baseNameGroup_t baseName;
    bindingGroup_t* rtkX = nullptr;
    // Connections made for the core end with it.
    QObject context;
};

template <typename Family, typename Form>
differentialConfigurationCore_t<Family, Form>::differentialConfigurationCore_t(QWidget* page_, device_t* proxy_)
    : page(page_), proxy(proxy_)
{
    auto& f = form;
    f.setupUi(page);
    connectFrameButtons(page, f.buttonBox);
    basePositionDialog = new typename Family::basePositionDialog_t(proxy, page);
    basePositionPage = std::make_unique<dialogPage_t>(basePositionDialog);
    // Names come from the receiver: shown as they stand.
    f.stationNameLabel->setTextFormat(Qt::PlainText);
    QObject::connect(f.configureBasePositionButton, &QPushButton::clicked, &context,
                     [this] { configureBasePosition(); });
    QObject::connect(f.startButton, &QPushButton::clicked, &context, [this] { startSelfSurvey(); });
    QObject::connect(f.stopButton, &QPushButton::clicked, &context, [this] { stopSelfSurvey(); });
    QObject::connect(f.diffModeCombo, qOverload<int>(&QComboBox::currentIndexChanged), &context, [this] {
        page_detail::startBaseOnFirstPort<Family>(form.diffModeCombo, form.outputPortCombo);
        checkDiffMode();
    });
    f.wrappedPortCombo->addItem(QWidget::tr("None"));
    for (unsigned port : tables::diffPorts) {
        f.outputPortCombo->addItem(Family::portName(typename Family::port_t(port)));
        f.wrappedPortCombo->addItem(Family::portName(typename Family::port_t(port)));
    }

    auto* p = proxy;
    auto& b = binding;
    diffConfig = &b.add(
        [p] { return p->diffConfigValid(); },
        {f.diffModeLabel, f.stationIdLabel, f.dynamicModeLabel, f.outputPortLabel},
        [this, p] {
            const auto& c = p->diffConfig();
            auto& f = form;
            f.diffModeLabel->setText(comboItemText(f.diffModeCombo, int(c.mode)));
            f.stationIdLabel->setText(QString::number(c.siteId));
            f.dynamicModeLabel->setText(comboItemText(f.dynamicModeCombo, c.baseDynamic ? 1 : 0));
            f.outputPortLabel->setText(page_detail::isBase<Family>(int(c.mode)) ? Family::portName(c.baseOutputPort)
                                                                                 : vorn_common_qt::NoDataString);
        },
        {f.diffConfigGroup}, [this] { resetDiffConfig(); });
    wrapped = &b.add(
        [p] { return p->wrappedCorrOutputValid(); }, {f.wrappedPortLabel},
        [this, p] {
            const int i = p->wrappedCorrOutputEnabled()
                              ? (page_detail::diffPortIndex<Family>(p->wrappedCorrOutputPort()) < 0
                                     ? -1
                                     : page_detail::diffPortIndex<Family>(p->wrappedCorrOutputPort()) + 1)
                              : 0;
            // a port the list does not offer (USB2): an empty label, as the list shows no port
            form.wrappedPortLabel->setText(comboItemText(form.wrappedPortCombo, i));
        },
        {f.wrappedPortCombo}, [this] { resetWrappedOutput(); });
    rtcmVersion = &b.combo([p] { return p->rtcmVersionValid(); }, [p] { return int(p->rtcmVersion()); },
                           f.rtcmVersionLabel, f.rtcmVersionCombo);
    baseName.bind(b, p, f.stationNameLabel, {f.baseNameGroup}, f.stationNameLineEdit);
    rtkX = &b.yesNo([p] { return p->rtkXValid(); }, [p] { return p->rtkX(); }, f.rtkXLabel, f.rtkXCombo)
               .keepItemWhileUnknown({f.rtkXCombo});

    b.follow(p, &device_t::diffConfigUpdated, *diffConfig);
    QObject::connect(p, &device_t::wrappedCorrOutputUpdated, &context, [this] { updateWrappedOutput(); });
    b.follow(p, &device_t::rtcmVersionUpdated, *rtcmVersion);
    QObject::connect(p, &device_t::basePositionUpdated, &context, [this] { updateBasePosition(); });
    QObject::connect(p, &device_t::selfSurveyStatusUpdated, &context,
                     [this](const typename Family::selfSurveyStatus_t& status) { updateSelfSurveyStatus(status); });
    QObject::connect(p, &device_t::rtkXUpdated, &context, [this] { updateRtkX(); });

    checkDiffMode();
    diffConfig->update();
    updateWrappedOutput();
    rtcmVersion->update();
    baseName.group().update();
    updateBasePosition();
    updateRtkX();
}

template <typename Family, typename Form>
void differentialConfigurationCore_t<Family, Form>::checkDiffMode()
{
    auto& f = form;
    const page_detail::diffModeChoice_t m = page_detail::followDiffMode<Family>(f, *proxy);
    f.wrappedPortCombo->setEnabled(m.base && wrapped && proxy->wrappedCorrOutputValid());
    if (m.known && Family::diffModeIsRtkXEnabled(typename Family::diffMode_t(m.mode))) {
        f.rtkXCombo->setEnabled(rtkX && proxy->rtkXValid());
    } else {
        // A mode without RTK X shows it off ("No"), disabled; it is sent
        // only once the receiver has reported it.
        f.rtkXCombo->setEnabled(false);
        f.rtkXCombo->setCurrentIndex(0);
    }
}

template <typename Family, typename Form>
void differentialConfigurationCore_t<Family, Form>::resetDiffConfig()
{
    if (!proxy->diffConfigValid())
        return;
    auto& f = form;
    const auto& c = proxy->diffConfig();
    selectComboValue(f.diffModeCombo, int(c.mode));
    setEditUInt(f.stationIdLineEdit, c.siteId, 4);
    f.dynamicModeCombo->setCurrentIndex(c.baseDynamic ? 1 : 0);
    // A rover has no output port: the list shows none until the operator
    // picks one for a base mode.
    f.outputPortCombo->setCurrentIndex(page_detail::isBase<Family>(int(c.mode))
                                           ? page_detail::diffPortIndex<Family>(c.baseOutputPort)
                                           : -1);
}

template <typename Family, typename Form>
void differentialConfigurationCore_t<Family, Form>::updateWrappedOutput()
{
    wrapped->update();
    if (proxy->wrappedCorrOutputValid())
        checkDiffMode();
}

template <typename Family, typename Form>
void differentialConfigurationCore_t<Family, Form>::resetWrappedOutput()
{
    if (!proxy->wrappedCorrOutputValid())
        return;
    const int i = page_detail::diffPortIndex<Family>(proxy->wrappedCorrOutputPort());
    form.wrappedPortCombo->setCurrentIndex(proxy->wrappedCorrOutputEnabled() && i >= 0 ? i + 1 : 0);
}

template <typename Family, typename Form>
void differentialConfigurationCore_t<Family, Form>::updateRtkX()
{
    rtkX->update();
    if (proxy->rtkXValid())
        checkDiffMode();
}

template <typename Family, typename Form>
void differentialConfigurationCore_t<Family, Form>::updateBasePosition()
{
    if (!proxy->basePositionValid()) {
        for (QLabel* l : {form.latitudeLabel, form.longitudeLabel, form.heightLabel})
            l->setText(vorn_common_qt::NoDataString);
        return;
    }
    const auto& p = proxy->basePosition();
    updateBasePosition(p.latitude, p.longitude, p.height);
}

template <typename Family, typename Form>
void differentialConfigurationCore_t<Family, Form>::updateBasePosition(double latitude, double longitude, double height)
{
    page_detail::showBasePosition(form.latitudeLabel, form.longitudeLabel, form.heightLabel, latitude, longitude,
                                  height);
}

template <typename Family, typename Form>
void differentialConfigurationCore_t<Family, Form>::configureBasePosition()
{
    basePositionDialog->reset();
    basePositionPage->show();
}

template <typename Family, typename Form>
void differentialConfigurationCore_t<Family, Form>::startSelfSurvey()
{
    proxy->startSelfSurvey();
    form.buttonBox->button(QDialogButtonBox::Apply)->setEnabled(false);
}

template <typename Family, typename Form>
void differentialConfigurationCore_t<Family, Form>::stopSelfSurvey()
{
    proxy->stopSelfSurvey();
    proxy->queryBasePosition();
    form.buttonBox->button(QDialogButtonBox::Apply)->setEnabled(true);
}

template <typename Family, typename Form>
void differentialConfigurationCore_t<Family, Form>::updateSelfSurveyStatus(
    const typename Family::selfSurveyStatus_t& status)
{
    updateBasePosition(status.latitude, status.longitude, status.height);
    form.numberSamplesLabel->setText(QString::number(status.samples));
    form.elapsedTimeLabel->setText(page_detail::hms(status.elapsed) + " / " + page_detail::hms(status.duration));
}

template <typename Family, typename Form>
void differentialConfigurationCore_t<Family, Form>::reset()
{
    binding.resetAll();
    checkDiffMode();
}

template <typename Family, typename Form>
void differentialConfigurationCore_t<Family, Form>::query()
{
    auto* p = proxy;
    p->queryDiffConfig();
    p->queryWrappedCorrOutput();
    p->queryRtcmVersion();
    p->queryBaseName();
    p->queryBasePosition();
    p->queryRtkX();
}

template <typename Family, typename Form>
void differentialConfigurationCore_t<Family, Form>::submit()
{
    errorText_t errors;
    auto& f = form;
    submitDiffConfig(errors);
    submitWrappedOutput();
    int index = 0;
    if (comboToSend(*rtcmVersion, f.rtcmVersionCombo, index))
        proxy->setRtcmVersion(typename Family::rtcmVersion_t(index));
    std::string name;
    if (baseName.toSend(QWidget::tr(tables::baseNameWhat), tables::baseNameMaxLength, tables::commandFrameBytes, errors,
                        name))
        proxy->setBaseName(name);
    // RTK X is sent only once the receiver has reported it, and only in a
    // mode that has it.
    bool on = false;
    if (yesNoToSend(*rtkX, f.rtkXCombo, on))
        proxy->setRtkX(on);
    errors.report(page);
}

template <typename Family, typename Form>
bool differentialConfigurationCore_t<Family, Form>::checkStationId(const typename Family::diffConfig_t& config,
                                                                   errorText_t& errors)
{
    const int mode = int(config.mode);
    if (mode < 0 || mode >= page_detail::modeCount<Family>) {
        errors << QWidget::tr(tables::diffModeError) << Qt::endl;
        return false;
    }
    const auto& r = tables::stationIds[mode];
    if (config.siteId >= r.lo && config.siteId <= r.hi)
        return true;
    errors << r.message << r.lo << " - " << r.hi << Qt::endl;
    return false;
}

template <typename Family, typename Form>
void differentialConfigurationCore_t<Family, Form>::submitDiffConfig(errorText_t& errors)
{
    auto& f = form;
    if (!diffConfig->sendable())
        return;
    const int mode = f.diffModeCombo->currentIndex();
    if (mode < 0) {
        errors << QWidget::tr(tables::diffModeError) << Qt::endl;
        return;
    }
    bool parsed = false;
    const int id = f.stationIdLineEdit->text().toInt(&parsed, 10);
    typename Family::diffConfig_t c;
    c.mode = typename Family::diffMode_t(mode);
    c.siteId = parsed ? std::uint32_t(id) : std::uint32_t(-1);  // unparsable: out of every range
    if (!checkStationId(c, errors))
        return;
    c.baseDynamic = f.dynamicModeCombo->currentIndex() > 0;
    if (page_detail::isBase<Family>(mode)) {
        const int port = f.outputPortCombo->currentIndex();
        if (port < 0 || port >= int(std::size(tables::diffPorts))) {
            errors << QWidget::tr(tables::basePortError) << Qt::endl;
            return;
        }
        c.baseOutputPort = typename Family::port_t(tables::diffPorts[port]);
        c.autoSchedule = true;
    }
    proxy->setDiffConfig(c);
    binding.countSend();
}

template <typename Family, typename Form>
void differentialConfigurationCore_t<Family, Form>::submitWrappedOutput()
{
    int index = 0;
    if (!comboToSend(*wrapped, form.wrappedPortCombo, index))
        return;
    if (index == 0)
        proxy->disableWrappedCorrOutput();
    else
        proxy->enableWrappedCorrOutput(typename Family::port_t(tables::diffPorts[index - 1]));
}

} // namespace vorn_common_qt_gui

#endif
