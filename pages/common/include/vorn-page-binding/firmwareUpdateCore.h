/*
 * Carries one firmware update from the chosen package to the driver's final report, with the port
 * lock as the gate in between. The constructor wires the widgets, the selector, the port and the
 * proxy to the methods and starts the page disabled; a usable port then opens the package page.
 * Start copies the picked rows to the status list and asks for the lock, the lock report sends the
 * components to the driver, and the final state gives the lock back. The flags held, sent and
 * receiverTouched tie these separate signals into one run, so they must be set before the call
 * that may cause the next signal.
 */
#ifndef VORN_PAGE_BINDING_FIRMWAREUPDATECORE_H
#define VORN_PAGE_BINDING_FIRMWAREUPDATECORE_H

// The firmware update page: a package is chosen (Family::firmwareSelector_t),
// its components listed and picked, the port locked for the whole update
// and the update asked of the driver; progress, per-component status and
// the driver's final text are shown as reported, and either end offers a
// power cycle. Family gives the proxy, the package and selector classes,
// the component-version display, the update component record and naming
// functions, and the texts and allowed ports in its tables.

#include "vorn-page-binding/proxyLifetime.h"
#include "vorn-page-binding/treeRows.h"

#include "vorn-common-qt/remoteDevice.h"
#include "vorn-common-qt/remotePort.h"
#include "vorn-common-qt/strings.h"
#include "vorn_common_qt_gui/dialogPage.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>

#include <memory>
#include <type_traits>

namespace vorn_common_qt_gui {

// Both styles are set through showText, which puts one or the other on a label with each text, so
// a red warning does not colour the ordinary message that follows it.
inline const QString blackLabelStyle = QStringLiteral("QLabel { color:#000000; }");
inline const QString redLabelStyle = QStringLiteral("QLabel { color:#ff0000; }");

namespace page_detail {

// A family whose product code depends on the receiver gives
// firmwareProductCodeOf(proxy), asked again whenever its product
// information arrives.
template <typename Family, typename = void>
struct hasProductCodeOf : std::false_type {};
// Chosen when the address of firmwareProductCodeOf can be taken as it stands. An overloaded or
// inaccessible function makes the expression ill-formed, and the family then falls back to its
// constant firmwareProductCode without any compile error.
template <typename Family>
struct hasProductCodeOf<Family, std::void_t<decltype(&Family::firmwareProductCodeOf)>> : std::true_type {};

} // namespace page_detail

// Not a QObject itself: signals reach it through lambdas tied to the context member. Form must be
// a generated form with the stacked widget, both pages, trees, labels, progress bar and button
// boxes used below; device_t must offer the signals of remoteDevice_t as well as its own
// activePortUpdated, productInfoUpdated and firmwareUpdateProgress. A name missing from either
// type shows up as a compile error when a family's page is instantiated.
template <typename Family, typename Form>
class firmwareUpdateCore_t {
public:
    using device_t = typename Family::device_t;
    using tables = typename Family::tables;
    using package_t = typename Family::package_t;
    using selector_t = typename Family::firmwareSelector_t;
    using component_t = typename Family::firmwareComponent_t;
    using updateComponent_t = typename Family::firmwareUpdateComponent_t;
    using progress_t = typename Family::firmwareUpdateProgress_t;

    // A package row: the component to load, where it is and whether to.
    struct packageItem_t : QTreeWidgetItem {
        // A new row starts as picked, so a freshly chosen package is loaded whole unless the user
        // toggles something off.
        bool update = true;
        // The record's own index from the package, handed to the driver unchanged. It need not
        // equal the row's position in the tree.
        std::uint32_t index = 0;
        component_t component{};
        // Empty for a package whose isUfl() is true; startUpdate then passes the one package path
        // instead.
        std::string file;
        // The flag is what counts and column 2 merely mirrors it, so call this after each change
        // of update.
        void showUpdate() { setText(2, update ? vorn_common_qt::YesString : vorn_common_qt::NoString); }
    };
    // A row of the progress page. The component is the key by which progress records find their
    // row; columns 0 and 1 are copied from the package row and column 2 takes the reported status.
    struct statusItem_t : QTreeWidgetItem {
        component_t component{};
    };

    firmwareUpdateCore_t(QWidget* page, device_t* proxy);
    // The boxes are created without a parent, hence the explicit deletes. Each holder page was
    // built around its box and goes before it. The pointers start as null, so deleting them is
    // harmless even where nothing was made.
    ~firmwareUpdateCore_t()
    {
        delete successPage;
        delete failurePage;
        delete successBox;
        delete failureBox;
    }

    void updateActivePort();
    void updatePortLockState(vorn_common_qt::portLock_t state);
    void updateFirmwareUpdateState(vorn_common_qt::firmwareUpdateState_t state, const std::string& text);
    void setPercent(double fraction);
    void updateFirmwareProgress(const QList<progress_t>& list);
    void enterDisabledMode();
    void enterPackageMode();
    void enterStatusMode();
    // Toggling works on a selected row, so the button follows the selection; the constructor also
    // calls this once because an empty tree sends no selection signal.
    void checkPackageSelection() { toggleButton->setEnabled(!form.packageTreeWidget->selectedItems().isEmpty()); }
    void checkUpdateReady();
    // Hands over the product code as it is at the time of the click, so product information that
    // arrived after the page was built is taken into account. The result comes back through
    // packageSelected, not as a return value.
    void selectPackage() { selector->selectPackage(productCode); }
    void enterSelectedPackage();
    void toggleComponent();
    void startUpdate();
    void cyclePower() { proxy->reboot(0); }

private:
    // The pointers belong to the package tree and die when enterSelectedPackage clears it, so use
    // the list at once and do not store it.
    QList<packageItem_t*> rowsToLoad() const;
    void release();
    // Sets colour and text together, so a caller can't leave the colour of an earlier message
    // behind.
    void showText(QLabel* label, const QString& text, bool red)
    {
        label->setStyleSheet(red ? redLabelStyle : blackLabelStyle);
        label->setText(text);
    }
    // Returns the box and stores its page in holder, so each of the two boxes fills its own pair
    // of fields.
    QMessageBox* makeBox(const char* title, const char* text, dialogPage_t*& holder);

    device_t* proxy;
    Form form;
    selector_t* selector;
    // Owned here from the moment it is taken from the selector. It must outlive the start click,
    // because startUpdate reads it later, when the lock report comes in.
    std::unique_ptr<package_t> package;
    QPushButton* selectButton;
    QPushButton* toggleButton;
    QPushButton* startButton;
    QMessageBox* successBox = nullptr;
    QMessageBox* failureBox = nullptr;
    dialogPage_t* successPage = nullptr;
    dialogPage_t* failurePage = nullptr;
    // True from enterDisabledMode until enterPackageMode. updateActivePort compares it with the
    // port's state to act on a change and not on each repeated report.
    bool disabled = false;
    // From "Start Update" until the final state or a refused lock.
    bool held = false;
    // The update has been asked of the driver under this hold: a repeated
    // lock report must not start it a second time.
    bool sent = false;
    // The driver went past its package scan: the receiver has been told
    // something, and a failure offers the power cycle.
    bool receiverTouched = false;
    // Holds the family's constant until the first product information arrives.
    int productCode = Family::firmwareProductCode;
    // The receiver of the connections made here. Being declared last it is destroyed first among
    // the members, which cuts off the lambdas that capture this before the form, the package and
    // the flags go away. Keep it at the end when adding fields.
    QObject context;
};

// The order matters: setupUi creates the widgets that the rest uses, the buttons and boxes must
// exist before they are connected or enabled, and the first state is worked out last, when all
// connections stand.
template <typename Family, typename Form>
firmwareUpdateCore_t<Family, Form>::firmwareUpdateCore_t(QWidget* page, device_t* proxy_) : proxy(proxy_)
{
    using vorn_common_qt::remoteDevice_t;
    using vorn_common_qt::remotePort_t;
    auto& f = form;
    f.setupUi(page);
    f.stackedWidget->setCurrentWidget(f.packagePage);
    // Buttons with ActionRole do not make the button box emit accepted or rejected, so each is
    // connected by its own clicked signal below.
    const auto addButton = [&](const char* text, const char* name) {
        QPushButton* b = f.packageButtonBox->addButton(QWidget::tr(text), QDialogButtonBox::ActionRole);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    selectButton = addButton("Select Package", "selectPackageButton");
    toggleButton = addButton("Toggle Component", "toggleComponentButton");
    startButton = addButton("Start Update", "startUpdateButton");
    for (QTreeWidget* t : {f.packageTreeWidget, f.statusTreeWidget}) {
        t->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        keepArrivalOrder(t);
    }
    selector = new selector_t(page);
    new typename Family::firmwareVersionDisplay_t(proxy, f.currentVersionsTextEdit, page);
    // Both boxes are made once and kept hidden; updateFirmwareUpdateState shows the fitting one at
    // the end of each run.
    successBox = makeBox("Firmware Update Successful", tables::firmwareSuccessBoxText, successPage);
    successBox->setObjectName(QStringLiteral("firmwareSuccessBox"));
    failureBox = makeBox("Firmware Update Failed", tables::firmwareFailureBoxText, failurePage);
    failureBox->setObjectName(QStringLiteral("firmwareFailureBox"));

    QObject::connect(selector, &selector_t::packageSelected, &context, [this] { enterSelectedPackage(); });
    QObject::connect(f.packageTreeWidget, &QTreeWidget::itemSelectionChanged, &context,
                     [this] { checkPackageSelection(); });
    // The clicked item is not passed on: the toggle acts on the selection, which the double click
    // has already moved to that row.
    QObject::connect(f.packageTreeWidget, &QTreeWidget::itemDoubleClicked, &context, [this] { toggleComponent(); });
    QObject::connect(selectButton, &QPushButton::clicked, &context, [this] { selectPackage(); });
    QObject::connect(toggleButton, &QPushButton::clicked, &context, [this] { toggleComponent(); });
    QObject::connect(startButton, &QPushButton::clicked, &context, [this] { enterStatusMode(); });
    // OK on the progress page leads back to the package page. The button is enabled when a run has
    // ended or the lock was refused, and disabled otherwise.
    QObject::connect(f.progressButtonBox, &QDialogButtonBox::accepted, &context, [this] { enterPackageMode(); });
    QObject::connect(proxy, &device_t::activePortUpdated, &context, [this] { updateActivePort(); });
    // A network port can change its protocol while the active port stays the same, and usability
    // depends on both, so a new configuration repeats the check. The cast gives null for other
    // kinds of port and for no port, and the connection is then left out.
    if (auto* net = qobject_cast<vorn_common_qt::remoteNetPort_t*>(proxy->port()))
        QObject::connect(net, &vorn_common_qt::remoteNetPort_t::configUpdated, &context,
                         [this] { updateActivePort(); });
    // The branch is settled at compile time, so a family without firmwareProductCodeOf never has
    // the call compiled. The code read here is used at the next package selection; a package
    // already listed is not checked again.
    QObject::connect(proxy, &device_t::productInfoUpdated, &context, [this] {
        if constexpr (page_detail::hasProductCodeOf<Family>::value)
            productCode = Family::firmwareProductCodeOf(*proxy);
        else
            productCode = Family::firmwareProductCode;
    });
    // The port is looked up once, so it has to be set on the proxy before this page is built.
    // Without these reports updatePortLockState is not reached and no update is sent.
    if (remotePort_t* port = proxy->port())
        QObject::connect(port, &remotePort_t::lockStateUpdated, &context,
                         [this](vorn_common_qt::portLock_t s) { updatePortLockState(s); });
    QObject::connect(proxy, &remoteDevice_t::firmwareUpdateStateUpdated, &context,
                     [this](vorn_common_qt::firmwareUpdateState_t s, const std::string& t) {
                         updateFirmwareUpdateState(s, t);
                     });
    // The device reports the progress in percent; the page works in the
    // finished fraction.
    QObject::connect(proxy, &remoteDevice_t::firmwareUpdateProgressUpdated, &context,
                     [this](double percent) { setPercent(percent / 100.0); });
    QObject::connect(proxy, &device_t::firmwareUpdateProgress, &context,
                     [this](const QList<progress_t>& l) { updateFirmwareProgress(l); });
    // Disabled comes first because updateActivePort opens the package page only from the disabled
    // state. If the proxy has no valid active port yet, the page stays disabled until
    // activePortUpdated. The last two calls grey out Toggle and Start, as the package tree is
    // still empty.
    enterDisabledMode();
    updateActivePort();
    checkPackageSelection();
    checkUpdateReady();
}

template <typename Family, typename Form>
QMessageBox* firmwareUpdateCore_t<Family, Form>::makeBox(const char* title, const char* text, dialogPage_t*& holder)
{
    auto* box = new QMessageBox(QMessageBox::Information, QWidget::tr(title), QWidget::tr(text), QMessageBox::Ok);
    // Showing the box must not block: it is shown from inside the handler of the driver's state
    // signal, which has to return.
    box->setModal(false);
    holder = new dialogPage_t(box);
    // The result code is ignored, so the power cycle follows whenever the box finishes. Both boxes
    // share this handler.
    QObject::connect(box, &QMessageBox::finished, &context, [this] { cyclePower(); });
    // the box has no parent: it ends its work with the proxy on its own
    closeWithProxy(box, proxy);
    return box;
}

// Borrows the progress page to show the reason. OK is disabled so that the user can't go back to
// the package page from here; the way out is updateActivePort finding a usable port. The status
// label is emptied for updateActivePort, which may write the link warning into it afterwards.
template <typename Family, typename Form>
void firmwareUpdateCore_t<Family, Form>::enterDisabledMode()
{
    disabled = true;
    form.stackedWidget->setCurrentWidget(form.progressPage);
    form.progressButtonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
    showText(form.instructionsLabel, QWidget::tr(tables::firmwareDisabledText), false);
    showText(form.statusLabel, QString(), false);
}

// Updates run only over the receiver's serial or USB ports, or over its
// Ethernet ports when the server reaches it by TCP Connect (the driver
// takes no other network link). A port that becomes unsuitable disables
// the page again, unless an update holds the port; an Ethernet port over
// another link says why.
template <typename Family, typename Form>
void firmwareUpdateCore_t<Family, Form>::updateActivePort()
{
    // With no valid active port nothing is known about the receiver's side, so the page keeps the
    // mode it has.
    if (!proxy->activePortValid())
        return;
    const auto port = proxy->activePort();
    const vorn_common_qt::remotePort_t* link = proxy->port();
    const bool tcpConnect = link && link->isPortTcpConnect();
    // A direct port is usable whatever the link. A network port needs TCP Connect as well: the
    // same Ethernet port is usable over a TCP Connect link and unusable over another protocol, or
    // when the proxy has no port.
    const bool usable = Family::firmwarePortDirect(port) || (Family::firmwarePortNetwork(port) && tcpConnect);
    // Changes mode on a transition only. A repeated report of a usable port must not throw the
    // user from the progress page back to the package page, and held keeps that page in place
    // while an update is running.
    if (usable && disabled)
        enterPackageMode();
    else if (!usable && !disabled && !held)
        enterDisabledMode();
    // Comes after the mode change on purpose: enterDisabledMode has just set disabled and emptied
    // the status label, so the warning would be wiped if it were written earlier. While the page
    // stays disabled, each new report refreshes the protocol name.
    if (!usable && disabled && Family::firmwarePortNetwork(port) && link
        && link->kind() == vorn_common_qt::portKindNet) {
        // The kind test above is what makes this downcast valid; keep the two together.
        const auto* net = static_cast<const vorn_common_qt::remoteNetPort_t*>(link);
        showText(form.statusLabel,
                 QWidget::tr("Start is not possible over this %1 link: an update over the network needs a TCP "
                             "Connect link")
                     .arg(vorn_common_qt::netProtocolString(net->config().protocol)),
                 true);
    }
}

// Leaves the package, its rows and their picks untouched, which is what lets the user start the
// same update again after a run.
template <typename Family, typename Form>
void firmwareUpdateCore_t<Family, Form>::enterPackageMode()
{
    disabled = false;
    form.stackedWidget->setCurrentWidget(form.packagePage);
}

// Start needs at least one picked row. With no package the tree is empty, and with three rows all
// toggled to No the list is empty too; in both cases the button is off.
template <typename Family, typename Form>
void firmwareUpdateCore_t<Family, Form>::checkUpdateReady()
{
    startButton->setEnabled(!rowsToLoad().isEmpty());
}

template <typename Family, typename Form>
QList<typename firmwareUpdateCore_t<Family, Form>::packageItem_t*> firmwareUpdateCore_t<Family, Form>::rowsToLoad()
    const
{
    QList<packageItem_t*> rows;
    for (int i = 0; i < form.packageTreeWidget->topLevelItemCount(); ++i) {
        // The cast holds because enterSelectedPackage alone fills this tree, and with
        // packageItem_t rows. Any other kind of item added here would break it.
        auto* row = static_cast<packageItem_t*>(form.packageTreeWidget->topLevelItem(i));
        if (row->update)
            rows << row;
    }
    return rows;
}

template <typename Family, typename Form>
void firmwareUpdateCore_t<Family, Form>::enterSelectedPackage()
{
    // Ownership passes from the selector to this pointer. On null the method returns before
    // touching anything, so the earlier package and its rows stay usable.
    std::unique_ptr<package_t> p(selector->takePackage());
    if (!p)
        return;
    package = std::move(p);
    form.packageLabel->setText(package->name);
    // Clearing deletes the old rows together with the user's picks.
    form.packageTreeWidget->clear();
    const bool ufl = package->isUfl();
    // Records and files are matched by position, while the index sent to the driver comes from the
    // record. For example, the record at position 1 with index 4 gives a row with index 4 and the
    // file at position 1.
    for (int i = 0; i < package->records.size(); ++i) {
        const auto& r = package->records[i];
        auto* row = new packageItem_t;
        row->index = std::uint32_t(r.index);
        row->component = component_t(r.type);
        // The size test keeps the access within the list: with three records and two files, the
        // third row gets an empty path. A package whose isUfl() is true gets empty paths
        // throughout.
        row->file = ufl || i >= package->files.size() ? std::string() : package->files[i].toStdString();
        row->setText(0, Family::firmwareComponentName(row->component));
        row->setText(1, r.version);
        row->showUpdate();
        form.packageTreeWidget->addTopLevelItem(row);
    }
    checkUpdateReady();
}

// Acts on the first selected row. The flag is flipped first, then the text, then the Start button,
// since the last two are derived from it: toggling the single row of a package from Yes to No
// turns Start off.
template <typename Family, typename Form>
void firmwareUpdateCore_t<Family, Form>::toggleComponent()
{
    const auto selected = form.packageTreeWidget->selectedItems();
    if (selected.isEmpty())
        return;
    auto* row = static_cast<packageItem_t*>(selected.first());
    row->update = !row->update;
    row->showUpdate();
    checkUpdateReady();
}

template <typename Family, typename Form>
void firmwareUpdateCore_t<Family, Form>::enterStatusMode()
{
    showText(form.instructionsLabel, QWidget::tr(tables::firmwareRunningText), false);
    // The list is rebuilt for each run from the rows picked at this moment, so statuses of an
    // earlier run are gone and unpicked components do not appear.
    form.statusTreeWidget->clear();
    for (packageItem_t* row : rowsToLoad()) {
        auto* s = new statusItem_t;
        s->component = row->component;
        s->setText(0, row->text(0));
        s->setText(1, row->text(1));
        form.statusTreeWidget->addTopLevelItem(s);
    }
    form.stackedWidget->setCurrentWidget(form.progressPage);
    form.progressButtonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
    // The flags must be set before the lock is requested. updatePortLockState ignores reports
    // while held is false, so a report arriving during setLockState would otherwise be lost; a
    // sent flag left over from before would keep the update from starting.
    held = true;
    sent = false;
    receiverTouched = false;
    if (auto* port = proxy->port())
        port->setLockState(vorn_common_qt::portLockFirmware);
}

template <typename Family, typename Form>
void firmwareUpdateCore_t<Family, Form>::updatePortLockState(vorn_common_qt::portLock_t state)
{
    // The port's lock state also changes for reasons that have nothing to do with this page;
    // outside a run such reports are ignored.
    if (!held)
        return;
    if (state == vorn_common_qt::portLockFirmware) {
        if (!sent)
            startUpdate();
        return;
    }
    // While the page holds a run, a state other than portLockFirmware counts as a refusal. The run
    // ends without release, so no unlock is sent from here, and OK is enabled to let the user go
    // back.
    showText(form.statusLabel, QWidget::tr("Unable to lock port"), true);
    form.progressButtonBox->button(QDialogButtonBox::Ok)->setEnabled(true);
    held = false;
}

template <typename Family, typename Form>
void firmwareUpdateCore_t<Family, Form>::startUpdate()
{
    // Nothing to send without a package. The flag sent stays false here.
    if (!package)
        return;
    QList<updateComponent_t> components;
    // The picks are read from the package tree again and not from the status rows, which carry
    // neither index nor file.
    for (packageItem_t* row : rowsToLoad()) {
        updateComponent_t c;
        c.index = row->index;
        c.component = row->component;
        c.file = row->file;
        components << c;
    }
    // A package whose isUfl() is true goes as one path for all components, taken from its first
    // file, so its file list must not be empty. Otherwise this path is empty and the components
    // carry their own: two picked rows send two file paths.
    const std::string path = package->isUfl() ? package->files.first().toStdString() : std::string();
    // Set before the call, so that a lock report arriving while the driver is being started finds
    // it and does not start the update again.
    sent = true;
    proxy->startFirmwareUpdate(components, path);
}

template <typename Family, typename Form>
void firmwareUpdateCore_t<Family, Form>::setPercent(double fraction)
{
    // The bar counts in ten-thousandths so that it moves with the two decimals of the label. A
    // driver report of 25 percent arrives as 0.25 and gives 2500 on the bar and "25.00%" beside
    // it.
    form.progressBar->setValue(int(fraction * 10000.0));
    form.percentLabel->setText(QString::number(fraction * 100.0, 'f', 2) + "%");
}

template <typename Family, typename Form>
void firmwareUpdateCore_t<Family, Form>::updateFirmwareProgress(const QList<progress_t>& list)
{
    for (const progress_t& p : list)
        for (int i = 0; i < form.statusTreeWidget->topLevelItemCount(); ++i) {
            auto* row = static_cast<statusItem_t*>(form.statusTreeWidget->topLevelItem(i));
            // Rows are found by component, so the order of the records does not matter. A record
            // for a component that is not listed changes nothing, and where two rows have the same
            // component the first one takes the status.
            if (row->component == p.component) {
                row->setText(2, Family::firmwareStatusName(p.status));
                break;
            }
        }
}

template <typename Family, typename Form>
void firmwareUpdateCore_t<Family, Form>::release()
{
    // Cleared before unlocking: the unlock brings a lock report of its own, which
    // updatePortLockState would take for a refused lock and overwrite the driver's final text.
    held = false;
    sent = false;
    if (auto* port = proxy->port())
        port->setLockState(vorn_common_qt::portUnlocked);
    form.progressButtonBox->button(QDialogButtonBox::Ok)->setEnabled(true);
}

// Success only when the driver reports it; a failure shows the driver's
// own text. Both unlock the port and offer the power cycle; after OK the
// package page is back, so a failed update can be run again.
template <typename Family, typename Form>
void firmwareUpdateCore_t<Family, Form>::updateFirmwareUpdateState(vorn_common_qt::firmwareUpdateState_t state,
                                                                   const std::string& text)
{
    using namespace vorn_common_qt;
    const QString t = QString::fromStdString(text);
    switch (state) {
    case firmwareUpdateRunning:
        // the driver scans the package before it sends the receiver anything
        if (t != QLatin1String(tables::firmwareScanningState))
            receiverTouched = true;
        // Shown for each running report, including the scan, so the label follows the driver step
        // by step.
        showText(form.statusLabel, t, false);
        break;
    case firmwareUpdateDone:
        setPercent(0);
        showText(form.statusLabel, t, false);
        // The port is unlocked before the box appears, so the reboot that follows the box is not
        // asked for under the update's own lock.
        release();
        showText(form.instructionsLabel, QWidget::tr(tables::firmwareDoneText), false);
        successPage->show();
        break;
    case firmwareUpdateFailed:
        setPercent(0);
        showText(form.statusLabel, t, true);
        // Done before the branch below, so both kinds of failure unlock the port and enable OK.
        release();
        if (!receiverTouched) {
            // nothing reached the receiver: no power cycle
            showText(form.instructionsLabel, QWidget::tr(tables::firmwareNotStartedText), true);
            break;
        }
        // Reached when some running text differed from the scanning state. For example, a scan
        // report followed by a failure ends in the branch above without a box, while a scan
        // report, another running text and then a failure ends here with the box.
        showText(form.instructionsLabel, QWidget::tr(tables::firmwareFailedText), true);
        failurePage->show();
        break;
    // Other states leave the labels, the lock and the flags as they are.
    default:
        break;
    }
}

} // namespace vorn_common_qt_gui

#endif
