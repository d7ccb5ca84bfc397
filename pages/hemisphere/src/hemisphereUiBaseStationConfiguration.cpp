/*
 * Shows a receiver's base station settings and lets the operator change them, with a second
 * stacked page for output constellations and RTCM3 messages and a self survey that averages
 * reported positions. Buttons send requests through the proxy, and the labels and rows follow the
 * proxy's update signals. The plain settings go through binding groups, which must exist before
 * updateAll or submitSettings runs. A survey is running exactly while its timer is active, and
 * applying it sends the averages as the reference position.
 */
#include "vorn-gui-hemisphere/hemisphereUiBaseStationConfiguration.h"

#include "ui_hemisphereUiBaseStationConfiguration.h"

#include "vorn-gui-hemisphere/hemisphereUiBasePositionDialog.h"
#include "vorn-gui-hemisphere/selfSurveyAverager.h"
#include "vorn-message-hemisphere/remoteBramlet.h"

#include "vorn-page-binding/applyNotice.h"
#include "vorn-page-binding/pageBinding.h"
#include "vorn-page-binding/pageFrame.h"
#include "vorn-page-binding/submitSteps.h"

#include "vorn-common-qt/strings.h"
#include "vorn-common-qt/units.h"
#include "vorn_common_qt_gui/dialogPage.h"
#include "vorn_common_qt_gui/errorText.h"
#include "vorn_common_qt_gui/guiSettings.h"

#include "hemisphere_family/family_data.h"

#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <cstdint>
#include <string>

namespace vorn_common_qt_gui {

using vorn_common_qt::hemisphereDiffConstellation_t;
using vorn_common_qt::hemisphereRtcm3MsgType_t;
using vorn_common_qt::remoteBramlet_t;

namespace {

// The longest antenna descriptor an RTCM3 station message carries.
constexpr int antennaNameMaxLength = 31;
// RTCM 3 carries the reference station ID in 12 bits, so 2^12 - 1 = 4095 is the highest value.
constexpr unsigned stationIdMax = 4095;

// The receiver holds an antenna name its replies cannot carry.
bool unreadableName(const std::string& name)
{
    return name == hemisphere_family::unreadable_antenna_name;
}

// The format is read from the settings on each call, so a changed setting shows in the labels
// written from then on.
vorn_common_qt::latLonStringOptions_t baseLatLonOptions()
{
    vorn_common_qt::latLonStringOptions_t o;
    o.format = guiSettings_t::get()->latLonFormat();
    o.hemisphere = 1;
    o.precision = -1;
    return o;
}

// Takes meters, as the proxy and the averager deliver them, and converts to the operator's
// distance unit for display only.
QString baseHeightString(double meters)
{
    return vorn_common_qt::distanceString(meters, guiSettings_t::get()->distanceUnit(), 2);
}

// Hours are neither padded nor wrapped into days. For 3725 seconds the parts are 3725 / 3600 = 1,
// 62 % 60 = 2 and 3725 % 60 = 5, which gives "1:02:05".
QString elapsedString(unsigned seconds)
{
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg((seconds / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

// One output entry: its key and the state the receiver last reported.
class hemisphereUiBaseStationConfiguration_t::constelItem_t : public QTreeWidgetItem {
public:
    explicit constelItem_t(hemisphereDiffConstellation_t k) : key(k) { setText(0, vorn_common_qt::toString(k)); }
    // A placeholder until showEntry stores the reported state, which it does right after creating
    // the item.
    bool enabled = false;
    hemisphereDiffConstellation_t key;
};

// The counterpart of constelItem_t for the RTCM3 tree. Items are cast to these classes without a
// check, so each tree may hold rows of its own class only.
class hemisphereUiBaseStationConfiguration_t::rtcm3MsgItem_t : public QTreeWidgetItem {
public:
    explicit rtcm3MsgItem_t(hemisphereRtcm3MsgType_t k) : key(k) { setText(0, vorn_common_qt::toString(k)); }
    bool enabled = false;
    hemisphereRtcm3MsgType_t key;
};

struct hemisphereUiBaseStationConfiguration_t::private_t {
    remoteBramlet_t* proxy = nullptr;
    Ui_hemisphereUiBaseStationConfiguration form;
    pageBinding_t binding;
    // The group pointers refer to groups that binding hands out in bindSettings. They stay null
    // until then, and submitSettings dereferences them.
    bindingGroup_t* antennaName = nullptr;
    bindingGroup_t* cmrPlus = nullptr;
    bindingGroup_t* fixedBase = nullptr;
    bindingGroup_t* sbasNoRtk = nullptr;
    bindingGroup_t* stationId = nullptr;
    hemisphereUiBasePositionDialog_t* positionDialog = nullptr;
    dialogPage_t* positionDialogPage = nullptr;
    // Doubles as the flag for a running survey: the sample handlers and the buttons ask isActive()
    // instead of keeping a separate state.
    QTimer surveyTimer;
    // Counts timer ticks, not clock time.
    std::uint32_t surveySeconds = 0;
    selfSurveyAverager_t averager;
};

namespace {

// An item of the tree by its key (T is the item class), or null.
template <typename T, typename Key>
T* itemByKey(QTreeWidget* tree, Key key)
{
    // A linear search is enough for these short lists. The cast relies on the caller naming the
    // item class that belongs to the tree.
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (auto* item = static_cast<T*>(tree->topLevelItem(i)); item->key == key)
            return item;
    return nullptr;
}

template <typename T>
T* selectedItemOf(QTreeWidget* tree)
{
    // With several rows selected the first one counts. Null for no selection is expected by the
    // toggle methods, which then do nothing.
    const auto selected = tree->selectedItems();
    return selected.isEmpty() ? nullptr : static_cast<T*>(selected.first());
}

// A reported entry: its row changed in place, or a new row appended.
template <typename T, typename Key>
void showEntry(QTreeWidget* tree, Key key, bool enabled)
{
    T* item = itemByKey<T>(tree, key);
    if (!item) {
        item = new T(key);
        // The tree owns the item from here on and deletes it when it is cleared.
        tree->addTopLevelItem(item);
    }
    // The toggles read this flag and not the text of the column, so both must change together.
    item->enabled = enabled;
    item->setText(1, enabled ? vorn_common_qt::YesString : vorn_common_qt::NoString);
}

} // namespace

hemisphereUiBaseStationConfiguration_t::hemisphereUiBaseStationConfiguration_t(remoteBramlet_t* proxy)
    : QWidget(nullptr), d(new private_t)
{
    // Must be set before bindSettings and connectOutputPage, which read the proxy from d.
    d->proxy = proxy;
    auto& f = d->form;
    f.setupUi(this);
    d->surveyTimer.setObjectName(QStringLiteral("selfSurveyTimer"));

    addActionButton(this, f.settingsButtonBox, tr("Output"), "outputButton", this,
                    [this] { showOutputPage(); });
    addActionButton(this, f.settingsButtonBox, tr("Query"), "queryButton", this, [this] { querySettings(); });
    // The method is passed by name, so renaming submitSettings means changing this string too; the
    // compiler does not check it.
    connect(f.settingsButtonBox->button(QDialogButtonBox::Apply), &QPushButton::clicked, this,
            [this] { submitWithNotice(this, "submitSettings"); });
    connect(f.settingsButtonBox->button(QDialogButtonBox::Reset), &QPushButton::clicked, this,
            &hemisphereUiBaseStationConfiguration_t::resetSettings);

    connect(f.startSelfSurveyButton, &QPushButton::clicked, this,
            &hemisphereUiBaseStationConfiguration_t::startSelfSurvey);
    connect(f.cancelSelfSurveyButton, &QPushButton::clicked, this,
            &hemisphereUiBaseStationConfiguration_t::cancelSelfSurvey);
    connect(f.applySelfSurveyButton, &QPushButton::clicked, this,
            &hemisphereUiBaseStationConfiguration_t::applySelfSurvey);
    connect(&d->surveyTimer, &QTimer::timeout, this, &hemisphereUiBaseStationConfiguration_t::updateSelfSurveyTime);

    // One dialog serves every opening, so it keeps its earlier contents between them.
    d->positionDialog = new hemisphereUiBasePositionDialog_t(this);
    d->positionDialogPage = new dialogPage_t(d->positionDialog);
    connect(f.configurePositionButton, &QPushButton::clicked, this,
            &hemisphereUiBaseStationConfiguration_t::configureRtkRefPosition);
    connect(f.useCurrentPositionButton, &QPushButton::clicked, this,
            &hemisphereUiBaseStationConfiguration_t::useCurrentRtkRefPosition);
    // accepted comes after tryAccept has found all three fields readable, so the slot can send the
    // position without checking it again.
    connect(d->positionDialog, &QDialog::accepted, this,
            &hemisphereUiBaseStationConfiguration_t::setRtkRefPositionFromDialog);

    bindSettings();
    connect(proxy, &remoteBramlet_t::rtkRefPositionUpdated, this,
            &hemisphereUiBaseStationConfiguration_t::updateRtkRefPosition);
    // These stay connected for the life of the page. Reports that arrive while no survey is
    // running are dropped in the handlers.
    connect(proxy, &vorn_common_qt::remoteDevice_t::positionUpdated, this,
            &hemisphereUiBaseStationConfiguration_t::addSelfSurveyPosition);
    connect(proxy, &vorn_common_qt::remoteDevice_t::heightUpdated, this,
            &hemisphereUiBaseStationConfiguration_t::addSelfSurveyHeight);

    // The proxy may hold values from before the page was opened, and no signal will repeat them,
    // so the page is filled once by hand. The groups from bindSettings must exist by now.
    updateRtkRefPosition();
    d->binding.updateAll();
    // Also serves as the initial state: timer stopped, survey labels without data, and only Start
    // enabled.
    cancelSelfSurvey();
    connectOutputPage();
    f.stackedWidget->setCurrentWidget(f.settingsPage);
}

hemisphereUiBaseStationConfiguration_t::~hemisphereUiBaseStationConfiguration_t()
{
    d->surveyTimer.stop();
    // Created without a parent, so nothing else is told to delete it. It goes before d, which
    // holds the pointer.
    delete d->positionDialogPage;
    delete d;
}

// The settings groups in Reset order: antenna name, the three modes, the
// station ID.
void hemisphereUiBaseStationConfiguration_t::bindSettings()
{
    // The lambdas below run long after this method has returned, so they capture the proxy and
    // widget pointers by value; a reference to a local would dangle.
    remoteBramlet_t* p = d->proxy;
    auto& f = d->form;
    auto& b = d->binding;
    // A name the receiver cannot send back is shown as such; the edit then
    // starts empty, for a new name.
    QLabel* nameLabel = f.antennaNameLabel;
    QLineEdit* nameEdit = f.antennaNameLineEdit;
    // The arguments are the test for a reported value, then the label with its fill, then the edit
    // with its fill. The two fills differ only for an unreadable name.
    d->antennaName = &b.add(
        [p] { return p->antennaNameValid(); }, {nameLabel},
        [p, nameLabel] {
            nameLabel->setText(unreadableName(p->antennaName()) ? tr("Unreadable")
                                                                : QString::fromStdString(p->antennaName()));
        },
        {nameEdit},
        [p, nameEdit] {
            nameEdit->setText(unreadableName(p->antennaName()) ? QString() : QString::fromStdString(p->antennaName()));
        });
    d->cmrPlus = &b.yesNo([p] { return p->cmrPlusModeValid(); }, [p] { return p->cmrPlusMode(); },
                          f.cmrPlusModeLabel, f.cmrPlusModeCombo);
    d->fixedBase = &b.yesNo([p] { return p->fixedBaseModeValid(); }, [p] { return p->fixedBaseMode(); },
                            f.fixedLabel, f.fixedCombo);
    d->sbasNoRtk = &b.yesNo([p] { return p->sbasRangingNoRtkModeValid(); },
                            [p] { return p->sbasRangingNoRtkMode(); }, f.sbasNoRtkLabel, f.sbasNoRtkCombo);
    d->stationId = &b.uintEdit([p] { return p->rtkBaseStationIdValid(); }, [p] { return p->rtkBaseStationId(); },
                               f.stationIdLabel, f.stationIdLineEdit, 4);
    // Each signal is tied to the group of its own value. A further setting needs a group above, a
    // line here, and its own step in submitSettings and querySettings.
    b.follow(p, &remoteBramlet_t::antennaNameUpdated, *d->antennaName);
    b.follow(p, &remoteBramlet_t::cmrPlusModeUpdated, *d->cmrPlus);
    b.follow(p, &remoteBramlet_t::fixedBaseModeUpdated, *d->fixedBase);
    b.follow(p, &remoteBramlet_t::sbasRangingNoRtkModeUpdated, *d->sbasNoRtk);
    b.follow(p, &remoteBramlet_t::rtkBaseStationIdUpdated, *d->stationId);
}

void hemisphereUiBaseStationConfiguration_t::showSettingsPage()
{
    d->form.stackedWidget->setCurrentWidget(d->form.settingsPage);
}

void hemisphereUiBaseStationConfiguration_t::showOutputPage()
{
    d->form.stackedWidget->setCurrentWidget(d->form.outputPage);
}

void hemisphereUiBaseStationConfiguration_t::resetSettings()
{
    d->binding.resetAll();
}

// Each group the receiver has reported, in order: antenna name, CMR+,
// fixed base, SBAS without RTK, station ID; input errors shown once.
void hemisphereUiBaseStationConfiguration_t::submitSettings()
{
    remoteBramlet_t* p = d->proxy;
    auto& f = d->form;
    errorText_t errors;
    std::string name;
    // An empty name is sent as it is: the receiver then has no antenna name.
    // A name the receiver cannot send back is kept until the operator types
    // another.
    const bool keepUnreadable = p->antennaNameValid() && unreadableName(p->antennaName())
                                && !f.antennaNameLineEdit->isModified();
    // The keepUnreadable test comes first, so for a kept name the empty edit is not even looked at
    // and cannot erase the name. isModified is false after setText and turns true when the
    // operator edits the text.
    if (!keepUnreadable && textToSend(*d->antennaName, f.antennaNameLineEdit, tr("Antenna name"), 0, antennaNameMaxLength, errors,
                   name))
        p->setAntennaName(name);
    // Shared by the three modes. Each setter runs only when the call before it has reported a
    // value to send.
    bool on = false;
    if (yesNoToSend(*d->cmrPlus, f.cmrPlusModeCombo, on))
        p->setCmrPlusMode(on);
    if (yesNoToSend(*d->fixedBase, f.fixedCombo, on))
        p->setFixedBaseMode(on);
    if (yesNoToSend(*d->sbasNoRtk, f.sbasNoRtkCombo, on))
        p->setSbasRangingNoRtkMode(on);
    // An emptied ID edit means no change rather than an error.
    unsigned id = 0;
    // Trimming makes an edit with nothing but spaces count as emptied. The test has to come before
    // uintToSend, which is handed the error text.
    if (!f.stationIdLineEdit->text().trimmed().isEmpty()
        && uintToSend(*d->stationId, f.stationIdLineEdit, 0, stationIdMax, tr("Station ID must be "), errors, id, "-"))
        p->setRtkBaseStationId(id);
    // Reported last, so an error in one field does not hold back the others: with a station ID of
    // 5000, above the limit of 4095, a valid antenna name has already been sent when the message
    // appears.
    errors.report(this);
}

void hemisphereUiBaseStationConfiguration_t::querySettings()
{
    // These calls only ask. The answers reach the labels through the update signals, one value at
    // a time.
    remoteBramlet_t* p = d->proxy;
    p->queryRtkRefPosition();
    p->queryAntennaName();
    p->queryCmrPlusMode();
    p->queryFixedBaseMode();
    p->querySbasRangingNoRtkMode();
    p->queryRtkBaseStationId();
}

void hemisphereUiBaseStationConfiguration_t::updateRtkRefPosition()
{
    auto& f = d->form;
    // All three labels are blanked together, so no part of an earlier position stays on show once
    // the proxy calls it invalid.
    if (!d->proxy->rtkRefPositionValid()) {
        for (QLabel* l : {f.latitudeLabel, f.longitudeLabel, f.heightLabel})
            l->setText(vorn_common_qt::NoDataString);
        return;
    }
    const auto& pos = d->proxy->rtkRefPosition();
    const auto options = baseLatLonOptions();
    f.latitudeLabel->setText(vorn_common_qt::latitudeString(pos.latitude, options));
    f.longitudeLabel->setText(vorn_common_qt::longitudeString(pos.longitude, options));
    f.heightLabel->setText(baseHeightString(pos.height));
}

void hemisphereUiBaseStationConfiguration_t::configureRtkRefPosition()
{
    // Without a reported position the dialog opens with what it last held. If it was never loaded,
    // its OK button waits until all three fields are typed.
    if (d->proxy->rtkRefPositionValid())
        d->positionDialog->setPosition(d->proxy->rtkRefPosition());
    d->positionDialogPage->show();
}

void hemisphereUiBaseStationConfiguration_t::setRtkRefPositionFromDialog()
{
    // Sends the position and leaves the labels alone; they change with rtkRefPositionUpdated.
    d->proxy->setRtkRefPosition(d->positionDialog->position());
}

void hemisphereUiBaseStationConfiguration_t::useCurrentRtkRefPosition()
{
    d->proxy->useCurrentRtkRefPosition();
}

// ---- output sub-page

void hemisphereUiBaseStationConfiguration_t::connectOutputPage()
{
    remoteBramlet_t* p = d->proxy;
    auto& f = d->form;
    addActionButton(this, f.outputButtonBox, tr("Settings"), "settingsButton", this, [this] { showSettingsPage(); });
    addActionButton(this, f.outputButtonBox, tr("Query"), "outputQueryButton", this, [this] { queryOutput(); });
    connect(f.toggleConstelButton, &QPushButton::clicked, this,
            &hemisphereUiBaseStationConfiguration_t::toggleSelectedConstellation);
    // The signal also carries the column, which Qt drops because the slot takes the item alone. A
    // double click in either column therefore toggles the row.
    connect(f.constelTree, &QTreeWidget::itemDoubleClicked, this,
            &hemisphereUiBaseStationConfiguration_t::toggleConstellation);
    connect(f.toggleRtcm3Button, &QPushButton::clicked, this,
            &hemisphereUiBaseStationConfiguration_t::toggleSelectedRtcm3Msg);
    connect(f.rtcm3Tree, &QTreeWidget::itemDoubleClicked, this,
            &hemisphereUiBaseStationConfiguration_t::toggleRtcm3Msg);
    // Clearing deletes the items, so no item pointer may be kept beyond the call that obtained it.
    connect(p, &remoteBramlet_t::diffConstellationsCleared, f.constelTree, &QTreeWidget::clear);
    connect(p, &remoteBramlet_t::diffConstellationUpdated, this,
            [this](hemisphereDiffConstellation_t c, bool on) { showEntry<constelItem_t>(d->form.constelTree, c, on); });
    connect(p, &remoteBramlet_t::rtcm3MsgsCleared, f.rtcm3Tree, &QTreeWidget::clear);
    connect(p, &remoteBramlet_t::rtcm3MsgUpdated, this,
            [this](hemisphereRtcm3MsgType_t m, bool on) { showEntry<rtcm3MsgItem_t>(d->form.rtcm3Tree, m, on); });
    // Adds the entries the proxy already holds. showEntry looks rows up by key, so an entry that
    // is reported again later updates its row and adds no second one.
    for (auto it = p->diffConstellations().cbegin(); it != p->diffConstellations().cend(); ++it)
        showEntry<constelItem_t>(f.constelTree, it.key(), it.value());
    for (auto it = p->rtcm3Msgs().cbegin(); it != p->rtcm3Msgs().cend(); ++it)
        showEntry<rtcm3MsgItem_t>(f.rtcm3Tree, it.key(), it.value());
}

void hemisphereUiBaseStationConfiguration_t::queryOutput()
{
    d->proxy->queryDiffConstellations();
    d->proxy->queryRtcm3Msgs();
}

// A toggle asks for the opposite of the state last reported; the row
// changes when the receiver reports the entry again.
void hemisphereUiBaseStationConfiguration_t::toggleConstellation(QTreeWidgetItem* item)
{
    // Null means no row was selected. The stored state is not flipped here: a row with enabled
    // false sends true, and a second toggle before the receiver has reported sends true again.
    if (auto* c = static_cast<constelItem_t*>(item))
        d->proxy->setDiffConstellationEnabled(c->key, !c->enabled);
}

void hemisphereUiBaseStationConfiguration_t::toggleSelectedConstellation()
{
    toggleConstellation(selectedItemOf<constelItem_t>(d->form.constelTree));
}

void hemisphereUiBaseStationConfiguration_t::toggleRtcm3Msg(QTreeWidgetItem* item)
{
    if (auto* m = static_cast<rtcm3MsgItem_t*>(item))
        d->proxy->setRtcm3MsgEnabled(m->key, !m->enabled);
}

void hemisphereUiBaseStationConfiguration_t::toggleSelectedRtcm3Msg()
{
    toggleRtcm3Msg(selectedItemOf<rtcm3MsgItem_t>(d->form.rtcm3Tree));
}

// ---- self survey

void hemisphereUiBaseStationConfiguration_t::startSelfSurvey()
{
    // Samples of an earlier survey go before the timer starts, since an active timer is what lets
    // new ones in.
    d->averager.reset();
    d->surveySeconds = 0;
    // A dynamic property can change the tick length. The elapsed time adds one second per tick
    // whatever the length, so it matches the clock only at the default of 1000 ms.
    const QVariant tick = property("surveyTickMs");
    d->surveyTimer.start(tick.isValid() ? tick.toInt() : 1000);
    // The latitude, longitude and height labels need no clearing, because cancelSelfSurvey has
    // already blanked them before Start became available.
    d->form.samplesLabel->setText(QStringLiteral("0"));
    d->form.elapsedTimeLabel->setText(vorn_common_qt::NoDataString);
    // Comes after the timer start, as the buttons are set from its active state.
    updateSurveyButtons();
}

void hemisphereUiBaseStationConfiguration_t::cancelSelfSurvey()
{
    auto& f = d->form;
    // The averager keeps its samples until the next start, so the Apply button has to depend on
    // the timer as well as on the counts.
    d->surveyTimer.stop();
    for (QLabel* l : {f.samplesLabel, f.elapsedTimeLabel, f.selfSurveyLatitudeLabel, f.selfSurveyLongitudeLabel,
                      f.selfSurveyHeightLabel})
        l->setText(vorn_common_qt::NoDataString);
    updateSurveyButtons();
}

// A reference position needs a height: without one the survey would move
// the base to the ellipsoid.
void hemisphereUiBaseStationConfiguration_t::applySelfSurvey()
{
    const auto& a = d->averager;
    // The same condition enables the button in updateSurveyButtons; it is repeated here so the
    // slot holds on its own. The two counts are separate, as positions and heights arrive by
    // different signals.
    if (a.positionCount() == 0 || a.heightCount() == 0)
        return;
    vorn_common_qt::hemisphereRtkPosition_t p;
    p.latitude = a.latitude();
    p.longitude = a.longitude();
    p.height = a.height();
    d->proxy->setRtkRefPosition(p);
    cancelSelfSurvey();
}

void hemisphereUiBaseStationConfiguration_t::addSelfSurveyPosition()
{
    // Position reports arrive whether or not a survey is running; this keeps the others out of the
    // average.
    if (!d->surveyTimer.isActive())
        return;
    const auto& item = d->proxy->inputPosition();
    if (!item.valid || !item.value.latValid || !item.value.lonValid)
        return;
    d->averager.addPosition(item.value.lat, item.value.lon);
    auto& f = d->form;
    const auto options = baseLatLonOptions();
    // The sample count shown is that of positions alone. Heights are counted apart and may lag
    // behind or run ahead.
    f.samplesLabel->setText(QString::number(d->averager.positionCount()));
    f.selfSurveyLatitudeLabel->setText(vorn_common_qt::latitudeString(d->averager.latitude(), options));
    f.selfSurveyLongitudeLabel->setText(vorn_common_qt::longitudeString(d->averager.longitude(), options));
    updateSurveyButtons();
}

void hemisphereUiBaseStationConfiguration_t::addSelfSurveyHeight()
{
    const auto& item = d->proxy->ellipsoidalHeight();
    if (!d->surveyTimer.isActive() || !item.valid)
        return;
    // The average uses the ellipsoidal height, the kind the reference position is set with.
    d->averager.addHeight(item.value);
    d->form.selfSurveyHeightLabel->setText(baseHeightString(d->averager.height()));
    updateSurveyButtons();
}

void hemisphereUiBaseStationConfiguration_t::updateSelfSurveyTime()
{
    // The first tick shows "0:00:01"; until then the label reads as no data.
    ++d->surveySeconds;
    d->form.elapsedTimeLabel->setText(elapsedString(d->surveySeconds));
}

void hemisphereUiBaseStationConfiguration_t::updateSurveyButtons()
{
    // Must be called after every change to the timer or the averager. With 5 positions and no
    // height, for example, Cancel is enabled and Apply stays off.
    auto& f = d->form;
    const bool running = d->surveyTimer.isActive();
    f.startSelfSurveyButton->setEnabled(!running);
    f.cancelSelfSurveyButton->setEnabled(running);
    f.applySelfSurveyButton->setEnabled(running && d->averager.positionCount() > 0
                                        && d->averager.heightCount() > 0);
}

} // namespace vorn_common_qt_gui
