/*
 * Shows what the receiver reports about itself, next to a row of lights for the message kinds it
 * sends. Query asks the proxy for some of the values; the answers come back as signals, and each
 * signal has a slot that reads the proxy again and rewrites its own labels. A value that is not
 * valid is shown as the no-data text, so an old reading does not stay on the page once its slot
 * has run.
 */
#include "vorn-gui-hemisphere/hemisphereUiReceiverInformation.h"

#include "ui_hemisphereUiReceiverInformation.h"

#include "vorn-message-hemisphere/remoteBramlet.h"

#include "vorn-common-qt/strings.h"
#include "vorn_common_qt_gui/messageLights.h"

#include <QPushButton>

namespace vorn_common_qt_gui {

using vorn_common_qt::NoDataString;
using vorn_common_qt::hemisphereReceiverInfo_t;

namespace {

// The driver's input kind for messages of no kind of their own; 11 and 12
// are binary blocks of the driver's.
constexpr int receiverInfoOtherKind = 13;

QString receiverInfoNumber(std::uint32_t value) { return QString::number(value); }

} // namespace

struct hemisphereUiReceiverInformation_t::private_t {
    vorn_common_qt::remoteBramlet_t* proxy = nullptr;
    Ui_hemisphereUiReceiverInformation form;
    messageLights_t* lights = nullptr;
};

hemisphereUiReceiverInformation_t::hemisphereUiReceiverInformation_t(vorn_common_qt::remoteBramlet_t* proxy)
    : QWidget(nullptr), d(new private_t)
{
    using remote = vorn_common_qt::remoteBramlet_t;
    d->proxy = proxy;
    auto& f = d->form;
    f.setupUi(this);

    d->lights = new messageLights_t(proxy, this);
    // Pairs an input kind with the label that serves as its light. The number is what addLight
    // gets as its key, so a pair put in the wrong place in the list still works, while a wrong
    // number lights the wrong label.
    const std::pair<int, QLabel*> lights[] = {
        {0, f.ggaLightLabel}, {1, f.gsaLightLabel},  {2, f.gstLightLabel},  {3, f.gsvLightLabel},
        {4, f.hdtLightLabel}, {5, f.rotLightLabel},  {6, f.vtgLightLabel},  {7, f.zdaLightLabel},
        {8, f.tss1LightLabel}, {9, f.rd1LightLabel}, {10, f.bin1LightLabel}, {receiverInfoOtherKind, f.otherLightLabel},
    };
    for (const auto& light : lights)
        d->lights->addLight(light.first, light.second);

    // Heading, rate of turn and TSS1 are shown for vector receivers and hidden for others. The
    // type is read once, here, so a proxy whose answer changes later does not change the rows.
    const bool heading = proxy->isVector();
    for (QLabel* l : {f.hdtLightLabel, f.hdtLabel, f.rotLightLabel, f.rotLabel, f.tss1LightLabel, f.tss1Label})
        l->setVisible(heading);

    auto* queryButton = new QPushButton(tr("Query"), this);
    queryButton->setObjectName(QStringLiteral("queryButton"));
    // With ActionRole the button box emits neither accepted nor rejected for this button, so its
    // own clicked signal has to be connected.
    f.buttonBox->addButton(queryButton, QDialogButtonBox::ActionRole);
    connect(queryButton, &QPushButton::clicked, this, &hemisphereUiReceiverInformation_t::query);

    connect(proxy, &remote::bootLoaderVersionUpdated, this, &hemisphereUiReceiverInformation_t::updateBootLoaderVersion);
    connect(proxy, &remote::receiverInfoUpdated, this, &hemisphereUiReceiverInformation_t::updateReceiverInfo);
    connect(proxy, &remote::receiverTypeInfoUpdated, this, &hemisphereUiReceiverInformation_t::updateReceiverTypeInfo);
    connect(proxy, &remote::modelNameUpdated, this, &hemisphereUiReceiverInformation_t::updateModelName);
    connect(proxy, &remote::menuVersionUpdated, this, &hemisphereUiReceiverInformation_t::updateMenuVersion);

    // The model-name row stays hidden; its value label is still kept current.
    f.modelNameLabel->hide();
    f.modelLabel->hide();
}

hemisphereUiReceiverInformation_t::~hemisphereUiReceiverInformation_t() { delete d; }

// Asks for three values; the receiver info and type info labels are filled when the proxy signals
// them, not by a request from here.
void hemisphereUiReceiverInformation_t::query()
{
    d->proxy->queryBootLoaderVersion();
    d->proxy->queryModelName();
    d->proxy->queryMenuVersion();
}

void hemisphereUiReceiverInformation_t::updateBootLoaderVersion()
{
    d->form.bootVersionLabel->setText(d->proxy->bootLoaderVersionValid()
                                          ? receiverInfoNumber(d->proxy->bootLoaderVersion())
                                          : NoDataString);
}

// Two tests decide what a label shows: the report as a whole must be valid, and the field's own
// bit must be set in the mask. With just the serial number bit set, for example, that label gets
// its text and the other five show no data.
void hemisphereUiReceiverInformation_t::updateReceiverInfo()
{
    auto& f = d->form;
    const bool valid = d->proxy->receiverInfoValid();
    // A default record stands in for a report that is not valid. The labels then show no data as
    // long as a default record has no mask bits set, so that default must be kept.
    const hemisphereReceiverInfo_t info = valid ? d->proxy->receiverInfo() : hemisphereReceiverInfo_t();
    // The value is built before the bit is tested, so it must be readable even when its bit is
    // clear. The parameter is eight bits wide; a flag above bit 7 would be cut off in the call.
    const auto text = [&](std::uint8_t bit, const QString& value) { return (info.mask & bit) ? value : NoDataString; };
    f.serialNumberLabel->setText(
        text(hemisphereReceiverInfo_t::bits::SERIAL_NUMBER, QString::fromStdString(info.serialNumber)));
    f.productionLabel->setText(
        text(hemisphereReceiverInfo_t::bits::PRODUCTION_DATE, QString::fromStdString(info.productionDateCode)));
    f.hardwareVersionLabel->setText(
        text(hemisphereReceiverInfo_t::bits::HARDWARE_VERSION, receiverInfoNumber(info.hardwareVersion)));
    f.softwareVersionLabel->setText(
        text(hemisphereReceiverInfo_t::bits::APP_VERSION, QString::fromStdString(info.applicationVersion)));
    f.dspVersionLabel->setText(text(hemisphereReceiverInfo_t::bits::DSP_VERSION, receiverInfoNumber(info.dspVersion)));
    f.fleetLabel->setText(text(hemisphereReceiverInfo_t::bits::FLEET_NUMBER, receiverInfoNumber(info.fleetNumber)));
}

void hemisphereUiReceiverInformation_t::updateReceiverTypeInfo()
{
    auto& f = d->form;
    // This report has no mask, so both labels stand or fall together with its validity.
    if (!d->proxy->receiverTypeInfoValid()) {
        f.engineTypeLabel->setText(NoDataString);
        f.recvTypeLabel->setText(NoDataString);
        return;
    }
    const auto& info = d->proxy->receiverTypeInfo();
    f.engineTypeLabel->setText(vorn_common_qt::toString(info.gpsEngine));
    f.recvTypeLabel->setText(QString::fromStdString(info.typeCode));
}

void hemisphereUiReceiverInformation_t::updateModelName()
{
    d->form.modelLabel->setText(d->proxy->modelNameValid() ? QString::fromStdString(d->proxy->modelName())
                                                           : NoDataString);
}

void hemisphereUiReceiverInformation_t::updateMenuVersion()
{
    d->form.menuVersionLabel->setText(d->proxy->menuVersionValid() ? QString::fromStdString(d->proxy->menuVersion())
                                                                   : NoDataString);
}

} // namespace vorn_common_qt_gui
