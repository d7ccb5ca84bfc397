#include "tarsel/mainDialogs.h"

#include "tarsel/context.h"
#include "tarsel/controllerContext.h"
#include "tarsel/device.h"
#include "tarsel/deviceStore.h"
#include "tarsel/frameworkHelpers.h"

#include "vorn_common_qt_gui/helpLink.h"

#include "vorn-common-qt/deviceInfo.h"
#include "vorn-common-qt/remoteController.h"
#include "vorn-common-qt/remoteDevice.h"
#include "vorn_common_qt_gui/alarmsWidget.h"
#include "vorn_common_qt_gui/guiSettings.h"
#include "zqconfig/config.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QFormLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace tarsel {

using namespace vorn_common_qt;
using vorn_common_qt_gui::alarmsWidget_t;
using vorn_common_qt_gui::guiSettings_t;

// ---- alarms ----

dlgAlarms_t::dlgAlarms_t(context_t *context, QWidget *parent)
    : mainWindowDialog_t(context, parent), m_widget(new alarmsWidget_t(context->controllerContext()->controller(), nullptr))
{
    setObjectName(QStringLiteral("dlgAlarms"));
    setWindowTitle(QStringLiteral("Alarms"));
    // the main window's tool window: a window of its own that the window
    // manager keeps above the main window (and only above it); coming up
    // for an alarm it takes no focus from the user's menus and pages
    // (opened from the menu, the page activates it)
    setWindowFlags(Qt::Tool);
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->addWidget(m_widget);
    connect(m_widget, &alarmsWidget_t::alarmStateChanged, this, &dlgAlarms_t::updateAlarmStateChanged);
    connect(m_widget, &alarmsWidget_t::newAlarm, this, &dlgAlarms_t::newAlarm);
    connect(guiSettings_t::get(), &guiSettings_t::generalAlertSoundSettingsChanged, this,
            &dlgAlarms_t::handleNewGeneralAlertSoundSettings);
    m_timer.setInterval(repeatInterval);
    connect(&m_timer, &QTimer::timeout, this, &dlgAlarms_t::playAlarmSound);
    handleNewGeneralAlertSoundSettings();
    qApp->installEventFilter(this);
}

bool dlgAlarms_t::eventFilter(QObject *watched, QEvent *event)
{
    // a box that waits for the user, shown while this window is up, is
    // brought over it once it is on the screen
    if (event->type() == QEvent::Show && watched != this && watched->isWidgetType()
        && static_cast<QWidget *>(watched)->isWindow() && isVisible())
        QTimer::singleShot(0, this, &dlgAlarms_t::keepBelowModalBox);
    return false;
}

// Coming up for an alarm, this window lands on top of the main window's
// windows: a modal box open at the time goes back over it, so the box the
// user has to answer is never hidden.
void dlgAlarms_t::keepBelowModalBox()
{
    if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != this && modal->isVisible())
        modal->raise();
}

void dlgAlarms_t::playAlarmSound() { emit alarmSoundPlayed(m_sound.playSound()); }

void dlgAlarms_t::handleNewGeneralAlertSoundSettings()
{
    m_sound = guiSettings_t::get()->generalAlertSoundSettings();
    // preferences without a file of their own sound the tone that ships
    // with the application
    if (m_sound.soundFile().isEmpty())
        m_sound.setSoundFile(context()->soundFilePath(QStringLiteral("general_alarm.wav")));
}

void dlgAlarms_t::updateAlarmStateChanged(bool on)
{
    if (on == m_state)
        return;
    m_state = on;
    emit alarmStateChanged(on);
    if (context()->appType() == appTypeFelvane)
        return;
    if (on) {
        playAlarmSound();
        m_timer.start();
    } else {
        m_timer.stop();
    }
}

void dlgAlarms_t::showEvent(QShowEvent *)
{
    // where it opens is the program's window placement's: over the main
    // window, on its screen
    QTimer::singleShot(0, this, &dlgAlarms_t::keepBelowModalBox);
}

// ---- busy ----

dlgBusy_t::dlgBusy_t(QWidget *reference) : QDialog(nullptr), m_label(new QLabel(this)), m_reference(reference)
{
    setObjectName(QStringLiteral("dlgBusy"));
    setWindowTitle(QStringLiteral("Busy"));
    setModal(true);
    resize(420, 75);
    setMinimumSize(420, 75);
    setBaseSize(420, 75);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    m_label->setObjectName(QStringLiteral("informativeLabel"));
    QFont font = m_label->font();
    font.setPointSize(12);
    font.setBold(true);
    m_label->setFont(font);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setWordWrap(true);
    m_label->setText(QStringLiteral("Please wait: The application is configuring......"));
    layout->addWidget(m_label);
    if (!reference) {
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            const QRect avail = screen->availableGeometry();
            move((avail.width() - width()) / 2, (avail.height() - height()) / 2);
        }
    }
    // a title bar without close, minimise or maximise buttons
    setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
}

QString dlgBusy_t::text() const { return m_label->text(); }

void dlgBusy_t::keyPressEvent(QKeyEvent *event)
{
    // no key (Escape least of all) reaches the dialog's own handling
    event->ignore();
}

void dlgBusy_t::showWithText(const QString &text)
{
    m_label->setText(text);
    if (m_reference) {
        const QRect ref = m_reference->geometry();
        move(ref.left() + (ref.width() - width()) / 2, ref.top() + (ref.height() - height()) / 2);
    }
    show();
    raise();
    // drawn with its text before the caller goes on with its work: the
    // window system shows the box a moment after it is asked to, and what
    // is drawn before then is lost
    QElapsedTimer waited;
    waited.start();
    while (!(windowHandle() && windowHandle()->isExposed()) && waited.elapsed() < exposeWaitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    repaint();
    processUi(0);
}

// ---- about ----

namespace {

// A picture scaled into a label of at most `size`, centred between two
// springs.
QHBoxLayout *centredPicture(QWidget *owner, const char *layoutName, const char *labelName, const QString &file, QSize size)
{
    auto *row = new QHBoxLayout;
    row->setObjectName(QString::fromLatin1(layoutName));
    auto *label = new QLabel(owner);
    label->setObjectName(QString::fromLatin1(labelName));
    label->setMaximumSize(size);
    label->setAlignment(Qt::AlignCenter);
    label->setPixmap(QPixmap(file));
    label->setScaledContents(true);
    row->addStretch(1);
    row->addWidget(label);
    row->addStretch(1);
    return row;
}

} // namespace

dlgAbout_t::dlgAbout_t(context_t *context, QWidget *parent) : mainWindowDialog_t(context, parent)
{
    setObjectName(QStringLiteral("dlgAbout"));
    setWindowTitle(QStringLiteral("About"));
    setFixedSize(418, 532);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->addLayout(centredPicture(this, "horizontalLayout_2", "officeLabel", QStringLiteral(":/Vorn.png"), QSize(205, 78)));
    auto *app = new QLabel(QStringLiteral("<p style=\"font-size:40pt; font-weight:600\">%1</p>").arg(context->appName()), this);
    app->setObjectName(QStringLiteral("appLabel"));
    app->setAlignment(Qt::AlignCenter);
    layout->addStretch(1);
    layout->addWidget(app);
    layout->addStretch(1);
    auto *grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout"));
    const QString value = QStringLiteral("<span style=\"font-size:9pt; font-weight:400\">%1</span>");
    const struct {
        const char *leftName, *left, *rightName;
        QString right;
    } rows[] = {
        {"label_9", "Email:", "label_7", QStringLiteral("<a href=\"mailto:support@vorn-systems.example\">support@vorn-systems.example</a>")},
        {"label_10", "Web:", "label_8",
         QStringLiteral("<a href=\"https://www.vorn-systems.example/support\">Find Local Customer Support</a>")},
        {"label_11", "SW Version:", "versionLabel", value.arg(context->version())},
        {"geodeticsVersionInfoLabel", "Geodetics Version:", "geodeticsVersionLabel", value.arg(context->geodeticsVersion())},
        {"label_12", "Build Date:", "dateLabel", value.arg(QStringLiteral(TARSEL_BUILD_DATE))},
    };
    int row = 0;
    for (const auto &r : rows) {
        auto *left = new QLabel(QStringLiteral("<b style=\"font-size:9pt\">%1</b>").arg(QString::fromLatin1(r.left)), this);
        left->setObjectName(QString::fromLatin1(r.leftName));
        auto *right = new QLabel(r.right, this);
        right->setObjectName(QString::fromLatin1(r.rightName));
        right->setOpenExternalLinks(true);
        right->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        grid->addWidget(left, row, 0);
        grid->addWidget(right, row, 1);
        ++row;
    }
    auto *notice = new QLabel(QStringLiteral("<p>Monitoring and configuration of GNSS receivers. See the "
                                             "<a href=\"https://www.vorn-systems.example/legal\">licence terms</a>.</p>"),
                              this);
    // only the application with geodetics data of its own names its version
    if (context->appType() != vorn_common_qt::appTypeBrenvale) {
        findChild<QLabel *>(QStringLiteral("geodeticsVersionInfoLabel"))->hide();
        findChild<QLabel *>(QStringLiteral("geodeticsVersionLabel"))->hide();
    }
    notice->setObjectName(QStringLiteral("label_16"));
    notice->setWordWrap(true);
    notice->setOpenExternalLinks(true);
    notice->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    grid->addWidget(notice, row + 1, 0, 1, 2);
    layout->addLayout(grid);
    layout->addLayout(centredPicture(this, "horizontalLayout", "label_17", QStringLiteral(":/vornLogo.png"), QSize(242, 100)));
}

// ---- help ----

namespace {
QToolButton *arrowButton(QWidget *parent, const char *name, const QString &text, Qt::ArrowType arrow)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(text);
    button->setArrowType(arrow);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setEnabled(false);
    return button;
}
} // namespace

dlgHelp_t::dlgHelp_t(context_t *context, QWidget *parent)
    : tarselDialog_t(parent), m_helpDir(context ? context->resourceDir() + QStringLiteral("help/") : QString()),
      m_browser(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("dlgHelp"));
    setWindowTitle(QStringLiteral("%1 Help").arg(context ? context->appName() : QString()));
    resize(625, 529);
    setBaseSize(625, 529);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    m_browser->setObjectName(QStringLiteral("textBrowser"));
    m_browser->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                       | Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    m_browser->setOpenExternalLinks(true);
    layout->addWidget(m_browser);
    // Back and Forward page through the history; Contents goes home.
    auto *nav = new QGroupBox(this);
    nav->setObjectName(QStringLiteral("navGroup"));
    auto *buttons = new QHBoxLayout(nav);
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    m_back = arrowButton(nav, "backButton", QStringLiteral("Back"), Qt::LeftArrow);
    m_forward = arrowButton(nav, "forwardButton", QStringLiteral("Forward"), Qt::RightArrow);
    m_contents = new QPushButton(QStringLiteral("Contents"), nav);
    m_contents->setObjectName(QStringLiteral("contentsButton"));
    for (QWidget *button : {static_cast<QWidget *>(m_back), static_cast<QWidget *>(m_forward), static_cast<QWidget *>(m_contents)})
        buttons->addWidget(button);
    buttons->addStretch(1);
    layout->addWidget(nav);
    connect(m_contents, &QPushButton::clicked, this, &dlgHelp_t::showContents);
    connect(m_back, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QToolButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QWidget::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QWidget::setEnabled);
    auto *reload = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(reload, &QShortcut::activated, m_browser, &QTextBrowser::reload);
}

void dlgHelp_t::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::BackButton)
        m_browser->backward();
    else if (event->button() == Qt::ForwardButton)
        m_browser->forward();
}

void dlgHelp_t::showHelp(const QString &page) { showUrl(QUrl::fromLocalFile(m_helpDir + page)); }

void dlgHelp_t::showContents() { showHelp(QStringLiteral("Overview.htm")); }

void dlgHelp_t::showUrl(const QUrl &url)
{
    const QString file = url.toLocalFile();
    if (!QFileInfo::exists(file)) {
        warningBox(this, QStringLiteral("Invalid Page"),
                   QStringLiteral("There was an error loading the help page\n%1\nPlease try another page.").arg(file));
        return;
    }
    m_browser->setSource(url);
    show();
    raise();
}

namespace {
helpManager_t *helpInstance = nullptr;
const QString contentsPage = QStringLiteral("Overview.htm");
} // namespace

helpManager_t *helpManager_t::instance()
{
    if (!helpInstance)
        helpInstance = new helpManager_t;
    return helpInstance;
}

void helpManager_t::deleteInstance()
{
    vorn_common_qt_gui::setHelpPageOpener({});
    if (helpInstance)
        delete helpInstance->m_dialog;
    delete helpInstance;
    helpInstance = nullptr;
}

void helpManager_t::setContext(context_t *context)
{
    m_context = context;
    delete m_dialog;
    m_dialog = new dlgHelp_t(context, nullptr);
    if (context && context->controllerContext())
        connect(context->controllerContext(), &controllerContext_t::closeAllSubWindows, m_dialog, &QWidget::close);
    // The page the browser reaches by a link is the one remembered.
    connect(m_dialog->browser(), &QTextBrowser::sourceChanged, this, [this](const QUrl &url) {
        const QString file = url.toLocalFile();
        if (file.startsWith(helpDir()) && pathIsInside(file.mid(helpDir().size()), helpDir()))
            m_page = file.mid(helpDir().size());
    });
    // Pages and dialogs of the receivers open their help pages here.
    vorn_common_qt_gui::setHelpPageOpener([this](const QString &page) { showHelp(page); });
}

QString helpManager_t::helpDir() const { return m_context ? m_context->resourceDir() + QStringLiteral("help/") : QString(); }

QString helpManager_t::resolvePage(const QString &page) const
{
    const QString dir = helpDir();
    // A page can come from an imported settings file: one that leaves the
    // help directory shows the contents instead.
    if (page.isEmpty() || !pathIsInside(page, dir))
        return dir + contentsPage;
    return dir + page;
}

void helpManager_t::showHelp(const QString &page)
{
    if (!m_dialog)
        return;   // before setContext
    const QString file = resolvePage(page);
    m_page = file.mid(helpDir().size());
    m_dialog->showHelp(m_page);
}

// The window opens where the operator left it: the remembered page, else
// the contents.
void helpManager_t::showContents() { showHelp(m_page.isEmpty() ? contentsPage : m_page); }

void helpManager_t::saveSettings(zqconfig::config_t &config)
{
    if (!m_page.isEmpty())
        config.setValue("activePage", m_page.toStdString());
    if (m_dialog)
        m_dialog->saveSettings(config, -1);
}

// The window comes back with its geometry, and open on the remembered page
// when it was open.
void helpManager_t::loadSettings(zqconfig::config_t &config)
{
    std::string page;
    if (config.getValue("activePage", page))
        m_page = resolvePage(QString::fromStdString(page)).mid(helpDir().size());
    if (!m_dialog)
        return;
    m_dialog->loadSettings(config, -1);
    if (m_dialog->isVisible())
        showContents();
}

} // namespace tarsel
