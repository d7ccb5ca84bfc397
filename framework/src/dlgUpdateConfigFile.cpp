/*
 * Lets the user replace a kept configuration file with another one and have it loaded, through two
 * dialogs on a shared base. The base builds the widgets and runs the flow: updateConfig checks the
 * path, lets acceptSource try the contents, copies the file over the destination and calls
 * loadConfig. Each subclass supplies acceptSource, loadConfig and updateCurrentConfig for its kind
 * of file. The WQL dialog learns the outcome later from controller signals, while the satellite
 * dialog loads into the shared corrSatSet_t at once and then tells the controller. The
 * controller's initialized signal also runs loadConfig, which reads the kept file again.
 */
#include "tarsel/dlgUpdateConfigFile.h"

#include "tarsel/context.h"
#include "tarsel/controllerContext.h"
#include "tarsel/dragNDropLineEdit.h"
#include "tarsel/frameworkHelpers.h"

#include "vorn-common-qt/corrSatSet.h"
#include "vorn-common-qt/remoteController.h"
#include "vorn-common-qt/strings.h"
#include "vorn-wire/satdefs.h"
#include "vorn-wire/wql_ip_config.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace tarsel {

using namespace vorn_common_qt;

namespace {
const QString statusNotFound = QStringLiteral("Failed to find specified file");
const QString statusNoPaths = QStringLiteral("Failed to initialize paths");
const QString statusCopyFailed = QStringLiteral("Failed to rename temporary file");
const QString statusLoadFailed = QStringLiteral("Failed to load configuration");
const QString statusLoaded = QStringLiteral("Configuration loaded");
// Satellite-definition files are a few kilobytes; the satellite set refuses
// anything above this.
const qint64 maxSatdefsSize = 1024 * 1024;

// The parent owns the label. The dashes stand until the first updateCurrentConfig.
QLabel *boldLabel(const QString &objectName, QWidget *parent)
{
    auto *label = new QLabel(QStringLiteral("--"), parent);
    label->setObjectName(objectName);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}
} // namespace

struct updateConfigFileDialog_t::private_t
{
    QLabel *currentIdLabel = nullptr;
    QLabel *countLabel = nullptr;
    dragNDropLineEdit_t *filePathLineEdit = nullptr;
    QLabel *statusLabel = nullptr;
    // Full path of the kept file. Empty means it could not be built, which updateConfig and
    // loadConfig report as statusNoPaths.
    QString destination;
    QPushButton *updateButton = nullptr;
    // Copied from the texts because selectConfig needs it long after the constructor's argument is
    // gone.
    QString filter;
};

// The texts are read during construction only, so a subclass can pass a temporary.
updateConfigFileDialog_t::updateConfigFileDialog_t(context_t *context, QWidget *parent, const texts_t &texts)
    : mainWindowDialog_t(context, parent), d(new private_t)
{
    d->filter = texts.filter;
    setObjectName(texts.objectName);
    setWindowTitle(texts.title);
    auto *top = new QVBoxLayout(this);
    top->setObjectName(QStringLiteral("verticalLayout"));

    auto *current = new QGroupBox(texts.currentTitle, this);
    current->setObjectName(QStringLiteral("currentGroup"));
    auto *grid = new QGridLayout(current);
    grid->setObjectName(QStringLiteral("gridLayout"));
    auto *label = new QLabel(QStringLiteral("Configuration ID:"), current);
    label->setObjectName(QStringLiteral("label"));
    grid->addWidget(label, 0, 0);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    d->currentIdLabel = boldLabel(QStringLiteral("currentIdLabel"), current);
    grid->addWidget(d->currentIdLabel, 0, 2);
    auto *label2 = new QLabel(texts.countText, current);
    label2->setObjectName(QStringLiteral("label_2"));
    grid->addWidget(label2, 1, 0);
    // The object name comes from the subclass, so this one label is currentServersLabel in one
    // dialog and currentSatsLabel in the other.
    d->countLabel = boldLabel(texts.countObjectName, current);
    grid->addWidget(d->countLabel, 1, 2);
    top->addWidget(current);

    auto *load = new QGroupBox(texts.loadTitle, this);
    load->setObjectName(QStringLiteral("groupBox_2"));
    auto *row = new QHBoxLayout(load);
    d->filePathLineEdit = new dragNDropLineEdit_t(load);
    d->filePathLineEdit->setObjectName(QStringLiteral("filePathLineEdit"));
    auto *browseButton = new QPushButton(QStringLiteral("Browse"), load);
    browseButton->setObjectName(QStringLiteral("browseButton"));
    row->addWidget(d->filePathLineEdit);
    row->addWidget(browseButton);
    top->addWidget(load);

    d->statusLabel = new QLabel(this);
    d->statusLabel->setObjectName(QStringLiteral("statusLabel"));
    top->addWidget(d->statusLabel);
    top->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto *buttons = new QGroupBox(this);
    buttons->setObjectName(QStringLiteral("groupBox_4"));
    auto *buttonLayout = new QHBoxLayout(buttons);
    auto *box = new QDialogButtonBox(QDialogButtonBox::Close, buttons);
    box->setObjectName(QStringLiteral("buttonBox"));
    buttonLayout->addWidget(box);
    top->addWidget(buttons);
    d->updateButton = new QPushButton(QStringLiteral("Update"), box);
    // With ActionRole the box sends neither accepted nor rejected for this button, so its clicked
    // signal is connected below. Close is what reaches rejected and hides the dialog.
    box->addButton(d->updateButton, QDialogButtonBox::ActionRole);
    setTabOrder(box, d->filePathLineEdit);
    setTabOrder(d->filePathLineEdit, browseButton);

    connect(d->updateButton, &QPushButton::clicked, this, &updateConfigFileDialog_t::updateConfig);
    connect(box, &QDialogButtonBox::rejected, this, &QWidget::hide);
    connect(browseButton, &QPushButton::clicked, this, &updateConfigFileDialog_t::selectConfig);
    // The call is virtual, so the signal reaches the subclass's loadConfig although it is
    // connected here.
    connect(controller(), &remoteController_t::initialized, this, &updateConfigFileDialog_t::loadConfig);
    connect(d->filePathLineEdit, &QLineEdit::textChanged, this, &updateConfigFileDialog_t::checkUpdateAvailable);

    // The two parts are joined with no separator, so appDataDir has to end with one. Passing both
    // to a single arg call keeps a "%1" inside the directory name from being replaced.
    if (!context->appDataDir().isEmpty() && !texts.fileName.isEmpty())
        d->destination = QStringLiteral("%1%2").arg(context->appDataDir(), texts.fileName);
    // The subclass shows the current values once its own part is built.
}

updateConfigFileDialog_t::~updateConfigFileDialog_t() { delete d; }

QString updateConfigFileDialog_t::destinationPath() const { return d->destination; }
QString updateConfigFileDialog_t::statusText() const { return d->statusLabel->text(); }
QLabel *updateConfigFileDialog_t::currentIdLabel() const { return d->currentIdLabel; }
QLabel *updateConfigFileDialog_t::countLabel() const { return d->countLabel; }
dragNDropLineEdit_t *updateConfigFileDialog_t::filePathLineEdit() const { return d->filePathLineEdit; }
QPushButton *updateConfigFileDialog_t::updateButton() const { return d->updateButton; }
void updateConfigFileDialog_t::setStatus(const QString &text) { d->statusLabel->setText(text); }

// Looked up on each call instead of being stored; the context and its controller context must
// exist.
remoteController_t *updateConfigFileDialog_t::controller() const
{
    return context()->controllerContext()->controller();
}

// The status is cleared first because updateCurrentConfig may set a new one, as the WQL dialog
// does.
void updateConfigFileDialog_t::updateUi()
{
    setStatus(QString());
    updateCurrentConfig();
}

// Runs on each text change, whether typed or set by selectConfig. It tests existence alone; the
// contents are judged later by acceptSource.
void updateConfigFileDialog_t::checkUpdateAvailable()
{
    const QString path = d->filePathLineEdit->text();
    d->updateButton->setEnabled(!path.isEmpty() && QFileInfo::exists(path));
}

void updateConfigFileDialog_t::selectConfig()
{
    setStatus(QString());
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Open File"), QDir::currentPath(), d->filter);
    // The path is empty when the user cancels, and the path already entered then stays.
    if (path.isEmpty())
        return;
    // Makes the next file dialog open in the same folder. This changes the working directory of
    // the whole process, so relative paths elsewhere are affected too.
    QDir::setCurrent(QFileInfo(path).absolutePath());
    // Sends textChanged, which makes checkUpdateAvailable enable the Update button.
    d->filePathLineEdit->setText(path);
}

void updateConfigFileDialog_t::updateConfig()
{
    setStatus(QString());
    const QString source = d->filePathLineEdit->text();
    // Tested again although the button is disabled for a missing file, because the file may have
    // gone since the text last changed.
    if (source.isEmpty() || !QFileInfo::exists(source)) {
        setStatus(statusNotFound);
        return;
    }
    if (d->destination.isEmpty()) {
        setStatus(statusNoPaths);
        return;
    }
    // The kept file is replaced only by a file that will be taken, and only
    // through a copy beside it renamed over it: a refused or failed copy
    // leaves it whole. The kept file itself as the source is a reload.
    if (QFileInfo(source).isFile() && !acceptSource(source))
        return;
    if (!replaceFileWithCopy(source, d->destination)) {
        setStatus(statusCopyFailed);
        return;
    }
    // Success is not reported here, since loadConfig and the signals it leads to set the final
    // status.
    loadConfig();
}

// ---- correction-service IP servers ----

namespace {
updateConfigFileDialog_t::texts_t wqlTexts()
{
    // The values are matched to the members of texts_t by position, so their order must follow
    // that struct. In the filter text, ";;" separates the choices of the file dialog.
    return {QStringLiteral("dlgUpdateWqlOtiFile"),
            QStringLiteral("Update WQL OTI Config File"),
            QStringLiteral("Current WQL OTI Configuration"),
            QStringLiteral("Number of Servers:"),
            QStringLiteral("currentServersLabel"),
            QStringLiteral("Load WQL OTI Configuration"),
            QStringLiteral("WQL OTI CFG (*.%1);;All Files (*)").arg(WqlIpConfigFileSuffix),
            QStringLiteral("WQL_OTI")};
}
} // namespace

dlgUpdateWqlOtiFile_t::dlgUpdateWqlOtiFile_t(context_t *context, QWidget *parent)
    : updateConfigFileDialog_t(context, parent, wqlTexts())
{
    connect(controller(), &remoteController_t::wqlIpConfigUpdated, this, &dlgUpdateWqlOtiFile_t::updateCurrentConfig);
    // The server keeps the configuration it had when it refuses a file.
    connect(controller(), &remoteController_t::wqlIpConfigError, this, [this] { setStatus(statusLoadFailed); });
    // Called here and not in the base constructor, where a virtual call would not yet reach this
    // class's updateCurrentConfig.
    updateUi();
    checkUpdateAvailable();
}

bool dlgUpdateWqlOtiFile_t::acceptSource(const QString &path)
{
    // Checked with the device server's own reader before the kept copy is
    // touched, so a file it would refuse never replaces one it took.
    QFile file(path);
    vorn_wire::wql_ip_config_t config;
    // The size is tested before readAll, so an oversized file is never read into memory. A file of
    // exactly the maximum size still goes to the parser.
    if (!file.open(QIODevice::ReadOnly) || file.size() > qint64(vorn_wire::max_wql_ip_config_size)
        || !vorn_wire::parse_wql_ip_config(file.readAll().toStdString(), config)) {
        setStatus(statusLoadFailed);
        return false;
    }
    return true;
}

// Starts the read and sets no result itself: wqlIpConfigUpdated leads to updateCurrentConfig, and
// wqlIpConfigError shows the failure.
void dlgUpdateWqlOtiFile_t::loadConfig()
{
    if (destinationPath().isEmpty()) {
        setStatus(statusNoPaths);
        return;
    }
    // Nothing kept yet (a first start): nothing to read, and no failure.
    if (!QFileInfo(destinationPath()).isFile())
        return;
    // Forgotten first, so that the server's report of this read counts as
    // new even when it names the same file.
    m_loadedPath.clear();
    controller()->readWqlIpConfig(destinationPath());
}

void dlgUpdateWqlOtiFile_t::updateCurrentConfig()
{
    const std::string &id = controller()->wqlIpId();
    currentIdLabel()->setText(id.empty() ? NoneString : QString::fromStdString(id));
    currentServersLabel()->setText(QString::number(controller()->wqlIpServers().size()));
    // Tells a newly loaded file from a mere refresh. After loadConfig has cleared m_loadedPath, a
    // reported path differs from the empty one, so the status is set and the path remembered; a
    // second signal with the same path leaves the status alone.
    if (controller()->wqlIpPath() != m_loadedPath) {
        m_loadedPath = controller()->wqlIpPath();
        setStatus(statusLoaded);
    }
}

// ---- correction and SBAS satellite definitions ----

namespace {
updateConfigFileDialog_t::texts_t satdefsTexts()
{
    return {QStringLiteral("dlgUpdateSatdefsFile"),
            QStringLiteral("Update Corrections Satellite Configuration File"),
            QStringLiteral("Current Corrections Satellite Configuration"),
            QStringLiteral("Number of Satellites:"),
            QStringLiteral("currentSatsLabel"),
            QStringLiteral("Load Corrections Satellite Configuration"),
            QStringLiteral("All Files (*)"),
            SatdefsNamePrefix};
}
} // namespace

dlgUpdateSatdefsFile_t::dlgUpdateSatdefsFile_t(context_t *context, QWidget *parent)
    : updateConfigFileDialog_t(context, parent, satdefsTexts())
{
    // The set is shared by the whole process, so a load started elsewhere refreshes these labels
    // too.
    connect(&corrSatSet_t::instance(), &corrSatSet_t::corrSatsUpdated, this,
            &dlgUpdateSatdefsFile_t::updateCurrentConfig);
    // Needs the finished subclass, because updateUi calls the virtual updateCurrentConfig.
    updateUi();
    checkUpdateAvailable();
}

bool dlgUpdateSatdefsFile_t::acceptSource(const QString &path)
{
    // Checked with the satellite set's own reader before the kept copy is
    // touched, so a file it refuses never replaces one it took.
    QFile file(path);
    vorn_wire::satdefs_t defs;
    // A file of 1048576 bytes still reaches the parser, while one byte more is refused before
    // anything is read.
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxSatdefsSize
        || !vorn_wire::parse_satdefs(file.readAll().toStdString(), defs)) {
        setStatus(statusLoadFailed);
        return false;
    }
    return true;
}

// Unlike the WQL dialog, this one knows the result as soon as load returns, so it sets the status
// itself.
void dlgUpdateSatdefsFile_t::loadConfig()
{
    if (destinationPath().isEmpty()) {
        setStatus(statusNoPaths);
        return;
    }
    // The local set goes first: if it refuses the file, the controller is not asked to read it.
    if (!corrSatSet_t::instance().load(destinationPath().toStdString())) {
        setStatus(statusLoadFailed);
        return;
    }
    setStatus(statusLoaded);
    controller()->readSatdefs(destinationPath());
}

void dlgUpdateSatdefsFile_t::updateCurrentConfig()
{
    const corrSatSet_t &set = corrSatSet_t::instance();
    currentIdLabel()->setText(set.configId().empty() ? NoneString : QString::fromStdString(set.configId()));
    // Counts both groups together, so 5 WQL and 3 SBAS satellites are shown as 8.
    currentSatsLabel()->setText(QString::number(set.wqlSats().size() + set.sbasSats().size()));
}

} // namespace tarsel
