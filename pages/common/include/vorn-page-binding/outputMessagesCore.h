/*
 * Fills a form's widgets from a receiver proxy and turns the operator's edits back into proxy
 * commands. Proxy signals feed the rows of the message tree; selecting a row copies the proxy's
 * output for that message into the settings widgets, and Apply checks them and sends the result.
 * The member port ties the two directions together: it decides which reports reach the tree and
 * where a change goes. The binding groups for the general settings must be made before they are
 * updated, and the buttons before the port combo is filled, because filling it already runs the
 * port slot.
 */
#ifndef VORN_PAGE_BINDING_OUTPUTMESSAGESCORE_H
#define VORN_PAGE_BINDING_OUTPUTMESSAGESCORE_H

// The output page of a receiver family. Its messages sub-page lists, for
// the port chosen in a combo, how each message is output (disabled, on
// change, at an interval); the selected message's output is changed in the
// settings group, one message or every message of the port can be
// disabled, and the port's load is shown. The settings sub-page holds the
// NMEA settings of all ports. A change to a message that can switch DTM
// output on by itself shows the family's DTM warning, unless the operator
// has turned it off (a UI setting the host keeps through the page).
//
// Family gives the proxy (device_t), port_t with portName, the records
// (messageOutput_t, outputMethod_t, ggaMode_t, ggaQuality_t,
// talkerIdMode_t, nmeaStandard_t), the DTM warning dialog shell
// (dtmWarnDialog_t) and the tables (outputMessageNames, outputPorts,
// portUsageLastPort, dtmWarnMessages, the confirmation texts, the interval
// range and the message-name words); Form is the page's form.
//
// A family whose receiver outputs at chosen rates (its tables name
// customIntervalMessages) has no "On Change" method and no free interval:
// rateCombo offers the message's rates (fastRates for fastRateMessages,
// singleRates otherwise), and a custom-interval message offers "Custom
// Interval" with the seconds of intervalLineCombo. A paired message is
// changed with its partner (pairedMessages), a fixed one not at all
// (fixedMessages). A rate or interval the receiver reports outside the
// lists is added to them, so that an unchanged Apply sends it back. Its
// general settings are the GGA precision, quality and correction-age
// scaling and the talker id, without NMEA standard and DTM scheduling.

#include "vorn-page-binding/pageBinding.h"
#include "vorn-page-binding/pageFrame.h"
#include "vorn-page-binding/proxyLifetime.h"
#include "vorn-page-binding/submitSteps.h"
#include "vorn-page-binding/treeRows.h"
#include "vorn-page-binding/yesNoBox.h"

#include "vorn-common-qt/strings.h"
#include "vorn-proxy-common/commandText.h"
#include "vorn_common_qt_gui/dialogPage.h"
#include "vorn_common_qt_gui/errorText.h"
#include "vorn_common_qt_gui/helpLink.h"

#include <zqconfig/config.h>

#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <type_traits>

namespace vorn_common_qt_gui {

namespace page_detail {

// False unless the family's tables declare customIntervalMessages. The class tests it with if
// constexpr, so form widgets and proxy calls that one kind of family lacks are not instantiated
// for it.
template <typename Family, typename = void>
struct ratePicker : std::false_type {};
// Naming the table inside decltype is the whole test: its entries do not matter. When the name is
// absent, substitution fails without an error and the primary template stays in force.
template <typename Family>
struct ratePicker<Family, std::void_t<decltype(Family::tables::customIntervalMessages)>> : std::true_type {};

// Takes a real array, since N is deduced from it; a table that is a plain pointer would not
// compile here.
template <std::size_t N>
bool listed(const char* const (&names)[N], const std::string& name)
{
    // With a std::string on one side this compares characters; two const char* would compare
    // addresses.
    return std::find_if(std::begin(names), std::end(names), [&name](const char* n) { return name == n; })
           != std::end(names);
}

// The rate of an interval as a short text ("5", "0.333333"): whole rates
// are the ones a rate combo offers.
inline QString rateString(double interval)
{
    // Six significant digits absorb rounding: an interval held as 0.200000003 still gives "5", and
    // 'g' drops trailing zeros. An interval of 0 would give "inf", which matches no rate text.
    return QString::number(float(1.0 / interval), 'g', 6);
}

// "Interval 0.20(5)": the interval, and the rate when it is whole.
inline QString intervalText(double interval)
{
    // Two decimals whatever the value: 0.2 reads "0.20" and 3 reads "3.00".
    QString text = QStringLiteral("Interval ") + QString::number(interval, 'f', 2);
    // Keeps a zero, negative or NaN interval out of the division; such a text ends after the
    // number.
    if (interval > 0) {
        const QString rate = rateString(interval);
        // A decimal point marks a rate that is not whole: 0.2 gives "5" and is appended, 0.4 gives
        // "2.5" and is not.
        if (!rate.contains(QLatin1Char('.')))
            text += QStringLiteral("(%1)").arg(rate);
    }
    return text;
}

} // namespace page_detail

// Keeps plain pointers to the page and the proxy and owns neither. Members are destroyed in
// reverse order, so context, declared last, goes first and cuts the slots off before the dialogs
// and binding groups they use disappear.
template <typename Family, typename Form>
class outputMessagesCore_t {
public:
    using device_t = typename Family::device_t;
    using port_t = typename Family::port_t;
    using tables = typename Family::tables;
    using output_t = typename Family::messageOutput_t;
    // Hides the trait of the same name inside the class, which is why the trait is written with
    // page_detail:: here.
    static constexpr bool ratePicker = page_detail::ratePicker<Family>::value;

    outputMessagesCore_t(QWidget* page, device_t* proxy);

    void saveUiSettings(zqconfig::config_t* config, const std::string& prefix) const;
    void loadUiSettings(zqconfig::config_t* config, const std::string& prefix);
    void useDefaultUiSettings() { proxy->setShowDtmWarning(true); }
    void showMessagesPage() { form.stackedWidget->setCurrentWidget(form.messagesPage); }
    void showSettingsPage() { form.stackedWidget->setCurrentWidget(form.settingsPage); }

private:
    // One message of the list; the receiver's name is the key, its NAK
    // ("??") shown as "NAK".
    class item_t : public QTreeWidgetItem {
    public:
        // Column 0 holds the shown name, column 1 the output. The unchanged receiver name stays in
        // the member for lookups and commands.
        explicit item_t(const std::string& n) : name(n) { setText(0, displayName(n)); }
        // The interval test comes before the test for 1, so a family whose methodInterval is 1
        // shows the interval. A method number that fits no branch is shown as unknown rather than
        // as disabled.
        void showOutput(const output_t& o)
        {
            const unsigned method = unsigned(o.method);
            if (method == 0)
                showDisabled();
            else if (method == unsigned(Family::methodInterval))
                setText(1, page_detail::intervalText(o.interval));
            else if (method == 1 && !ratePicker)
                setText(1, QWidget::tr("On Change"));
            else
                setText(1, vorn_common_qt::UnknownString);
        }
        // Also the state of a row for which no output is known, after a port change or after a
        // change has been sent.
        void showDisabled() { setText(1, QWidget::tr("Disabled")); }
        std::string name;
    };

    // messageName() makes the reverse replacement before a name is sent, so both must use the same
    // pair of table entries.
    static QString displayName(const std::string& name)
    {
        return name == tables::nakName ? QString::fromLatin1(tables::nakText) : QString::fromStdString(name);
    }

    // The slot is tied to context, so capturing this in it is sound for as long as the core lives.
    QPushButton* addButton(QDialogButtonBox* box, const char* text, const char* name, std::function<void()> slot);
    // The caller must keep the returned box; dropping the pointer deletes it.
    std::unique_ptr<QMessageBox> confirmation(const char* title, const char* text, std::function<void()> onYes);
    void connectProxy();
    void connectRateGeneralSettings();
    void connectNmeaGeneralSettings();
    void updateSelectedPort();
    void updateItem(const std::string& name, const output_t& output);
    void clearAllItems();
    // Null when the tree has no row of that name; callers must check.
    item_t* findItem(const std::string& name) const;
    item_t* selectedItem() const;
    void updateSelectedMessage();
    // The rate picker's part of updateSelectedMessage for an output.
    void showRate(const std::string& name, const output_t* output);
    bool isCustomInterval() const;
    void checkGgaQuality();
    void updateOutputMethod();
    void submitMessageSettings();
    bool messageName(errorText_t& errors, std::string& name) const;
    bool messageOutput(errorText_t& errors, output_t& output) const;
    void disableSelected();
    void disableAll();
    void updateTxRxInfo();
    void submitGeneralSettings();
    void checkDtmSuppress();

    QWidget* page;
    device_t* proxy;
    Form form;
    // The target of all output commands sent from here. It stays at port 0 until the proxy knows
    // its active port, and after that follows the combo through updateSelectedPort().
    port_t port = port_t(0);
    pageBinding_t bindings;
    // These point to groups held by bindings, so they rely on a group keeping its address while
    // further ones are added. nmeaStandard and autoDtm stay null in a family with chosen rates and
    // may be used only where ratePicker is false.
    bindingGroup_t* ggaMode = nullptr;
    bindingGroup_t* talkerId = nullptr;
    bindingGroup_t* nmeaStandard = nullptr;
    bindingGroup_t* autoDtm = nullptr;
    QPushButton* disableButton = nullptr;
    QPushButton* disableAllButton = nullptr;
    // Created with the page as its argument and not deleted by the core, unlike the two boxes
    // below.
    typename Family::dtmWarnDialog_t* dtmDialog = nullptr;
    std::unique_ptr<dialogPage_t> dtmDialogPage;
    // The confirmations have no parent: the core owns them.
    std::unique_ptr<QMessageBox> disableBox;
    // Both boxes are declared before the dialog pages that hold plain pointers to them, so the
    // pages are destroyed first.
    std::unique_ptr<QMessageBox> disableAllBox;
    std::unique_ptr<dialogPage_t> disablePage;
    std::unique_ptr<dialogPage_t> disableAllPage;
    // Connections made for the core end with it.
    QObject context;
};

template <typename Family, typename Form>
QPushButton* outputMessagesCore_t<Family, Form>::addButton(QDialogButtonBox* box, const char* text, const char* name,
                                                          std::function<void()> slot)
{
    return addActionButton(page, box, QWidget::tr(text), name, &context, std::move(slot));
}

template <typename Family, typename Form>
std::unique_ptr<QMessageBox> outputMessagesCore_t<Family, Form>::confirmation(const char* title, const char* text,
                                                                             std::function<void()> onYes)
{
    auto box = yesNoBox(QMessageBox::Question, QWidget::tr(title), QWidget::tr(text), &context, std::move(onYes));
    // the box has no parent: it ends its work with the proxy on its own
    closeWithProxy(box.get(), proxy);
    return box;
}

// The order matters. setupUi creates the widgets, then the slots are connected, then the tree,
// dialogs and port combo are filled. The first addItem on the empty combo changes its index from
// -1 to 0 and so runs updateSelectedPort(), which uses the tree and both disable buttons.
template <typename Family, typename Form>
outputMessagesCore_t<Family, Form>::outputMessagesCore_t(QWidget* page_, device_t* proxy_)
    : page(page_), proxy(proxy_)
{
    auto& f = form;
    f.setupUi(page);
    f.messagesTreeWidget->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // A family with DTM auto-scheduling notes it; the note opens the help.
    if (auto* note = page->findChild<QLabel*>(QStringLiteral("dtmNoteLabel")))
        linkLabelToHelp(note, QStringLiteral("OutputMessages.htm"));
    // Until the server's port is known no port is the control port.
    f.warningLabel->hide();

    // The form must give both button boxes an Apply and a Reset button: button() returns null for
    // a missing one.
    QDialogButtonBox* m = f.messagesButtonBox;
    QObject::connect(m->button(QDialogButtonBox::Apply), &QPushButton::clicked, &context,
                     [this] { submitMessageSettings(); });
    // Reset drops unsent edits by filling the group again from what the proxy holds for the
    // selected message.
    QObject::connect(m->button(QDialogButtonBox::Reset), &QPushButton::clicked, &context,
                     [this] { updateSelectedMessage(); });
    addButton(m, "Query", "queryButton", [this] { proxy->queryAllOutputs(); });
    // Without a selection there is nothing to confirm. disableSelected() checks again, because the
    // selection can go while the box is open.
    disableButton = addButton(m, "Disable", "disableButton", [this] {
        if (selectedItem())
            disablePage->show();
    });
    // disableAllPage is still null at this point; the lambda reads the member at the click, after
    // the constructor has set it.
    disableAllButton = addButton(m, "Disable All", "disableAllButton", [this] { disableAllPage->show(); });
    addButton(m, "General Settings", "generalSettingsButton", [this] { showSettingsPage(); });
    QDialogButtonBox* s = f.settingsButtonBox;
    QObject::connect(s->button(QDialogButtonBox::Apply), &QPushButton::clicked, &context,
                     [this] { submitGeneralSettings(); });
    QObject::connect(s->button(QDialogButtonBox::Reset), &QPushButton::clicked, &context,
                     [this] { bindings.resetAll(); });
    addButton(s, "Query", "settingsQueryButton", [this] {
        proxy->queryGgaMode();
        proxy->queryTalkerIdMode();
        if constexpr (!ratePicker) {
            proxy->queryNmeaStandard();
            proxy->queryAutoScheduleDtm();
        }
    });
    addButton(s, "Messages", "messagesButton", [this] { showMessagesPage(); });

    // qOverload names the int signal, since Qt 5 also has one of the same name with a text
    // argument.
    QObject::connect(f.portsCombo, qOverload<int>(&QComboBox::currentIndexChanged), &context,
                     [this] { updateSelectedPort(); });
    QObject::connect(f.messagesTreeWidget, &QTreeWidget::itemSelectionChanged, &context,
                     [this] { updateSelectedMessage(); });
    QObject::connect(f.methodCombo, qOverload<int>(&QComboBox::currentIndexChanged), &context,
                     [this] { updateOutputMethod(); });
    // The seconds can be edited only while the custom entry is chosen. Without a rate picker that
    // is entry 0; with one, entry 0 may be an ordinary rate, so the text decides.
    QObject::connect(f.rateCombo, qOverload<int>(&QComboBox::currentIndexChanged), &context, [this] {
        if constexpr (ratePicker)
            form.intervalLineCombo->setEnabled(isCustomInterval());
        else
            form.intervalLineEdit->setEnabled(form.rateCombo->currentIndex() == 0);
    });
    // Creates the binding groups, so it must come before bindings.updateAll() below.
    connectProxy();

    // The tree takes ownership of the rows. Messages the receiver reports beyond this table are
    // added by updateItem().
    for (const char* name : tables::outputMessageNames)
        f.messagesTreeWidget->addTopLevelItem(new item_t(name));

    dtmDialog = new typename Family::dtmWarnDialog_t(page);
    // finished comes however the dialog is closed, so the operator's choice about the warning is
    // read in each case.
    QObject::connect(dtmDialog, &QDialog::finished, &context, [this] { checkDtmSuppress(); });
    dtmDialogPage = std::make_unique<dialogPage_t>(dtmDialog);
    disableBox = confirmation(tables::disableOneTitle, tables::disableOneText, [this] { disableSelected(); });
    disableAllBox = confirmation(tables::disableAllTitle, tables::disableAllText, [this] { disableAll(); });
    disablePage = std::make_unique<dialogPage_t>(disableBox.get());
    disableAllPage = std::make_unique<dialogPage_t>(disableAllBox.get());

    // Entries follow the table's order because updateSelectedPort() uses the combo index as an
    // index into outputPorts.
    for (unsigned p : tables::outputPorts)
        f.portsCombo->addItem(Family::portName(port_t(p)));
    updateSelectedPort();
    // The form set its first method before the slot was connected, so the rate widgets are brought
    // in line here.
    updateOutputMethod();
    if constexpr (ratePicker) {
        // The interval list belongs to a selected custom-interval message.
        f.intervalLineCombo->hide();
        f.intervalLabel->hide();
    }
    bindings.updateAll();
    // Must follow the update: that settles the combos from the group's validity, and this then
    // narrows the quality combo further.
    checkGgaQuality();
    // The warning starts switched on; a stored choice can replace it when the host calls
    // loadUiSettings() on the finished core.
    proxy->setShowDtmWarning(true);
    showMessagesPage();
}

template <typename Family, typename Form>
void outputMessagesCore_t<Family, Form>::connectProxy()
{
    auto* p = proxy;
    // The first report of the active port is what fills the list: until then updateSelectedPort()
    // returns early.
    QObject::connect(p, &device_t::activePortUpdated, &context, [this] { updateSelectedPort(); });
    QObject::connect(p, &device_t::portTxRxInfoUpdated, &context, [this] { updateTxRxInfo(); });
    // Reports for other ports are passed over here; the proxy is asked for them when such a port
    // is chosen.
    QObject::connect(p, &device_t::outputConfigUpdated, &context,
                     [this](port_t at, const std::string& name, const output_t& output) {
                         if (at == port)
                             updateItem(name, output);
                     });
    QObject::connect(p, &device_t::outputsCleared, &context, [this] { clearAllItems(); });

    // The NMEA settings: each group is sent only once reported (its combo
    // enabled) and with a choice made.
    if constexpr (ratePicker)
        connectRateGeneralSettings();
    else
        connectNmeaGeneralSettings();
}

// GGA precision and quality form one group because they are sent in one command. Qualities are
// numbered from 1 in the combo: quality 3 is entry 2, and quality 0 has no entry, so it shows as
// unknown and selects nothing. submitGeneralSettings() adds the 1 back.
template <typename Family, typename Form>
void outputMessagesCore_t<Family, Form>::connectNmeaGeneralSettings()
{
    auto& f = form;
    auto* p = proxy;
    ggaMode = &bindings.add(
        [p] { return p->ggaModeValid(); }, {f.ggaPrecisionLabel, f.ggaQualityLabel},
        [this] {
            form.ggaPrecisionLabel->setText(comboItemText(form.ggaPrecisionCombo, int(proxy->ggaMode())));
            const int q = int(proxy->ggaQuality()) - 1;
            form.ggaQualityLabel->setText(q >= 0 && q < form.ggaQualityCombo->count()
                                              ? form.ggaQualityCombo->itemText(q)
                                              : vorn_common_qt::UnknownString);
        },
        {f.ggaPrecisionCombo, f.ggaQualityCombo},
        [this] {
            selectComboValue(form.ggaPrecisionCombo, int(proxy->ggaMode()));
            const int q = int(proxy->ggaQuality()) - 1;
            // Index -1 leaves the combo without a choice instead of showing a quality the receiver
            // did not report.
            form.ggaQualityCombo->setCurrentIndex(q >= 0 && q < form.ggaQualityCombo->count() ? q : -1);
        });
    talkerId = &bindings.combo([p] { return p->talkerIdModeValid(); }, [p] { return int(p->talkerIdMode()); },
                               f.talkerIdLabel, f.talkerIdCombo);
    nmeaStandard = &bindings.combo([p] { return p->nmeaStandardValid(); }, [p] { return int(p->nmeaStandard()); },
                                   f.nmeaStandardLabel, f.nmeaStandardCombo);
    // Off is 0 and on is 1; it is sent back as index > 0, so the "off" entry must come first in
    // the combo.
    autoDtm = &bindings.combo([p] { return p->autoScheduleDtmValid(); },
                              [p] { return p->autoScheduleDtmEnabled() ? 1 : 0; }, f.autoDtmLabel, f.autoDtmCombo);
    // follow() is given the groups by reference, so all four must have been created above.
    bindings.follow(p, &device_t::ggaModeUpdated, *ggaMode);
    bindings.follow(p, &device_t::talkerIdModeUpdated, *talkerId);
    bindings.follow(p, &device_t::nmeaStandardUpdated, *nmeaStandard);
    bindings.follow(p, &device_t::autoScheduleDtmUpdated, *autoDtm);
}

// GGA precision, quality and correction-age scaling, reported together;
// the quality is chosen only where the receiver's quality has a name.
template <typename Family, typename Form>
void outputMessagesCore_t<Family, Form>::connectRateGeneralSettings()
{
    auto& f = form;
    auto* p = proxy;
    // The three values share a group since setGgaMode() sends them together.
    ggaMode = &bindings.add(
        [p] { return p->ggaModeValid(); }, {f.ggaPrecisionLabel, f.ggaQualityLabel, f.scaleCorrectionLabel},
        [this, p] {
            auto& f = form;
            f.ggaPrecisionLabel->setText(comboItemText(f.ggaPrecisionCombo, int(p->ggaMode())));
            f.ggaQualityLabel->setText(vorn_common_qt::toString(p->ggaQuality()));
            f.scaleCorrectionLabel->setText(comboItemText(f.scaleCorrectionCombo, int(p->ggaCorrectionsScaling())));
        },
        {f.ggaPrecisionCombo, f.scaleCorrectionCombo, f.ggaQualityCombo},
        [this, p] {
            auto& f = form;
            selectComboValue(f.ggaPrecisionCombo, int(p->ggaMode()));
            selectComboValue(f.scaleCorrectionCombo, int(p->ggaCorrectionsScaling()));
            // Same shift as in the other variant: quality 1 is entry 0, and a quality without an
            // entry leaves the combo unselected.
            const int q = int(p->ggaQuality()) - 1;
            f.ggaQualityCombo->setCurrentIndex(q >= 0 && q < f.ggaQualityCombo->count() ? q : -1);
        });
    talkerId = &bindings.combo([p] { return p->talkerIdModeValid(); }, [p] { return int(p->talkerIdMode()); },
                               f.talkerIdLabel, f.talkerIdCombo);
    // Connected by hand rather than through follow(), because checkGgaQuality() has to run after
    // the group's update on each report.
    QObject::connect(p, &device_t::ggaModeUpdated, &context, [this] {
        ggaMode->update();
        checkGgaQuality();
    });
    bindings.follow(p, &device_t::talkerIdModeUpdated, *talkerId);
}

// Moves the page to the port in the combo: marks the control port, drops the selection, then
// rebuilds the output column from the proxy.
template <typename Family, typename Form>
void outputMessagesCore_t<Family, Form>::updateSelectedPort()
{
    auto& f = form;
    const int index = f.portsCombo->currentIndex();
    // While the active port is unknown the control port could not be told apart, so port and the
    // list stay as they are.
    if (!proxy->activePortValid() || index < 0)
        return;
    // Set before anything below, since updateSelectedMessage() and updateTxRxInfo() read the
    // member.
    port = port_t(tables::outputPorts[index]);
    // The port the server talks through carries the driver's own outputs.
    const bool control = port == proxy->activePort();
    f.warningLabel->setVisible(control);
    // The casts give the list one element type; the three widget classes differ.
    for (QWidget* w : {static_cast<QWidget*>(f.messagesTreeWidget), static_cast<QWidget*>(disableButton),
                       static_cast<QWidget*>(disableAllButton)})
        w->setEnabled(!control);
    // Must be read before the selection is cleared in the next two lines.
    const bool hadSelection = selectedItem();
    f.messagesTreeWidget->setCurrentItem(nullptr);
    f.messagesTreeWidget->clearSelection();
    // With the selection gone this takes the branch without an item, which empties the name and
    // disables the settings group.
    if (hadSelection)
        updateSelectedMessage();
    // Nothing is sent for the control port: its list is not the operator's.
    if (control)
        f.messageSettingsGroup->setEnabled(false);
    // The proxy returns just the outputs it holds for the port, or null for none. Without this
    // reset, rows it does not mention would keep the previous port's text.
    clearAllItems();
    if (const auto* outputs = proxy->portOutputs(port))
        for (auto it = outputs->cbegin(); it != outputs->cend(); ++it)
            updateItem(it.key(), it.value());
    updateTxRxInfo();
}

template <typename Family, typename Form>
auto outputMessagesCore_t<Family, Form>::findItem(const std::string& name) const -> item_t*
{
    return findTopLevelItem<item_t>(form.messagesTreeWidget, [&name](const item_t& i) { return i.name == name; });
}

template <typename Family, typename Form>
auto outputMessagesCore_t<Family, Form>::selectedItem() const -> item_t*
{
    return firstSelectedItem<item_t>(form.messagesTreeWidget);
}

// A message without a row gets one at the end. Rows are not removed again, so it stays listed,
// shown as disabled, for ports that do not output it.
template <typename Family, typename Form>
void outputMessagesCore_t<Family, Form>::updateItem(const std::string& name, const output_t& output)
{
    item_t* item = findItem(name);
    if (!item) {
        item = new item_t(name);
        form.messagesTreeWidget->addTopLevelItem(item);
    }
    item->showOutput(output);
    // Refills the settings group from the report, which replaces edits not yet applied to this
    // message.
    if (item == selectedItem())
        updateSelectedMessage();
}

// Resets the texts and keeps the rows. The cast holds because the rows added in this class are all
// item_t.
template <typename Family, typename Form>
void outputMessagesCore_t<Family, Form>::clearAllItems()
{
    for (int i = 0; i < form.messagesTreeWidget->topLevelItemCount(); ++i)
        static_cast<item_t*>(form.messagesTreeWidget->topLevelItem(i))->showDisabled();
}

// Fills the settings group for the selected row. The method is set before the rate, because a
// change of method runs updateOutputMethod(), which puts the rate combo back to its default entry.
template <typename Family, typename Form>
void outputMessagesCore_t<Family, Form>::updateSelectedMessage()
{
    auto& f = form;
    const item_t* item = selectedItem();
    if constexpr (ratePicker) {
        // Hidden before the early return, so an empty selection leaves them hidden; showRate()
        // shows them again for a custom-interval message.
        f.intervalLineCombo->hide();
        f.intervalLabel->hide();
    }
    if (!item) {
        f.messageNameLineEdit->clear();
        f.messageSettingsGroup->setEnabled(false);
        return;
    }
    const output_t* output = proxy->messageOutput(port, item->name);
    f.messageNameLineEdit->setText(displayName(item->name));
    // No output held for the message counts as method 0, disabled.
    const int method = output ? int(output->method) : 0;
    // A method the combo has no entry for leaves it unselected, and messageOutput() then refuses
    // Apply until one is chosen.
    f.methodCombo->setCurrentIndex(method < f.methodCombo->count() ? method : -1);
    if constexpr (ratePicker) {
        showRate(item->name, output);
        // A disabled group also stops Apply: submitMessageSettings() returns when it finds it
        // disabled.
        f.messageSettingsGroup->setEnabled(!page_detail::listed(tables::fixedMessages, item->name));
        return;
    } else if (output && output->method == Family::methodInterval) {
        const int rate = f.rateCombo->findText(page_detail::rateString(output->interval), Qt::MatchFixedString);
        // Entry 0 stands for the free interval. Interval 0.2 looks for "5" and selects it if
        // listed; a rate that is not found (-1) falls back to entry 0, and the interval edit then
        // holds the value to send.
        f.rateCombo->setCurrentIndex(rate >= 1 ? rate : 0);
        setEditDouble(f.intervalLineEdit, output->interval, 7, 2, 'f', QLatin1Char('0'));
    }
    f.messageSettingsGroup->setEnabled(true);
}

// The message's rates in rateCombo; its output's rate selected, or the
// custom interval with its seconds. A value outside the lists joins them.
template <typename Family, typename Form>
void outputMessagesCore_t<Family, Form>::showRate(const std::string& name, const output_t* output)
{
    auto& f = form;
    // The custom entry goes in first, so it has index 0 whenever it exists; the search and the
    // fallback below depend on that.
    const bool custom = page_detail::listed(tables::customIntervalMessages, name);
    QStringList rates;
    if (custom)
        rates << QWidget::tr(tables::customIntervalText);
    if (page_detail::listed(tables::fastRateMessages, name))
        for (const char* r : tables::fastRates)
            rates << r;
    else
        for (const char* r : tables::singleRates)
            rates << r;
    f.rateCombo->clear();
    f.rateCombo->addItems(rates);
    // No seconds are chosen at first, so a value from the message shown before cannot be sent for
    // this one.
    f.intervalLineCombo->setCurrentIndex(-1);
    f.intervalLineCombo->setVisible(custom);
    f.intervalLabel->setVisible(custom);
    // Called directly because the method may be the same as for the last message, in which case
    // methodCombo sends no signal.
    updateOutputMethod();
    // Written as a negation so that NaN is refused as well as zero and negative values; the rate
    // below divides by the interval.
    if (!output || output->method != Family::methodInterval || !(output->interval > 0))
        return;
    const QString rate = page_detail::rateString(output->interval);
    int index = f.rateCombo->findText(rate, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // Index 0 of a custom-interval message is the custom entry, not a rate, so a match there does
    // not count.
    if (index >= 0 && !(custom && index == 0)) {
        f.rateCombo->setCurrentIndex(index);
        return;
    }
    // For example, interval 10 gives rate "0.1"; if that is not listed, the custom entry is
    // selected with "10" seconds.
    if (custom) {
        f.rateCombo->setCurrentIndex(0);
        const QString seconds = QString::number(output->interval);
        index = f.intervalLineCombo->findText(seconds, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index < 0) {
            // This combo is not rebuilt per message, so an added value stays available, whereas
            // rateCombo starts afresh on each call.
            f.intervalLineCombo->addItem(seconds);
            index = f.intervalLineCombo->count() - 1;
        }
        f.intervalLineCombo->setCurrentIndex(index);
        return;
    }
    // For example, interval 0.4 adds "2.5" when the list lacks it, and messageOutput() turns that
    // back into 1 / 2.5 = 0.4.
    f.rateCombo->addItem(rate);
    f.rateCombo->setCurrentIndex(f.rateCombo->count() - 1);
}

// An empty text means the quality has no name. The combo is then disabled, which makes
// submitGeneralSettings() send quality 0. Before the first report the state is left to the binding
// group.
template <typename Family, typename Form>
void outputMessagesCore_t<Family, Form>::checkGgaQuality()
{
    if constexpr (ratePicker)
        if (proxy->ggaModeValid())
            form.ggaQualityCombo->setEnabled(!vorn_common_qt::toString(proxy->ggaQuality()).isEmpty());
}

template <typename Family, typename Form>
bool outputMessagesCore_t<Family, Form>::isCustomInterval() const
{
    // The text is compared, not the index, since entry 0 is an ordinary rate for messages without
    // a custom interval. Both places must translate the same table text.
    if constexpr (ratePicker)
        return form.rateCombo->currentText() == QWidget::tr(tables::customIntervalText);
    return false;
}

// Lets a rate be chosen only for the interval method, and sets a default entry whenever the method
// changes.
template <typename Family, typename Form>
void outputMessagesCore_t<Family, Form>::updateOutputMethod()
{
    const bool interval = form.methodCombo->currentIndex() == int(Family::methodInterval);
    form.rateCombo->setEnabled(interval);
    if constexpr (ratePicker) {
        form.rateCombo->setCurrentIndex(0);
        // Set explicitly: when the index was 0 already, the line above sends no signal.
        form.intervalLineCombo->setEnabled(isCustomInterval());
    } else {
        // Choosing the interval method preselects entry 1, the first fixed rate. Other methods
        // clear the choice, and with index -1 the interval edit is disabled too.
        form.rateCombo->setCurrentIndex(interval ? 1 : -1);
        form.intervalLineEdit->setEnabled(form.rateCombo->currentIndex() == 0);
    }
}

// The name goes into a receiver command: it must pass the shared check and
// be a message name (capitals, digits, "?"); "NAK" stands for "??".
template <typename Family, typename Form>
bool outputMessagesCore_t<Family, Form>::messageName(errorText_t& errors, std::string& name) const
{
    QString text = form.messageNameLineEdit->text();
    if (text == QLatin1String(tables::nakText))
        text = QString::fromLatin1(tables::nakName);
    const QString what = QWidget::tr(tables::messageNameWhat);
    QString error =
        vorn_common_qt::commandTextError(what, text, 1, tables::messageNameMaxLength, tables::commandFrameBytes);
    // The characters are tested only when the shared check passed, so a name yields one error at
    // most: "GGA" passes, "gga" stops at its first letter. On failure name is left untouched.
    if (error.isEmpty())
        for (const QChar c : text)
            if (!(c.isDigit() || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || c == QLatin1Char('?'))) {
                error = QWidget::tr(tables::messageNameCharsError);
                break;
            }
    if (!error.isEmpty()) {
        errors << error << Qt::endl;
        return false;
    }
    name = text.toStdString();
    return true;
}

// Turns the method and rate widgets into an output. On failure it adds an error and returns false;
// output may then be partly filled and must not be sent.
template <typename Family, typename Form>
bool outputMessagesCore_t<Family, Form>::messageOutput(errorText_t& errors, output_t& output) const
{
    auto& f = form;
    const int method = f.methodCombo->currentIndex();
    if (method < 0) {
        errors << QWidget::tr(tables::outputMethodMissing) << Qt::endl;
        return false;
    }
    // The combo index is cast to the method, so the form's entries must be in the order of the
    // enum values.
    output.method = typename Family::outputMethod_t(method);
    output.interval = 0;
    if (output.method != Family::methodInterval)
        return true;
    bool ok = false;
    const int rate = f.rateCombo->currentIndex();
    double interval = 0;
    if constexpr (ratePicker) {
        // "Custom Interval" with no seconds chosen reads as no number.
        if (isCustomInterval()) {
            // With nothing chosen ok stays false, so the range check below reports the error.
            interval = f.intervalLineCombo->currentIndex() < 0 ? 0 : f.intervalLineCombo->currentText().toDouble(&ok);
        } else {
            // The combo holds rates and the command takes an interval: "5" becomes 1 / 5 = 0.2. A
            // rate of zero or less is refused before the division.
            const double hz = f.rateCombo->currentText().toDouble(&ok);
            ok = ok && hz > 0;
            interval = ok ? 1.0 / hz : 0;
        }
    } else if (rate > 0) {
        const double hz = f.rateCombo->currentText().toDouble(&ok);
        ok = ok && hz > 0;
        interval = ok ? 1.0 / hz : 0;
    } else {
        // Reached for entry 0 and for no entry at all; the number typed is already an interval.
        interval = f.intervalLineEdit->text().toDouble(&ok);
    }
    // A text that does not read, or no interval at all, is refused rather
    // than sent as 0.
    const auto& r = tables::outputInterval;
    // Both limits are allowed. The negated form also refuses NaN, for which each comparison is
    // false.
    if (!ok || !(interval >= r.lo && interval <= r.hi)) {
        errors << QWidget::tr(r.message) << QString::number(r.lo, 'f', 2) << " - " << QString::number(r.hi, 'f', 2)
               << Qt::endl;
        return false;
    }
    output.interval = interval;
    return true;
}

template <typename Family, typename Form>
void outputMessagesCore_t<Family, Form>::submitMessageSettings()
{
    // Apply can still be clicked with no message selected, for a fixed message or on the control
    // port; in those cases the group is disabled and nothing is sent.
    if (!form.messageSettingsGroup->isEnabled())
        return;
    errorText_t errors;
    std::string name;
    output_t output;
    // The name is checked first and its result kept, so messageOutput() runs as well and both
    // errors appear in one report.
    const bool named = messageName(errors, name);
    if (!messageOutput(errors, output) || !named) {
        errors.report(page);
        return;
    }
    proxy->setOutput(port, name, output);
    // The row reads as disabled until outputConfigUpdated brings the receiver's own report. The
    // name comes from the line edit, so a matching row may not exist.
    if (item_t* item = findItem(name))
        item->showDisabled();
    if constexpr (ratePicker)
        for (const auto& pair : tables::pairedMessages)
            for (int i = 0; i < 2; ++i)
                if (name == pair[i]) {
                    // The partner gets the same output: when name is pair[0], i is 0 and pair[1]
                    // is sent, and the other way round.
                    proxy->setOutput(port, pair[1 - i], output);
                    if (item_t* partner = findItem(pair[1 - i]))
                        partner->showDisabled();
                }
    // Comes after the commands, so the warning informs and does not hold the change back. The
    // chosen method plays no part, just the name.
    if (proxy->showDtmWarning())
        for (const char* warned : tables::dtmWarnMessages)
            if (name == warned)
                dtmDialogPage->show();
}

template <typename Family, typename Form>
void outputMessagesCore_t<Family, Form>::disableSelected()
{
    // A port update while the box was open may have cleared the selection, so the item is looked
    // up again.
    item_t* item = selectedItem();
    if (!item)
        return;
    output_t off;
    off.method = typename Family::outputMethod_t(0);
    proxy->setOutput(port, item->name, off);
    item->showDisabled();
    // Without a selection the settings group is emptied, so it does not go on showing the old
    // output.
    form.messagesTreeWidget->setCurrentItem(nullptr);
    form.messagesTreeWidget->clearSelection();
}

// The rows are not changed here; the query has the receiver report its outputs, and those reports
// update the list.
template <typename Family, typename Form>
void outputMessagesCore_t<Family, Form>::disableAll()
{
    proxy->turnOffAllOutput(port);
    proxy->queryAllOutputs();
}

template <typename Family, typename Form>
void outputMessagesCore_t<Family, Form>::updateTxRxInfo()
{
    auto& f = form;
    // Ports above portUsageLastPort have no load display, so the whole group is hidden for them.
    const bool shown = unsigned(port) <= tables::portUsageLastPort;
    f.portUsageGroup->setVisible(shown);
    if (!shown)
        return;
    const auto* info = proxy->portTxRxInfo(port);
    // A value of 7.5 becomes "7.50%": the last percent sign has no digit after it, so arg() leaves
    // it alone. Each direction has its own valid flag and can lack data alone.
    const auto percent = [](bool valid, float value) {
        return valid ? QStringLiteral("%1%").arg(double(value), 0, 'f', 2) : vorn_common_qt::NoDataString;
    };
    f.txPercentLabel->setText(info ? percent(info->txValid, info->txPercent) : vorn_common_qt::NoDataString);
    f.rxPercentLabel->setText(info ? percent(info->rxValid, info->rxPercent) : vorn_common_qt::NoDataString);
}

// Sends each group on its own, so one that is not ready does not hold back the others.
template <typename Family, typename Form>
void outputMessagesCore_t<Family, Form>::submitGeneralSettings()
{
    auto& f = form;
    int mode = 0;
    if (comboToSend(*ggaMode, f.ggaPrecisionCombo, mode)) {
        // A disabled or unselected quality combo gives -1 and is sent as quality 0; entry 2 is
        // sent as 3.
        const int q = f.ggaQualityCombo->isEnabled() ? f.ggaQualityCombo->currentIndex() : -1;
        const auto quality = typename Family::ggaQuality_t(q >= 0 ? q + 1 : 0);
        if constexpr (ratePicker) {
            // No scaling chosen (-1) is sent as 0.
            const int scaling = std::max(f.scaleCorrectionCombo->currentIndex(), 0);
            proxy->setGgaMode(typename Family::ggaMode_t(mode), quality,
                              typename Family::ggaCorrectionsScaling_t(scaling));
        } else {
            proxy->setGgaMode(typename Family::ggaMode_t(mode), quality);
        }
    }
    int index = 0;
    if (comboToSend(*talkerId, f.talkerIdCombo, index))
        proxy->setTalkerIdMode(typename Family::talkerIdMode_t(index));
    if constexpr (!ratePicker) {
        if (comboToSend(*nmeaStandard, f.nmeaStandardCombo, index))
            proxy->setNmeaStandard(typename Family::nmeaStandard_t(index));
        if (comboToSend(*autoDtm, f.autoDtmCombo, index))
            proxy->setAutoScheduleDtm(index > 0);
    }
}

// The proxy must be set before the page is notified, because saveUiSettings() reads the value from
// there. The direct call lets the host save at once; the method is found by its name at run time,
// so a renamed slot still compiles but is no longer called.
template <typename Family, typename Form>
void outputMessagesCore_t<Family, Form>::checkDtmSuppress()
{
    proxy->setShowDtmWarning(!dtmDialog->suppressWarning());
    QMetaObject::invokeMethod(page, "saveUiSettingsNeeded", Qt::DirectConnection);
}

// The prefix is put in front of the key unchanged, so any separator must be part of it. Without a
// config nothing is saved.
template <typename Family, typename Form>
void outputMessagesCore_t<Family, Form>::saveUiSettings(zqconfig::config_t* config, const std::string& prefix) const
{
    if (config)
        config->set(prefix + tables::showDtmWarningKey, proxy->showDtmWarning());
}

// When the config is null or the key cannot be read, the proxy keeps the setting it has.
template <typename Family, typename Form>
void outputMessagesCore_t<Family, Form>::loadUiSettings(zqconfig::config_t* config, const std::string& prefix)
{
    bool show = true;
    if (config && config->get(prefix + tables::showDtmWarningKey, show))
        proxy->setShowDtmWarning(show);
}

} // namespace vorn_common_qt_gui

#endif
