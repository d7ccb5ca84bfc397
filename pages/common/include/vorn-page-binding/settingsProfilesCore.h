/*
 * Keeps a tree of profile rows in step with the proxy's signals and turns the page's buttons into
 * proxy calls. Rows are matched by name: a report for a known name refreshes its row, a new name
 * adds one. The actions read the tree's current row afresh each time, since a new listing may
 * delete all rows. Deletion passes through a question box whose finished signal triggers it, and a
 * save is followed by a delayed fresh query.
 */
#ifndef VORN_PAGE_BINDING_SETTINGSPROFILESCORE_H
#define VORN_PAGE_BINDING_SETTINGSPROFILESCORE_H

// The receiver's settings profiles: listed with their modification times,
// made active, deleted (after a question), saved under a new name; dumped
// to a file by the driver and loaded back from one, streamed to the port
// under the upload lock one block at a time. Family gives the proxy, the
// dumper, loader and USB list classes, and the texts in its tables; a
// family whose tables say profileFileButtons false has no dump and load
// buttons (nor their dumper and loader) on the page.

#include "vorn-page-binding/proxyLifetime.h"
#include "vorn-page-binding/treeRows.h"

#include "vorn-common-qt/remotePort.h"
#include "vorn-common-qt/strings.h"
#include "vorn-common-qt/usbDrive.h"
#include "vorn-proxy-common/commandText.h"
#include "vorn_common_qt_gui/dialogPage.h"
#include "vorn_common_qt_gui/errorText.h"
#include "vorn_common_qt_gui/usbDriveSelectDialog.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <memory>

namespace vorn_common_qt_gui {

// A profile row: name, active mark, modification time; sorted by the time
// itself on the time column.
struct profileItem_t : QTreeWidgetItem {
    // The name is also kept as the std::string the proxy uses, so that lookups and commands do not
    // depend on the displayed text.
    explicit profileItem_t(const std::string& n) : name(n) { setText(1, QString::fromStdString(n)); }
    void setModified(std::uint32_t t)
    {
        // The number is kept beside its text because operator< sorts by it.
        modified = t;
        setText(2, vorn_common_qt::utcTimeText(qint64(t)));
    }
    void setActive(bool a)
    {
        active = a;
        setText(0, a ? vorn_common_qt::YesString : QString());
    }
    bool operator<(const QTreeWidgetItem& other) const override
    {
        // A row outside any tree has no sort column and compares as for column 0.
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        // Sorting the text would follow weekday names: 1700000000 reads "Tue Nov 14 ..." and
        // 1700172800, two days later, "Thu Nov 16 ...", which would come first. The cast relies on
        // the tree holding nothing but profileItem_t rows.
        if (column == 2)
            return modified < static_cast<const profileItem_t&>(other).modified;
        return QTreeWidgetItem::operator<(other);
    }
    std::string name;
    bool active = false;
    std::uint32_t modified = 0;
};

template <typename Family, typename Form>
class settingsProfilesCore_t {
public:
    using device_t = typename Family::device_t;
    using tables = typename Family::tables;
    static constexpr int requeryMs = 500;

    settingsProfilesCore_t(QWidget* page, device_t* proxy_);
    ~settingsProfilesCore_t()
    {
        // Neither was given a parent here, so the core deletes both. The page goes first because
        // it was built around the box.
        delete confirmPage;
        delete confirmBox;
    }

    void query()
    {
        proxy->listProfiles();
        proxy->queryActiveProfile();
    }
    void setActive()
    {
        if (auto* row = current())
            proxy->useProfile(row->name);
    }
    void deleteProfile();
    void confirmDeleteProfile()
    {
        if (current())
            confirmPage->show();
    }
    void confirmDeleteProfileResult(int result)
    {
        // Any other result, such as No or a box closed with Escape, leaves the profile in place.
        if (result == QMessageBox::Yes)
            deleteProfile();
    }
    void saveNew();
    void checkSelection()
    {
        profileItem_t* row = current();
        // A profile already active cannot be activated again, but it can still be deleted.
        setActiveButton->setEnabled(row && !row->active);
        deleteButton->setEnabled(row != nullptr);
    }
    void updateActiveProfile();
    void updateProfile(const std::string& name, std::uint32_t modified);

private:
    // The cast holds because updateProfile() adds only profileItem_t rows. With no current item it
    // stays null, which callers must test.
    profileItem_t* current() const { return static_cast<profileItem_t*>(form.profileList->currentItem()); }
    profileItem_t* findItem(const std::string& name) const;

    QWidget* page;
    device_t* proxy;
    Form form;
    QPushButton* setActiveButton;
    QPushButton* deleteButton;
    QMessageBox* confirmBox;
    dialogPage_t* confirmPage;
    QObject context;
};

template <typename Family, typename Form>
settingsProfilesCore_t<Family, Form>::settingsProfilesCore_t(QWidget* page_, device_t* proxy_)
    : page(page_), proxy(proxy_)
{
    auto& f = form;
    f.setupUi(page);
    keepArrivalOrder(f.profileList);
    const auto add = [&](const char* text, const char* name) {
        QPushButton* b = f.buttonBox->addButton(QWidget::tr(text), QDialogButtonBox::ActionRole);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    QPushButton* queryButton = add("Query", "queryButton");
    // This button and the next must be set before the currentItemChanged connection below, because
    // checkSelection() dereferences both.
    setActiveButton = add("Set Active", "setActiveButton");
    deleteButton = add("Delete", "deleteButton");
    // A family without these buttons need not define the dumper and loader types: the discarded
    // branch of an if constexpr in a template is not instantiated.
    if constexpr (tables::profileFileButtons) {
        auto* dumper = new typename Family::profileDumper_t(proxy, page);
        auto* loader = new typename Family::profileLoader_t(proxy, page);
        QPushButton* dumpButton = add("Dump Settings to File", "dumpButton");
        QPushButton* loadButton = add("Load From File", "loadButton");
        QObject::connect(dumpButton, &QPushButton::clicked, dumper, [dumper] { dumper->dumpSettings(); });
        QObject::connect(loadButton, &QPushButton::clicked, loader, [loader] { loader->loadProfile(); });
    }
    QObject::connect(setActiveButton, &QPushButton::clicked, &context, [this] { setActive(); });
    QObject::connect(deleteButton, &QPushButton::clicked, &context, [this] { confirmDeleteProfile(); });
    QObject::connect(f.saveNewButton, &QPushButton::clicked, &context, [this] { saveNew(); });
    QObject::connect(queryButton, &QPushButton::clicked, &context, [this] { query(); });
    QObject::connect(f.profileList, &QTreeWidget::currentItemChanged, &context, [this] { checkSelection(); });
    QObject::connect(f.profileList, &QTreeWidget::itemDoubleClicked, &context, [this] { setActive(); });
    QObject::connect(proxy, &device_t::activeProfileUpdated, &context, [this] { updateActiveProfile(); });
    // Clearing deletes the row objects, so no row pointer may be kept from one signal to the next.
    QObject::connect(proxy, &device_t::profilesCleared, f.profileList, &QTreeWidget::clear);
    QObject::connect(proxy, &device_t::profileUpdated, &context,
                     [this](const std::string& n, std::uint32_t t) { updateProfile(n, t); });
    confirmBox = new QMessageBox(QMessageBox::Question, QWidget::tr(tables::profileDeleteTitle),
                                 QWidget::tr("Are you sure you want to delete the selected profile?"),
                                 QMessageBox::Yes | QMessageBox::No);
    confirmBox->setObjectName(QStringLiteral("confirmDeleteBox"));
    // The box does not block the page while it is open, so the answer arrives through finished and
    // not as a return value.
    confirmBox->setModal(false);
    confirmPage = new dialogPage_t(confirmBox);
    // the box has no parent: it ends its work with the proxy on its own
    closeWithProxy(confirmBox, proxy);
    QObject::connect(confirmBox, &QMessageBox::finished, &context,
                     [this](int r) { confirmDeleteProfileResult(r); });
    checkSelection();
}

template <typename Family, typename Form>
void settingsProfilesCore_t<Family, Form>::deleteProfile()
{
    profileItem_t* row = current();
    if (!row)
        return;
    // The name must be passed on before the row that holds it is deleted. Deleting a
    // QTreeWidgetItem also takes it out of its tree, which may leave another row current or none,
    // hence the new check.
    proxy->deleteProfile(row->name);
    delete row;
    checkSelection();
}

// The name travels inside a receiver command: text the receiver's command
// builders would refuse gets an error line and nothing is sent.
template <typename Family, typename Form>
void settingsProfilesCore_t<Family, Form>::saveNew()
{
    const QString name = form.profileNameLineEdit->text();
    errorText_t errors;
    const QString error =
        vorn_common_qt::commandTextError(QWidget::tr("Profile name"), name, 0, tables::profileNameMaxLength,
                                         tables::commandFrameBytes);
    if (!error.isEmpty())
        errors << error << Qt::endl;
    // A true result means an error line was reported, and the save stops before anything reaches
    // the proxy.
    if (errors.report(page))
        return;
    proxy->saveAsProfile(name.toStdString());
    // the proxy may go before the question does (its device disconnected)
    QTimer::singleShot(requeryMs, &context, [this, alive = QPointer<QObject>(proxy)] {
        if (alive)
            query();
    });
}

template <typename Family, typename Form>
profileItem_t* settingsProfilesCore_t<Family, Form>::findItem(const std::string& name) const
{
    // The comparison is exact, so names that differ only in case get separate rows.
    return findTopLevelItem<profileItem_t>(form.profileList, [&](const profileItem_t& r) { return r.name == name; });
}

template <typename Family, typename Form>
void settingsProfilesCore_t<Family, Form>::updateActiveProfile()
{
    const std::string active = proxy->activeProfileValid() ? proxy->activeProfile() : std::string();
    for (int i = 0; i < form.profileList->topLevelItemCount(); ++i) {
        auto* row = static_cast<profileItem_t*>(form.profileList->topLevelItem(i));
        // Only rows whose mark changes are touched. When the active profile moves from "A" to "B",
        // B is marked, A is cleared and the rest stay as they are.
        if (row->name == active && !row->active)
            row->setActive(true);
        else if (row->name != active && row->active)
            row->setActive(false);
    }
    // The selected row may have gained or lost its mark, which decides whether Set Active is
    // enabled.
    checkSelection();
}

template <typename Family, typename Form>
void settingsProfilesCore_t<Family, Form>::updateProfile(const std::string& name, std::uint32_t modified)
{
    if (profileItem_t* row = findItem(name)) {
        // A new time does not affect which profile is active, so the marks need no second pass.
        row->setModified(modified);
        return;
    }
    auto* row = new profileItem_t(name);
    row->setModified(modified);
    form.profileList->addTopLevelItem(row);
    // The active profile may have been reported before its row existed, so a new row has to be
    // checked against it.
    updateActiveProfile();
}

} // namespace vorn_common_qt_gui

#endif
