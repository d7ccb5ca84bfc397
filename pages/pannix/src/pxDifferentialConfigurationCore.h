#ifndef VORN_GUI_PX_PXDIFFERENTIALCONFIGURATIONCORE_H
#define VORN_GUI_PX_PXDIFFERENTIALCONFIGURATIONCORE_H

// The differential page of the compact receivers: rover or one of two RTCM
// 2.3 base modes with the station number, output port and dynamic flag; the
// RTCM input version of the rover; the base name and position.
//
// Family gives the proxy (device_t), the records, portName,
// diffModeIsBase, diffModeIsDynamic, basePositionDialog_t and the tables
// (stationIds by mode, diffPorts, baseRtcmVersionIndex and
// baseSendsRtcmVersion); Form is the page's form.
//
// What the receiver holds and the page cannot show is kept: a mode the
// page does not offer is shown by its number and never sent back, and a base
// output port outside the page's list goes back as it came, not as the
// list's first port.

#include "vorn-page-binding/baseNameGroup.h"
#include "vorn-page-binding/pageBinding.h"
#include "vorn-page-binding/differentialConfigurationCore.h"

namespace vorn_common_qt_gui {

template <typename Family, typename Form>
class pxDifferentialConfigurationCore_t {
public:
    using device_t = typename Family::device_t;
    using tables = typename Family::tables;
    using port_t = typename Family::port_t;

    pxDifferentialConfigurationCore_t(QWidget* page, device_t* proxy);

    void submit();
    void reset() { binding.resetAll(); }
    void query();

private:
    void checkDiffMode();
    void resetDiffConfig();
    void updateBasePosition();
    void submitDiffConfig(errorText_t& errors);
    // The port the base sends on: the chosen one, or the receiver's own
    // when it is not in the list and the operator chose none.
    bool basePort(port_t& port) const;

    QWidget* page;
    device_t* proxy;
    Form form;
    pageBinding_t binding;
    bindingGroup_t* diffConfig = nullptr;
    bindingGroup_t* rtcmVersion = nullptr;
    baseNameGroup_t baseName;
    typename Family::basePositionDialog_t* basePositionDialog = nullptr;
    std::unique_ptr<dialogPage_t> basePositionPage;
    // Connections made for the core end with it.
    QObject context;
};

template <typename Family, typename Form>
pxDifferentialConfigurationCore_t<Family, Form>::pxDifferentialConfigurationCore_t(QWidget* page_, device_t* proxy_)
    : page(page_), proxy(proxy_)
{
    auto& f = form;
    auto* p = proxy;
    f.setupUi(page);
    connectFrameButtons(page, f.buttonBox);
    basePositionDialog = new typename Family::basePositionDialog_t(proxy, page);
    basePositionPage = std::make_unique<dialogPage_t>(basePositionDialog);
    f.stationNameLabel->setTextFormat(Qt::PlainText);
    QObject::connect(f.configureBasePositionButton, &QPushButton::clicked, &context, [this] {
        basePositionDialog->reset();
        basePositionPage->show();
    });
    QObject::connect(f.diffModeCombo, qOverload<int>(&QComboBox::currentIndexChanged), &context, [this] {
        page_detail::startBaseOnFirstPort<Family>(form.diffModeCombo, form.outputPortCombo);
        checkDiffMode();
    });
    for (unsigned port : tables::diffPorts)
        f.outputPortCombo->addItem(Family::portName(port_t(port)));

    diffConfig = &binding.add(
        [p] { return p->diffConfigValid(); },
        {f.diffModeLabel, f.stationIdLabel, f.dynamicModeLabel, f.outputPortLabel},
        [this, p] {
            const auto& c = p->diffConfig();
            auto& f = form;
            const int mode = int(c.mode);
            f.diffModeLabel->setText(comboItemText(f.diffModeCombo, mode));
            f.stationIdLabel->setText(QString::number(c.siteId));
            f.dynamicModeLabel->setText(comboItemText(f.dynamicModeCombo, c.baseDynamic ? 1 : 0));
            f.outputPortLabel->setText(page_detail::isBase<Family>(mode) ? Family::portName(c.baseOutputPort)
                                                                          : vorn_common_qt::NoDataString);
        },
        {f.diffConfigGroup}, [this] {
            // the mode's rules belong to the fill, so a later report finds
            // the edits as the fill left them
            resetDiffConfig();
            checkDiffMode();
        });
    rtcmVersion = &binding.combo([p] { return p->rtcmVersionValid(); }, [p] { return int(p->rtcmVersion()); },
                                 f.rtcmVersionLabel, f.rtcmVersionCombo);
    baseName.bind(binding, p, f.stationNameLabel, {f.stationNameLineEdit}, f.stationNameLineEdit);

    QObject::connect(p, &device_t::diffConfigUpdated, &context, [this] {
        diffConfig->update();
        checkDiffMode();
    });
    QObject::connect(p, &device_t::rtcmVersionUpdated, &context, [this] {
        rtcmVersion->update();
        checkDiffMode();
    });
    QObject::connect(p, &device_t::basePositionUpdated, &context, [this] { updateBasePosition(); });

    binding.updateAll();
    checkDiffMode();
    updateBasePosition();
}

// Beside what every differential page follows from its mode, the input
// version belongs to the rover; a base shows the version it sends
// corrections in.
template <typename Family, typename Form>
void pxDifferentialConfigurationCore_t<Family, Form>::checkDiffMode()
{
    auto& f = form;
    const page_detail::diffModeChoice_t m = page_detail::followDiffMode<Family>(f, *proxy);
    if (m.base)
        f.rtcmVersionCombo->setCurrentIndex(tables::baseRtcmVersionIndex);
    f.rtcmVersionCombo->setEnabled(m.known && !m.base && proxy->rtcmVersionValid());
}

template <typename Family, typename Form>
void pxDifferentialConfigurationCore_t<Family, Form>::resetDiffConfig()
{
    if (!proxy->diffConfigValid())
        return;
    auto& f = form;
    const auto& c = proxy->diffConfig();
    const int mode = int(c.mode);
    f.diffModeCombo->setCurrentIndex(mode < page_detail::modeCount<Family> ? mode : -1);
    setEditUInt(f.stationIdLineEdit, c.siteId, 4);
    f.dynamicModeCombo->setCurrentIndex(c.baseDynamic ? 1 : 0);
    // A rover has no output port: the list shows none until the operator
    // picks a base mode.
    f.outputPortCombo->setCurrentIndex(
        page_detail::isBase<Family>(mode) ? page_detail::diffPortIndex<Family>(c.baseOutputPort) : -1);
}

template <typename Family, typename Form>
void pxDifferentialConfigurationCore_t<Family, Form>::updateBasePosition()
{
    auto& f = form;
    if (!proxy->basePositionValid()) {
        for (QLabel* l : {f.latitudeLabel, f.longitudeLabel, f.heightLabel})
            l->setText(vorn_common_qt::NoDataString);
        return;
    }
    const auto& b = proxy->basePosition();
    page_detail::showBasePosition(f.latitudeLabel, f.longitudeLabel, f.heightLabel, b.latitude, b.longitude, b.height);
}

template <typename Family, typename Form>
bool pxDifferentialConfigurationCore_t<Family, Form>::basePort(port_t& port) const
{
    const int index = form.outputPortCombo->currentIndex();
    if (index >= 0 && index < int(std::size(tables::diffPorts))) {
        port = port_t(tables::diffPorts[index]);
        return true;
    }
    if (!proxy->diffConfigValid())
        return false;
    const auto& c = proxy->diffConfig();
    if (!page_detail::isBase<Family>(int(c.mode)) || page_detail::diffPortIndex<Family>(c.baseOutputPort) >= 0)
        return false;
    port = c.baseOutputPort;
    return true;
}

template <typename Family, typename Form>
void pxDifferentialConfigurationCore_t<Family, Form>::submitDiffConfig(errorText_t& errors)
{
    auto& f = form;
    int mode = 0;
    // No choice, or a mode the page does not offer: nothing is re-applied.
    if (!comboToSend(*diffConfig, f.diffModeCombo, mode) || mode >= page_detail::modeCount<Family>)
        return;
    bool parsed = false;
    const unsigned id = f.stationIdLineEdit->text().toUInt(&parsed, 10);
    const auto& r = tables::stationIds[mode];
    if (!parsed || id < r.lo || id > r.hi) {
        errors << QWidget::tr(r.message) << r.lo << " - " << r.hi << Qt::endl;
        return;
    }
    typename Family::diffConfig_t c{};
    c.mode = typename Family::diffMode_t(mode);
    c.siteId = id;
    c.baseDynamic = f.dynamicModeCombo->currentIndex() > 0;
    if (page_detail::isBase<Family>(mode)) {
        if (!basePort(c.baseOutputPort)) {
            errors << QWidget::tr(tables::basePortError) << Qt::endl;
            return;
        }
        c.autoSchedule = true;
    }
    proxy->setDiffConfig(c);
    proxy->queryAllOutputs();
}

template <typename Family, typename Form>
void pxDifferentialConfigurationCore_t<Family, Form>::submit()
{
    auto& f = form;
    errorText_t errors;
    submitDiffConfig(errors);
    // The rover's chosen version, while its combo is enabled (the receiver
    // reported one); in a base mode a family may send the version its
    // corrections go out in, which the mode alone decides.
    const bool base = page_detail::isBase<Family>(f.diffModeCombo->currentIndex());
    int version = f.rtcmVersionCombo->currentIndex();
    if (version >= 0 && (base ? tables::baseSendsRtcmVersion : f.rtcmVersionCombo->isEnabled())) {
        proxy->setRtcmVersion(typename Family::rtcmVersion_t(version));
        binding.countSend();
    }
    std::string name;
    if (baseName.toSend(QWidget::tr(tables::baseNameWhat), tables::baseNameMaxLength, tables::commandFrameBytes, errors,
                        name))
        proxy->setBaseName(name);
    errors.report(page);
    query();
}

template <typename Family, typename Form>
void pxDifferentialConfigurationCore_t<Family, Form>::query()
{
    proxy->queryDiffConfig();
    proxy->queryRtcmVersion();
    proxy->queryBaseName();
    proxy->queryBasePosition();
}

} // namespace vorn_common_qt_gui

#endif
