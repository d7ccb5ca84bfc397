#include "tarsel/webmon/dlgSiteConfig.h"

#include "tarsel/context.h"
#include "tarsel/controllerContext.h"

#include "vorn-common-qt/remoteController.h"
#include "vorn-wire/replace_file.h"
#include "vorn-wire/webmon_server_config.h"
#include "vorn_common_qt_gui/ipEdits.h"
#include "zqconfig/config.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QNetworkInterface>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarsel {
namespace webmon {

namespace {

const char siteFileName[] = "webmon_site_information.ini";
const char serverFileName[] = "webmon_server_config.ini";
const std::string idKey = "webmon_site_id";
const std::string nameKey = "webmon_site_name";
const std::string locationKey = "webmon_site_location";
const std::string addressKey = "webmon_site_ip_address";

QLabel *label(const QString &name, const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

QLineEdit *lineEdit(const QString &name, const QString &text, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setText(text);
    return e;
}

// The first IPv4 address of an interface that is up, not the loopback one.
bool localIpv4Address(quint32 &address)
{
    for (const QNetworkInterface &iface : QNetworkInterface::allInterfaces()) {
        const auto flags = iface.flags();
        if (!(flags & QNetworkInterface::IsUp) || !(flags & QNetworkInterface::IsRunning)
            || (flags & QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry &entry : iface.addressEntries())
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol && !entry.ip().isLoopback()) {
                address = entry.ip().toIPv4Address();
                return true;
            }
    }
    return false;
}

} // namespace

struct dlgSiteConfig_t::private_t {
    QLabel *remoteIp = nullptr;
    QLabel *port = nullptr;
    QLabel *id = nullptr;
    QLabel *name = nullptr;
    QLabel *location = nullptr;
    QLineEdit *idEdit = nullptr;
    QLineEdit *nameEdit = nullptr;
    QLineEdit *locationEdit = nullptr;
    QLineEdit *ipEdit = nullptr;
    vorn_common_qt_gui::ipAddressEdit_t *ipAddress = nullptr;
    vorn_common_qt::webmonServerCfg_t serverCfg;
    vorn_common_qt::webmonSiteCfg_t siteCfg;
    QString sitePath;
    QString serverPath;
    vorn_common_qt::remoteController_t *controller = nullptr;
};

dlgSiteConfig_t::dlgSiteConfig_t(tarsel::context_t *context, QWidget *parent)
    : mainWindowDialog_t(context, parent), d(new private_t)
{
    setObjectName("dlgSiteConfig");
    setWindowTitle(tr("Site Configuration"));
    resize(356, 368);
    setBaseSize(356, 368);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName("verticalLayout");

    auto *server = new QGroupBox(tr("Remote Server Config"), this);
    server->setObjectName("groupBox_3");
    auto *serverGrid = new QGridLayout(server);
    serverGrid->setObjectName("gridLayout");
    auto *ipCaption = label("label_7", tr("IP Address:"), server);
    ipCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *portCaption = label("label_8", tr("Port:"), server);
    portCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    d->remoteIp = label("remoteIpAddressLabel", "127.0.0.1", server);
    d->port = label("portLabel", "0", server);
    serverGrid->addWidget(ipCaption, 0, 0);
    serverGrid->addWidget(d->remoteIp, 0, 1);
    serverGrid->addWidget(portCaption, 1, 0);
    serverGrid->addWidget(d->port, 1, 1);
    auto *uploadRow = new QHBoxLayout;
    uploadRow->setObjectName("hboxLayout");
    uploadRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *upload = new QPushButton(tr("Upload New Remote Server Config"), server);
    upload->setObjectName("uploadServerConfigButton");
    uploadRow->addWidget(upload);
    serverGrid->addLayout(uploadRow, 2, 0, 1, 2);

    auto *site = new QGroupBox(tr("Site Information"), this);
    site->setObjectName("groupBox");
    auto *siteGrid = new QGridLayout(site);
    siteGrid->setObjectName("gridLayout1");
    d->id = label("idLabel", "--", site);
    d->name = label("nameLabel", "--", site);
    d->location = label("locationLabel", "--", site);
    d->idEdit = lineEdit("idLineEdit", QString(), site);
    d->idEdit->setInputMask("99; ");
    d->idEdit->setText("0");
    d->nameEdit = lineEdit("nameLineEdit", "Change Me", site);
    d->locationEdit = lineEdit("locationLineEdit", "Change Me", site);
    const struct {
        const char *name, *text;
        QLabel *value;
        QLineEdit *edit;
    } rows[] = {{"label", "Site ID:", d->id, d->idEdit},
                {"label_2", "Site Name:", d->name, d->nameEdit},
                {"label_3", "Site Location:", d->location, d->locationEdit}};
    for (int row = 0; row < 3; ++row) {
        siteGrid->addWidget(label(rows[row].name, tr(rows[row].text), site), row, 0, Qt::AlignLeft);
        siteGrid->addWidget(rows[row].value, row, 2);
        siteGrid->addWidget(rows[row].edit, row, 3);
    }
    siteGrid->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 1);
    siteGrid->setColumnStretch(2, 1);
    siteGrid->setColumnStretch(3, 1);

    auto *ipGroup = new QGroupBox(tr("IP Address"), this);
    ipGroup->setObjectName("groupBox_2");
    auto *ipGrid = new QGridLayout(ipGroup);
    ipGrid->setObjectName("gridLayout2");
    d->ipEdit = lineEdit("ipAddressLineEdit", "127.0.0.1", ipGroup);
    d->ipEdit->setReadOnly(true);
    ipGrid->addWidget(d->ipEdit, 0, 0, 1, 3);
    ipGrid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
    auto *updateIp = new QPushButton(tr("Update IP Address"), ipGroup);
    updateIp->setObjectName("updateIpAddressButton");
    ipGrid->addWidget(updateIp, 1, 1);

    auto *buttons = new QGroupBox(this);
    buttons->setObjectName("groupBox_5");
    auto *buttonLayout = new QHBoxLayout(buttons);
    buttonLayout->setObjectName("horizontalLayout_4");
    auto *box = new QDialogButtonBox(QDialogButtonBox::Apply | QDialogButtonBox::Reset | QDialogButtonBox::Cancel,
                                     Qt::Horizontal, buttons);
    box->setObjectName("buttonBox");
    buttonLayout->addWidget(box);

    layout->addWidget(server);
    layout->addWidget(site);
    layout->addWidget(ipGroup);
    layout->addStretch();
    layout->addWidget(buttons);
    QWidget *order[] = {box, upload, d->idEdit, d->nameEdit, d->locationEdit, d->ipEdit, updateIp};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    d->sitePath = QString("%1%2").arg(context->appDataDir(), siteFileName);
    d->serverPath = QString("%1%2").arg(context->appDataDir(), serverFileName);
    d->ipAddress = new vorn_common_qt_gui::ipAddressEdit_t(d->ipEdit, this);
    d->controller = context->controllerContext()->controller();

    connect(box->button(QDialogButtonBox::Apply), &QPushButton::clicked, this, &dlgSiteConfig_t::submit);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(box->button(QDialogButtonBox::Reset), &QPushButton::clicked, this, &dlgSiteConfig_t::reset);
    connect(updateIp, &QPushButton::clicked, this, &dlgSiteConfig_t::updateIpAddress);
    connect(upload, &QPushButton::clicked, this, &dlgSiteConfig_t::uploadServerConfig);
    connect(d->controller, &vorn_common_qt::remoteController_t::webmonServerCfgUpdated, this,
            &dlgSiteConfig_t::updateServerConfig);
    connect(d->controller, &vorn_common_qt::remoteController_t::webmonSiteCfgUpdated, this,
            &dlgSiteConfig_t::updateSiteConfig);

    // The address is taken only when asked (Update IP Address).
    queryWebmonServerConfig();
    loadWebmonSiteSettings();
}

dlgSiteConfig_t::~dlgSiteConfig_t()
{
    delete d;
}

QString dlgSiteConfig_t::siteFilePath() const
{
    return d->sitePath;
}

QString dlgSiteConfig_t::serverFilePath() const
{
    return d->serverPath;
}

void dlgSiteConfig_t::updateServerConfig()
{
    d->serverCfg = d->controller->webmonServerCfg();
    d->remoteIp->setText(QHostAddress(d->serverCfg.ipAddress).toString());
    d->port->setText(QString::number(d->serverCfg.port));
}

void dlgSiteConfig_t::updateSiteConfig()
{
    d->siteCfg = d->controller->webmonSiteCfg();
    d->id->setText(QString::number(d->siteCfg.id));
    d->name->setText(QString::fromLocal8Bit(d->siteCfg.name.c_str()));
    d->location->setText(QString::fromLocal8Bit(d->siteCfg.location.c_str()));
    d->ipAddress->setAddress(d->siteCfg.ipAddress);
    resetSiteConfig();
}

void dlgSiteConfig_t::reset()
{
    resetSiteConfig();
}

void dlgSiteConfig_t::resetSiteConfig()
{
    d->idEdit->setText(QString::number(d->siteCfg.id));
    d->nameEdit->setText(QString::fromLocal8Bit(d->siteCfg.name.c_str()));
    d->locationEdit->setText(QString::fromLocal8Bit(d->siteCfg.location.c_str()));
}

void dlgSiteConfig_t::queryWebmonServerConfig()
{
    d->controller->readWebmonServerCfg(d->serverPath);
}

void dlgSiteConfig_t::updateIpAddress()
{
    quint32 address = 0;
    if (localIpv4Address(address))
        d->ipAddress->setAddress(address);
}

bool dlgSiteConfig_t::validateInputs()
{
    bool ok = false;
    const int id = d->idEdit->text().trimmed().toInt(&ok, 10);
    if (!ok || id < 0 || id > maxSiteId) {
        QMessageBox::warning(this, tr("Invalid value"), tr("Site ID must be greater than 0"), QMessageBox::Ok);
        return false;
    }
    unsigned address = 0;
    if (!d->ipAddress->getAddress(address)) {
        QMessageBox::warning(this, tr("Invalid IP Address"), tr("The IP Address is invalid.  Please try again."),
                             QMessageBox::Ok);
        return false;
    }
    return true;
}

bool dlgSiteConfig_t::submit()
{
    if (!validateInputs())
        return false;
    unsigned address = 0;
    d->ipAddress->getAddress(address);
    vorn_common_qt::webmonSiteCfg_t cfg;
    cfg.id = std::int8_t(d->idEdit->text().trimmed().toInt());
    cfg.name = d->nameEdit->text().toLocal8Bit().toStdString();
    cfg.location = d->locationEdit->text().toLocal8Bit().toStdString();
    cfg.ipAddress = address;
    d->siteCfg = cfg;
    d->controller->setWebmonSiteCfg(cfg);
    if (!saveWebmonSiteSettings()) {
        QMessageBox::warning(this, tr("Error Saving File"),
                             tr("Failed to save the site information to\n%1\n. Please try again.").arg(d->sitePath),
                             QMessageBox::Ok);
        return false;
    }
    return true;
}

bool dlgSiteConfig_t::saveWebmonSiteSettings()
{
    zqconfig::config_t config;
    config.set(idKey, int(d->siteCfg.id));
    config.set(nameKey, d->siteCfg.name);
    config.set(locationKey, d->siteCfg.location);
    config.set(addressKey, QHostAddress(d->siteCfg.ipAddress).toString().toStdString());
    return config.write(d->sitePath.toStdString());
}

void dlgSiteConfig_t::loadWebmonSiteSettings()
{
    zqconfig::config_t config;
    config.read(d->sitePath.toStdString());
    vorn_common_qt::webmonSiteCfg_t cfg;
    int id = 0;
    std::string address;
    // An id the site record cannot hold is not taken, and nothing is sent.
    if (!config.get(idKey, id) || id < 0 || id > maxSiteId)
        return;
    cfg.id = std::int8_t(id);
    if (!config.get(nameKey, cfg.name) || !config.get(locationKey, cfg.location) || !config.get(addressKey, address))
        return;
    QHostAddress host;
    if (host.setAddress(QString::fromStdString(address)) && host.protocol() == QAbstractSocket::IPv4Protocol)
        cfg.ipAddress = host.toIPv4Address();
    d->controller->setWebmonSiteCfg(cfg);
}

void dlgSiteConfig_t::uploadServerConfig()
{
    const QString chosen = QFileDialog::getOpenFileName(this, tr("Open File"), QDir::currentPath(),
                                                        tr("Remote Site Config (*.ini *.INI);;All Files (*)"));
    if (chosen.isEmpty())
        return;
    QDir::setCurrent(QFileInfo(chosen).absolutePath());
    QFile source(chosen);
    if (!source.exists() || !source.open(QIODevice::ReadOnly)) {
        QMessageBox::warning(this, tr("File Error"),
                             tr("Failed to find the WebMonitor Server Config file.  Please try again."),
                             QMessageBox::Ok);
        return;
    }
    const QByteArray bytes = source.read(qint64(vorn_wire::max_webmon_server_config_size) + 1);
    vorn_wire::webmon_server_config_t parsed;
    std::string why;
    if (!vorn_wire::parse_webmon_server_config(bytes.toStdString(), parsed, &why)) {
        QMessageBox::warning(this, tr("File Error"),
                             tr("The WebMonitor Server Config file\n%1\nis not valid: %2.  Please try again.")
                                 .arg(chosen, QString::fromStdString(why)),
                             QMessageBox::Ok);
        return;
    }
    // The kept file is the old one or the new one, never a part.
    const std::string err = vorn_wire::replace_file(QFile::encodeName(d->serverPath).toStdString(),
                                                    bytes.toStdString(), 0644);
    if (!err.empty()) {
        QMessageBox::warning(this, tr("Error Copying File"),
                             tr("Failed to copy the new WebMonitor Server  Config file from\n%1\n(%2). Please try again.")
                                 .arg(chosen, QString::fromStdString(err)),
                             QMessageBox::Ok);
        return;
    }
    d->controller->readWebmonServerCfg(d->serverPath);
}

} // namespace webmon
} // namespace tarsel
