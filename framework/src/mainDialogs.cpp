#include "tarsel/mainDialogs.h"

#include "tarsel/context.h"
#include "tarsel/device.h"
#include "tarsel/deviceStore.h"
#include "tarsel/frameworkHelpers.h"

#include "vorn-common-qt/deviceInfo.h"
#include "vorn-common-qt/remoteDevice.h"
#include "zqconfig/config.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace tarsel {

using namespace vorn_common_qt;

// ---- add device ----

dlgAddNewDevice_t::dlgAddNewDevice_t(context_t *context, QWidget *parent)
    : mainWindowDialog_t(context, parent), m_type(new QComboBox(this)), m_name(new QLineEdit(this)),
      m_colourButton(new QPushButton(this))
{
    setObjectName(QStringLiteral("dlgAddNewDevice"));
    setWindowTitle(QStringLiteral("Add New Device"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Device Type:"), m_type);
    form->addRow(QStringLiteral("Device Name:"), m_name);
    form->addRow(QStringLiteral("Device Color:"), m_colourButton);
    layout->addLayout(form);
    auto *box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(box);
    for (const deviceInfo_t *info : allDeviceInfo_t::instance().info())
        if (info->type() != deviceNameNone && !info->desc().isEmpty())
            m_type->addItem(info->desc());
    setChosenColor(QColor(Qt::blue));
    connect(box, &QDialogButtonBox::accepted, this, &dlgAddNewDevice_t::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_colourButton, &QPushButton::clicked, this, [this]() {
        const QColor c = QColorDialog::getColor(m_colour, this, QStringLiteral("Device Color"));
        if (c.isValid())
            setChosenColor(c);
    });
}

void dlgAddNewDevice_t::setChosenColor(const QColor &colour)
{
    m_colour = colour;
    m_colourButton->setText(colour.name());
    m_colourButton->setStyleSheet(QStringLiteral("background-color: %1; color: %2;")
                                      .arg(colour.name(), textColorForBackground(colour).name()));
}

void dlgAddNewDevice_t::showEvent(QShowEvent *event)
{
    m_name->clear();
    mainWindowDialog_t::showEvent(event);
}

void dlgAddNewDevice_t::accept()
{
    const QString name = m_name->text().trimmed();
    if (m_type->currentIndex() < 0 || name.isEmpty()) {
        QMessageBox::warning(this, QStringLiteral("Invalid Device"),
                             QStringLiteral("Please choose a device type and enter a name."), QMessageBox::Ok);
        return;
    }
    if (deviceStore_t::instance()->deviceForName(name)) {
        QMessageBox::warning(this, QStringLiteral("Invalid Device"),
                             QStringLiteral("A device named %1 already exists.").arg(name), QMessageBox::Ok);
        return;
    }
    emit addNewDevice(m_type->currentText(), name, m_colour);
    mainWindowDialog_t::accept();
}

// ---- alarms ----

dlgAlarms_t::dlgAlarms_t(context_t *context, QWidget *parent)
    : mainWindowDialog_t(context, parent), m_list(new QTreeWidget(this)),
      m_sound(true, context->soundFilePath(QStringLiteral("general_alarm.wav")), 5)
{
    setObjectName(QStringLiteral("dlgAlarms"));
    setWindowTitle(QStringLiteral("Alarms"));
    setWindowFlags(Qt::WindowStaysOnTopHint);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    m_list->setHeaderLabels({QStringLiteral("Device"), QStringLiteral("Alarm")});
    m_list->setRootIsDecorated(false);
    layout->addWidget(m_list);
    m_timer.setInterval(repeatInterval);
    connect(&m_timer, &QTimer::timeout, this, &dlgAlarms_t::playAlarmSound);
    connect(context, &context_t::clockTimeout, this, &dlgAlarms_t::refreshAlarms);
}

void dlgAlarms_t::playAlarmSound()
{
    m_sound.playSound();
    emit alarmSoundPlayed();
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

void dlgAlarms_t::refreshAlarms()
{
    m_list->clear();
    bool any = false;
    for (device_t *window : deviceStore_t::instance()->devices()) {
        remoteDevice_t *dev = window->remoteDevice();
        if (!dev)
            continue;
        const auto &flags = dev->alarms();
        const auto &infos = dev->deviceInfo().alarms();
        for (int i = 0; i < flags.size(); ++i) {
            if (!flags[i])
                continue;
            // An alarm whose flag is set in the device information only
            // informs (the simulator's "Simulator mode"): it is listed but
            // does not sound.
            if (!(i < infos.size() && infos[i].flag))
                any = true;
            m_list->addTopLevelItem(new QTreeWidgetItem({window->deviceName(), dev->deviceInfo().alarmText(i)}));
        }
    }
    updateAlarmStateChanged(any);
}

void dlgAlarms_t::showEvent(QShowEvent *)
{
    const QRect avail = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry() : QRect();
    move(int((avail.width() - width()) * 0.5), int((avail.height() - height()) * 0.5));
}

// ---- busy ----

dlgBusy_t::dlgBusy_t(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_label(new QLabel(this))
{
    setObjectName(QStringLiteral("dlgBusy"));
    setWindowTitle(QStringLiteral("Please Wait"));
    auto *layout = new QVBoxLayout(this);
    m_label->setMinimumWidth(260);
    m_label->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_label);
}

QString dlgBusy_t::text() const { return m_label->text(); }

void dlgBusy_t::showWithText(const QString &text)
{
    m_label->setText(text);
    show();
    raise();
}

// ---- about ----

dlgAbout_t::dlgAbout_t(context_t *context, QWidget *parent) : mainWindowDialog_t(context, parent)
{
    setObjectName(QStringLiteral("dlgAbout"));
    setWindowTitle(QStringLiteral("About %1").arg(context->appName()));
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(this);
    label->setTextFormat(Qt::RichText);
    label->setText(QStringLiteral("<h2>%1</h2><p>Version %2</p><p>Geodetics version %3</p>"
                                  "<p>Monitoring and configuration of GNSS receivers.</p>")
                       .arg(context->appName(), context->version(), context->geodeticsVersion()));
    layout->addWidget(label);
    auto *box = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    layout->addWidget(box);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
}

// ---- help ----

dlgHelp_t::dlgHelp_t(QWidget *parent) : QDialog(parent), m_browser(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("dlgHelp"));
    setWindowTitle(QStringLiteral("Help"));
    resize(700, 500);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_browser);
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
    if (helpInstance)
        delete helpInstance->m_dialog;
    delete helpInstance;
    helpInstance = nullptr;
}

void helpManager_t::setContext(context_t *context) { m_context = context; }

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
    const QString file = resolvePage(page);
    m_page = file.mid(helpDir().size());
    if (!m_dialog)
        m_dialog = new dlgHelp_t(nullptr);
    m_dialog->browser()->setSource(QUrl::fromLocalFile(file));
    m_dialog->show();
    m_dialog->raise();
}

void helpManager_t::showContents() { showHelp(contentsPage); }

void helpManager_t::saveSettings(zqconfig::config_t &config)
{
    if (!m_page.isEmpty())
        config.setValue("activePage", m_page.toStdString());
}

void helpManager_t::loadSettings(zqconfig::config_t &config)
{
    std::string page;
    if (config.getValue("activePage", page))
        m_page = resolvePage(QString::fromStdString(page)).mid(helpDir().size());
}

} // namespace tarsel
