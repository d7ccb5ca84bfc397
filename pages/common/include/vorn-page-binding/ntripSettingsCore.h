#ifndef VORN_PAGE_BINDING_NTRIPSETTINGSCORE_H
#define VORN_PAGE_BINDING_NTRIPSETTINGSCORE_H

// The NTRIP client page of any receiver family: the client settings and
// the receiver's NTRIP status on a status sub-page, the settings edits with
// connect, disconnect and the caster's source table on a settings sub-page,
// and the table's mount points with their details on a third. While the
// receiver takes the correction service over the Internet (OTI mode) the
// page asks before the settings or the source table change, and returns to
// the status page whenever the service source is reported.
//
// Text typed here and a mount point from a caster's table go into a
// receiver command: each passes the command-text check first. Caster text
// is shown as plain text. The password is a secret: its label tells only
// whether one is set and its edit echoes as a password.
//
// Large casters list thousands of streams: the list adds each reported
// stream at once, with a set of the names it shows, and the proxy finds a
// stream by name through its index.
//
// Family gives the proxy (device_t), the records and values (ntripConfig_t,
// ntripStream_t, modeGeneral, modeClient, deviceEthernet, sourceInternet)
// and the tables (ntrip*); Form is the page's form.

#include "vorn-page-binding/ntripStatus.h"
#include "vorn-page-binding/pageVisibility.h"
#include "vorn-page-binding/proxyLifetime.h"
#include "vorn-page-binding/secretText.h"
#include "vorn-page-binding/yesNoBox.h"

#include "vorn-common-qt/portConfig.h"
#include "vorn-common-qt/strings.h"
#include "vorn-proxy-common/commandText.h"
#include "vorn_common_qt_gui/dialogPage.h"
#include "vorn_common_qt_gui/errorText.h"
#include "vorn_common_qt_gui/ipEdits.h"

#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTextEdit>
#include <QTimer>

#include <functional>
#include <iterator>
#include <memory>
#include <utility>

namespace vorn_common_qt_gui {

template <typename Family, typename Form>
class ntripSettingsCore_t {
public:
    using device_t = typename Family::device_t;
    using tables = typename Family::tables;
    using stream_t = typename Family::ntripStream_t;

    ntripSettingsCore_t(QWidget* page, device_t* proxy);
    ~ntripSettingsCore_t();

    void submit();
    void reset();
    void query();

private:
    QPushButton* addButton(QDialogButtonBox* box, const char* text, const char* name, std::function<void()> slot);
    std::unique_ptr<QMessageBox> confirmBox(const char* name, const char* title, const char* text,
                                            std::function<void()> onYes);
    bool isWqlOtiMode() const
    {
        return proxy->starfireSourceValid() && proxy->starfireSource() == Family::sourceInternet;
    }
    void showSettingsPage();
    void confirmShowSettingsPage();
    void confirmRefreshTable();
    void refreshTable();
    void updateConfig();
    void updateState();
    void clearMountPoints();
    void addMountPoint(const stream_t& stream);
    void updateMountPoints();
    void showMountPointDetails();
    void addMountPointDetail(const QString& name, const QString& value);
    void selectMountPoint();
    QListWidgetItem* selectedMountPoint() const;
    bool textToSend(const char* what, QLineEdit* edit, int maxLength, errorText_t& errors, std::string& out) const;

    QWidget* page;
    device_t* proxy;
    Form form;
    ipPortEdit_t* portEdit = nullptr;
    std::unique_ptr<QMessageBox> settingsBox;
    std::unique_ptr<QMessageBox> refreshBox;
    std::unique_ptr<dialogPage_t> settingsConfirm;
    std::unique_ptr<dialogPage_t> refreshConfirm;
    QTimer* stateTimer = nullptr;
    std::unique_ptr<pageVisibility_t> visibility;
    QSet<QString> shownMountPoints;
    bool configFilled = false;
    // Connections made for the core end with it.
    QObject context;
};

template <typename Family, typename Form>
ntripSettingsCore_t<Family, Form>::ntripSettingsCore_t(QWidget* page_, device_t* proxy_) : page(page_), proxy(proxy_)
{
    auto& f = form;
    f.setupUi(page);
    // Caster and receiver text shows as it is, never as markup.
    for (QLabel* l : {f.hostLabel, f.mountPointLabel, f.usernameLabel, f.clientStatusLabel, f.lastMessageLabel,
                      f.activityLabel, f.mountPointClientStatusLabel, f.selMountPointLabel})
        l->setTextFormat(Qt::PlainText);
    hideSecretEdit(f.passwordLineEdit);
    portEdit = new ipPortEdit_t(f.portLineEdit, page);
    settingsBox = confirmBox("confirmSettingsBox", "Confirm Modify NTRIP Settings",
                             "The receiver is in WQL OTI mode and uses the NTRIP settings to receive WQL corrections.  "
                             "Modifying them is not advised.  Continue?",
                             [this] { showSettingsPage(); });
    refreshBox = confirmBox("confirmRefreshBox", "Confirm Refresh NTRIP Mount Points",
                            "The receiver is in WQL OTI mode and uses the NTRIP settings to receive WQL corrections.  "
                            "Refreshing the mount point list will cause the receiver to disconnect from the caster "
                            "and lose corrections.  Do you want to continue?",
                            [this] { refreshTable(); });
    settingsConfirm = std::make_unique<dialogPage_t>(settingsBox.get());
    refreshConfirm = std::make_unique<dialogPage_t>(refreshBox.get());

    addButton(f.buttonBox, "Query", "queryButton", [this] { query(); });
    // The status page's way to the settings, asking first in OTI mode.
    addButton(f.buttonBox, "Settings", "statusSettingsButton", [this] { confirmShowSettingsPage(); });
    addButton(f.settingsButtonBox, "Query", "settingsQueryButton", [this] { query(); });
    addButton(f.settingsButtonBox, "Status", "statusButton",
              [this] { form.stackedWidget->setCurrentWidget(form.statusPage); });
    addButton(f.detailsButtonBox, "Settings", "settingsButton", [this] { showSettingsPage(); });
    QObject::connect(f.settingsButtonBox->button(QDialogButtonBox::Apply), &QPushButton::clicked, &context,
                     [this] { submit(); });
    QObject::connect(f.settingsButtonBox->button(QDialogButtonBox::Reset), &QPushButton::clicked, &context,
                     [this] { reset(); });
    QObject::connect(f.selectMountPointButton, &QPushButton::clicked, &context,
                     [this] { form.stackedWidget->setCurrentWidget(form.detailsPage); });
    QObject::connect(f.refreshMountPointsButton, &QPushButton::clicked, &context, [this] { confirmRefreshTable(); });
    QObject::connect(f.clientConnectButton, &QPushButton::clicked, proxy, &device_t::ntripClientConnect);
    QObject::connect(f.clientDisconnectButton, &QPushButton::clicked, proxy, &device_t::ntripClientDisconnect);
    QObject::connect(f.detailsSelectMountPointButton, &QPushButton::clicked, &context, [this] { selectMountPoint(); });
    QObject::connect(f.mountPointList, &QListWidget::itemSelectionChanged, &context,
                     [this] { showMountPointDetails(); });

    QObject::connect(proxy, &device_t::ntripConfigUpdated, &context, [this] { updateConfig(); });
    QObject::connect(proxy, &device_t::ntripStateUpdated, &context, [this] { updateState(); });
    QObject::connect(proxy, &device_t::ntripStreamsCleared, &context, [this] { clearMountPoints(); });
    QObject::connect(proxy, &device_t::ntripStreamUpdated, &context,
                     [this](const stream_t& stream) { addMountPoint(stream); });
    QObject::connect(proxy, &device_t::ntripActivityUpdated, &context,
                     [this] { showNtripActivity(proxy, form.activityLabel, form.activityTimeLabel); });
    QObject::connect(proxy, &device_t::starfireSourceUpdated, &context, [this] {
        if (isWqlOtiMode())
            form.stackedWidget->setCurrentWidget(form.statusPage);
    });

    // The receiver's NTRIP state is asked for while the page is on screen.
    if (tables::ntripStateQueryMs > 0) {
        stateTimer = new QTimer(page);
        stateTimer->setObjectName(QStringLiteral("stateQueryTimer"));
        stateTimer->setInterval(tables::ntripStateQueryMs);
        QObject::connect(stateTimer, &QTimer::timeout, proxy, &device_t::queryNtripState);
        visibility = std::make_unique<pageVisibility_t>(page, [this](bool shown) {
            if (shown)
                stateTimer->start();
            else
                stateTimer->stop();
        });
    }

    updateConfig();
    updateState();
    showNtripActivity(proxy, f.activityLabel, f.activityTimeLabel);
    updateMountPoints();
    showMountPointDetails();
    QTimer::singleShot(0, &context, [this] { form.stackedWidget->setCurrentWidget(form.statusPage); });
}

template <typename Family, typename Form>
ntripSettingsCore_t<Family, Form>::~ntripSettingsCore_t()
{
    // The holders go before their boxes.
    settingsConfirm.reset();
    refreshConfirm.reset();
}

template <typename Family, typename Form>
QPushButton* ntripSettingsCore_t<Family, Form>::addButton(QDialogButtonBox* box, const char* text, const char* name,
                                                          std::function<void()> slot)
{
    auto* b = new QPushButton(QWidget::tr(text), page);
    b->setObjectName(QString::fromLatin1(name));
    box->addButton(b, QDialogButtonBox::ActionRole);
    QObject::connect(b, &QPushButton::clicked, &context, std::move(slot));
    return b;
}

template <typename Family, typename Form>
std::unique_ptr<QMessageBox> ntripSettingsCore_t<Family, Form>::confirmBox(const char* name, const char* title,
                                                                           const char* text,
                                                                           std::function<void()> onYes)
{
    auto box = yesNoBox(QMessageBox::Warning, QWidget::tr(title), QWidget::tr(text), &context, std::move(onYes));
    box->setObjectName(QString::fromLatin1(name));
    // the box has no parent: it ends its work with the proxy on its own
    closeWithProxy(box.get(), proxy);
    return box;
}

template <typename Family, typename Form>
void ntripSettingsCore_t<Family, Form>::showSettingsPage()
{
    reset();
    form.stackedWidget->setCurrentWidget(form.settingsPage);
}

template <typename Family, typename Form>
void ntripSettingsCore_t<Family, Form>::confirmShowSettingsPage()
{
    if (isWqlOtiMode())
        settingsConfirm->show();
    else
        showSettingsPage();
}

template <typename Family, typename Form>
void ntripSettingsCore_t<Family, Form>::confirmRefreshTable()
{
    if (isWqlOtiMode())
        refreshConfirm->show();
    else
        refreshTable();
}

// A client on a mount point is let go before the caster is asked for a
// new table.
template <typename Family, typename Form>
void ntripSettingsCore_t<Family, Form>::refreshTable()
{
    if (proxy->ntripConfigValid() && !proxy->ntripConfig().mountPoint.empty()) {
        proxy->ntripServerDisconnect();
        proxy->ntripClientDisconnect();
    }
    proxy->getNewNtripSourceTable();
}

template <typename Family, typename Form>
void ntripSettingsCore_t<Family, Form>::updateConfig()
{
    auto& f = form;
    QLabel* labels[] = {f.hostLabel,     f.portLabel,        f.mountPointLabel,  f.usernameLabel,
                        f.passwordLabel, f.ggaRequiredLabel, f.autoConnectLabel, f.authLabel};
    if (!proxy->ntripConfigValid()) {
        for (QLabel* l : labels)
            l->setText(vorn_common_qt::NoDataString);
        f.settingsGroup->setEnabled(false);
        showMountPointDetails();
        return;
    }
    const auto& c = proxy->ntripConfig();
    f.hostLabel->setText(QString::fromStdString(c.host));
    f.portLabel->setText(QString::number(c.port));
    f.mountPointLabel->setText(QString::fromStdString(c.mountPoint));
    f.selMountPointLabel->setText(QString::fromStdString(c.mountPoint));
    f.usernameLabel->setText(QString::fromStdString(c.username));
    f.passwordLabel->setText(secretStateText(c.password));
    f.ggaRequiredLabel->setText(c.requireGga ? vorn_common_qt::YesString : vorn_common_qt::NoString);
    f.autoConnectLabel->setText(f.autoConnectCombo->itemText(int(c.autoConnect)));
    f.authLabel->setText(f.authCombo->itemText(int(c.authentication)));
    if (!configFilled) {
        configFilled = true;
        reset();
    }
    f.settingsGroup->setEnabled(true);
    showMountPointDetails();
}

template <typename Family, typename Form>
void ntripSettingsCore_t<Family, Form>::reset()
{
    if (!proxy->ntripConfigValid())
        return;
    auto& f = form;
    const auto& c = proxy->ntripConfig();
    f.hostLineEdit->setText(QString::fromStdString(c.host));
    portEdit->setPort(c.port);
    f.usernameLineEdit->setText(QString::fromStdString(c.username));
    f.passwordLineEdit->setText(QString::fromStdString(c.password));
    f.ggaRequiredCombo->setCurrentIndex(c.requireGga ? 1 : 0);
    f.autoConnectCombo->setCurrentIndex(int(c.autoConnect));
    f.authCombo->setCurrentIndex(int(c.authentication));
}

template <typename Family, typename Form>
void ntripSettingsCore_t<Family, Form>::query()
{
    proxy->queryNtripConfig();
    proxy->queryNtripState();
}

template <typename Family, typename Form>
bool ntripSettingsCore_t<Family, Form>::textToSend(const char* what, QLineEdit* edit, int maxLength,
                                                   errorText_t& errors, std::string& out) const
{
    const QString error =
        vorn_common_qt::commandTextError(QWidget::tr(what), edit->text(), 0, maxLength, tables::commandFrameBytes);
    if (!error.isEmpty()) {
        errors << error << Qt::endl;
        return false;
    }
    out = edit->text().toStdString();
    return true;
}

// One whole record, sent only when every field passes. A combo without a
// current item (a value it has no item for, such as a server auto-connect)
// keeps the receiver's value rather than sending an index of -1.
template <typename Family, typename Form>
void ntripSettingsCore_t<Family, Form>::submit()
{
    auto& f = form;
    if (!f.settingsGroup->isEnabled())
        return;
    errorText_t errors;
    typename Family::ntripConfig_t c = proxy->ntripConfig();
    bool ok = textToSend(tables::ntripHostWhat, f.hostLineEdit, tables::ntripHostMaxLength, errors, c.host);
    std::uint16_t port = 0;
    if (portEdit->getPort(port)) {
        c.port = port;
    } else {
        errors << QWidget::tr(tables::ntripPortError) << Qt::endl;
        ok = false;
    }
    ok = textToSend(tables::ntripUsernameWhat, f.usernameLineEdit, tables::ntripTextMaxLength, errors, c.username) &&
         ok;
    ok = textToSend(tables::ntripPasswordWhat, f.passwordLineEdit, tables::ntripTextMaxLength, errors, c.password) &&
         ok;
    c.requireGga = f.ggaRequiredCombo->currentIndex() > 0;
    if (f.autoConnectCombo->currentIndex() >= 0)
        c.autoConnect = decltype(c.autoConnect)(f.autoConnectCombo->currentIndex());
    c.device = Family::deviceEthernet;
    if (f.authCombo->currentIndex() >= 0)
        c.authentication = decltype(c.authentication)(f.authCombo->currentIndex());
    if (!ok) {
        errors.report(page);
        return;
    }
    proxy->setNtripConfig(c);
}

template <typename Family, typename Form>
void ntripSettingsCore_t<Family, Form>::updateState()
{
    if (!proxy->ntripStateValid())
        return;
    auto& f = form;
    const auto& s = proxy->ntripState();
    const QString text = QString::fromStdString(s.message);
    if (s.mode == Family::modeClient) {
        f.clientStatusLabel->setText(text);
        f.mountPointClientStatusLabel->setText(text);
    } else if (s.mode == Family::modeGeneral) {
        f.lastMessageLabel->setText(text);
        f.lastMessageTimeLabel->setText(s.time > 0 ? ntripTimeText(s.time) : QString());
    }
}

template <typename Family, typename Form>
void ntripSettingsCore_t<Family, Form>::clearMountPoints()
{
    form.mountPointList->clear();
    shownMountPoints.clear();
    form.mountPointCountLabel->setText(QString::number(proxy->ntripStreams().size()));
}

// One stream of the table as it arrives: the count follows the proxy's
// list (duplicates count), a name is listed once, in first-arrival order.
template <typename Family, typename Form>
void ntripSettingsCore_t<Family, Form>::addMountPoint(const stream_t& stream)
{
    form.mountPointCountLabel->setText(QString::number(proxy->ntripStreams().size()));
    const QString name = QString::fromStdString(stream.mountPoint);
    if (shownMountPoints.contains(name))
        return;
    shownMountPoints.insert(name);
    form.mountPointList->addItem(name);
}

// The whole list brought in step with the proxy's: names added in stream
// order, names no stream has any more removed.
template <typename Family, typename Form>
void ntripSettingsCore_t<Family, Form>::updateMountPoints()
{
    for (const stream_t& s : proxy->ntripStreams())
        addMountPoint(s);
    form.mountPointCountLabel->setText(QString::number(proxy->ntripStreams().size()));
    QListWidget* list = form.mountPointList;
    for (int i = 0; i < list->count();) {
        const QString name = list->item(i)->text();
        if (proxy->ntripStream(name.toStdString())) {
            ++i;
            continue;
        }
        shownMountPoints.remove(name);
        delete list->takeItem(i);
    }
}

template <typename Family, typename Form>
QListWidgetItem* ntripSettingsCore_t<Family, Form>::selectedMountPoint() const
{
    const QList<QListWidgetItem*> selected = form.mountPointList->selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

template <typename Family, typename Form>
void ntripSettingsCore_t<Family, Form>::addMountPointDetail(const QString& name, const QString& value)
{
    QTextEdit* edit = form.mountPointDetailsTextEdit;
    edit->setFontWeight(QFont::Bold);
    edit->insertPlainText(name);
    edit->insertPlainText(QStringLiteral(": "));
    edit->setFontWeight(QFont::Normal);
    edit->insertPlainText(value);
    edit->insertPlainText(QStringLiteral("\n"));
}

template <typename Family, typename Form>
void ntripSettingsCore_t<Family, Form>::showMountPointDetails()
{
    auto& f = form;
    QListWidgetItem* item = selectedMountPoint();
    f.detailsSelectMountPointButton->setEnabled(item && proxy->ntripConfigValid());
    f.mountPointDetailsTextEdit->clear();
    const stream_t* s = item ? proxy->ntripStream(item->text().toStdString()) : nullptr;
    if (!s)
        return;
    using namespace vorn_common_qt;
    const auto text = [](const std::string& v) { return QString::fromStdString(v); };
    const auto yesNo = [](bool v) { return v ? YesString : NoString; };
    const std::pair<const char*, QString> fields[] = {
        {"Identifier", text(s->identifier)},
        {"Format", text(s->format)},
        {"Format Detail", text(s->formatDetails)},
        {"Carrier", ntripCarrierDesc(s->carrier)},
        {"Nav System", text(s->navSystem)},
        {"Network", text(s->network)},
        {"Country", text(s->country)},
        {"Latitude", QString::number(double(s->latitude), 'f', 2)},
        {"Longitude", QString::number(double(s->longitude), 'f', 2)},
        {"GGA Required", yesNo(s->nmea)},
        {"Solution", ntripSolutionDesc(s->solution)},
        {"Generator", text(s->generator)},
        {"Compression/Encryption", text(s->compression)},
        {"Authentication", ntripAuthDesc(s->authentication)},
        {"Fee Charged", yesNo(s->fee)},
        {"Bitrate", QString::number(s->bitrate)},
        {"Misc Info", text(s->misc)},
    };
    addMountPointDetail(QWidget::tr("Mount Point"), text(s->mountPoint));
    for (unsigned bit = 0; bit < std::size(fields); ++bit)
        if (s->validMask & (1u << bit))
            addMountPointDetail(QWidget::tr(fields[bit].first), fields[bit].second);
}

// The caster's mount point goes into the receiver's NTRIP command, so it
// passes the command-text check before it is sent.
template <typename Family, typename Form>
void ntripSettingsCore_t<Family, Form>::selectMountPoint()
{
    QListWidgetItem* item = selectedMountPoint();
    const stream_t* s = item ? proxy->ntripStream(item->text().toStdString()) : nullptr;
    if (!s || !proxy->ntripConfigValid())
        return;
    const QString error = vorn_common_qt::commandTextError(
        QWidget::tr(tables::ntripMountPointWhat), QString::fromStdString(s->mountPoint), 1,
        tables::ntripMountPointMaxLength, tables::commandFrameBytes);
    if (!error.isEmpty()) {
        errorText_t errors;
        errors << error << Qt::endl;
        errors.report(page);
        return;
    }
    typename Family::ntripConfig_t c = proxy->ntripConfig();
    c.mountPoint = s->mountPoint;
    if (s->validMask & (1u << 9))
        c.requireGga = s->nmea;
    proxy->setNtripConfig(c);
    showSettingsPage();
}

} // namespace vorn_common_qt_gui

#endif
