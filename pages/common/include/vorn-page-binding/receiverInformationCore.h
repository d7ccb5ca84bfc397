#ifndef VORN_PAGE_BINDING_RECEIVERINFORMATIONCORE_H
#define VORN_PAGE_BINDING_RECEIVERINFORMATIONCORE_H

// A receiver's identity and firmware pages: the component-version text,
// the old-firmware warning dialog, the information page (message lights,
// serial number, model, navigation firmware version with its warning) and
// the restart page. Family gives the proxy (device_t), its dialog and
// display classes and, in its tables, the lowest navigation firmware it
// accepts without a warning (minimumNavVersion). A form without the channel
// and signal status lights (channelStatusLightLabel) shows PVT and other
// messages only; a family with more on the page (modem status) builds it on
// the form the core set up (ui()).

#include "vorn-page-binding/pageFrame.h"
#include "vorn-page-binding/proxyLifetime.h"

#include "vorn-common-qt/strings.h"
#include "vorn_common_qt_gui/dialogPage.h"
#include "vorn_common_qt_gui/messageLights.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

#include <string>
#include <type_traits>
#include <vector>

namespace vorn_common_qt_gui {

namespace page_detail {

template <typename Form, typename = void>
struct hasStatusLights : std::false_type {};
template <typename Form>
struct hasStatusLights<Form, std::void_t<decltype(&Form::channelStatusLightLabel)>> : std::true_type {};

} // namespace page_detail

// A version list as "6.0.0"; an empty list gives an empty text.
inline QString versionListText(const std::vector<unsigned>& version)
{
    QStringList parts;
    for (unsigned n : version)
        parts << QString::number(n);
    return parts.join('.');
}

// Fills a text edit with "component: version" lines, names in bold, in
// ascending order of component name; refreshed on every version report.
template <typename Family>
class firmwareVersionDisplayCore_t {
public:
    using device_t = typename Family::device_t;

    firmwareVersionDisplayCore_t(device_t* proxy_, QTextEdit* edit_) : proxy(proxy_), edit(edit_)
    {
        edit->setReadOnly(true);
        QObject::connect(proxy, &device_t::firmwareVersionUpdated, &context, [this] { updateText(); });
        updateText();
    }

    void updateText()
    {
        edit->clear();
        QTextCursor cursor = edit->textCursor();
        const auto& versions = proxy->firmwareVersions();
        for (auto it = versions.constBegin(); it != versions.constEnd(); ++it) {
            QTextCharFormat format;
            format.setFontWeight(QFont::Bold);
            cursor.setCharFormat(format);
            cursor.insertText(QString::fromStdString(it.key()) + ": ");
            format.setFontWeight(QFont::Normal);
            cursor.setCharFormat(format);
            cursor.insertText(QString::fromStdString(it.value()) + "\n");
        }
    }

private:
    device_t* proxy;
    QTextEdit* edit;
    QObject context;
};

// The old-firmware warning: the minimum and the current version.
template <typename Form>
class versionWarnDialogCore_t {
public:
    explicit versionWarnDialogCore_t(QDialog* dialog)
    {
        form.setupUi(dialog);
        QObject::connect(form.buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    }
    void setMinimumVersion(const std::vector<unsigned>& v) { form.minVersionLabel->setText(versionListText(v)); }
    void setCurrentVersion(const std::vector<unsigned>& v) { form.currentVersionLabel->setText(versionListText(v)); }

private:
    Form form;
};

template <typename Family, typename Form>
class receiverInformationCore_t {
public:
    using device_t = typename Family::device_t;
    using tables = typename Family::tables;
    using warnDialog_t = typename Family::versionWarnDialog_t;
    using versionDisplay_t = typename Family::firmwareVersionDisplay_t;

    receiverInformationCore_t(QWidget* page_, device_t* proxy_);
    ~receiverInformationCore_t()
    {
        delete warnPage;
        delete warnDialog;
    }

    void query() { proxy->queryAll(); }
    void updateProductInfo();
    void firmwareVersionCheck(const std::string& component, const std::string& version);
    Form& ui() { return form; }

private:
    QWidget* page;
    device_t* proxy;
    Form form;
    versionDisplay_t* display = nullptr;
    messageLights_t* lights = nullptr;
    warnDialog_t* warnDialog = nullptr;
    dialogPage_t* warnPage = nullptr;
    QList<unsigned> navVersion;
    QObject context;
};

template <typename Family, typename Form>
receiverInformationCore_t<Family, Form>::receiverInformationCore_t(QWidget* page_, device_t* proxy_)
    : page(page_), proxy(proxy_)
{
    form.setupUi(page);
    lights = new messageLights_t(proxy, page);
    lights->addLight(0, form.pvtLightLabel);
    if constexpr (page_detail::hasStatusLights<Form>::value) {
        lights->addLight(1, form.channelStatusLightLabel);
        lights->addLight(2, form.signalStatusLightLabel);
    }
    lights->addLight(3, form.otherLightLabel);
    auto* query = new QPushButton(QWidget::tr("Query"), page);
    query->setObjectName(QStringLiteral("queryButton"));
    form.buttonBox->addButton(query, QDialogButtonBox::ActionRole);
    QObject::connect(query, &QPushButton::clicked, &context, [this] { this->query(); });
    QObject::connect(proxy, &device_t::productInfoUpdated, &context, [this] { updateProductInfo(); });
    display = new versionDisplay_t(proxy, form.firmwareVersionsTextEdit, page);
    warnDialog = new warnDialog_t(nullptr);
    warnPage = new dialogPage_t(warnDialog);
    // the warning has no parent: it ends its work with the proxy on its own
    closeWithProxy(warnDialog, proxy);
    warnDialog->setMinimumVersion(tables::minimumNavVersion);
    QObject::connect(proxy, &device_t::firmwareVersionUpdated, &context,
                     [this](const std::string& c, const std::string& v) { firmwareVersionCheck(c, v); });
    updateProductInfo();
}

template <typename Family, typename Form>
void receiverInformationCore_t<Family, Form>::updateProductInfo()
{
    if (proxy->productInfoValid()) {
        form.serialNumberLabel->setText(QString::fromStdString(proxy->serialNumber()));
        form.modelLabel->setText(QString::fromStdString(proxy->modelName()));
    } else {
        form.serialNumberLabel->setText(vorn_common_qt::NoDataString);
        form.modelLabel->setText(vorn_common_qt::NoDataString);
    }
}

// Each distinct navigation firmware version below the minimum brings the
// warning up once; the same version reported again changes nothing.
template <typename Family, typename Form>
void receiverInformationCore_t<Family, Form>::firmwareVersionCheck(const std::string& component,
                                                                   const std::string& version)
{
    if (component != "NAV")
        return;
    QList<unsigned> parsed;
    if (vorn_common_qt::parseVersion(version, parsed) && parsed != navVersion) {
        navVersion = parsed;
        const QList<unsigned> minimum(tables::minimumNavVersion.begin(), tables::minimumNavVersion.end());
        if (vorn_common_qt::versionCompare(navVersion, minimum) < 0) {
            warnDialog->setCurrentVersion(std::vector<unsigned>(navVersion.begin(), navVersion.end()));
            warnPage->show();
        }
    }
    QString text;
    if (vorn_common_qt::buildVersion(navVersion, text))
        form.firmwareLabel->setText(text);
}

// Warm and cold restarts, sent at once without confirmation.
template <typename Family, typename Form>
class restartCore_t {
public:
    using device_t = typename Family::device_t;

    restartCore_t(QWidget* page, device_t* proxy_) : proxy(proxy_)
    {
        form.setupUi(page);
        QObject::connect(form.warmRestartButton, &QPushButton::clicked, proxy, &device_t::warmRestart);
        QObject::connect(form.coldRestartButton, &QPushButton::clicked, &context, [this] { coldRestart(); });
    }
    void coldRestart() { proxy->coldRestart(form.useAlmanacCombo->currentIndex() != 0); }

private:
    device_t* proxy;
    Form form;
    QObject context;
};

} // namespace vorn_common_qt_gui

// The members of a family's firmware version display (its Q_OBJECT
// declaration stays in the family's header), forwarding to the core;
// written once in the family's source, inside namespace vorn_common_qt_gui.
// The family's proxy is Family::device_t.
#define VORN_FIRMWARE_VERSION_DISPLAY_SHELL(Display, Family)                                       \
    struct Display::private_t : firmwareVersionDisplayCore_t<Family> {                             \
        using firmwareVersionDisplayCore_t::firmwareVersionDisplayCore_t;                          \
    };                                                                                             \
    Display::Display(Family::device_t* proxy, QTextEdit* edit, QObject* parent)                    \
        : QObject(parent), d(new private_t(proxy, edit))                                           \
    {                                                                                              \
    }                                                                                              \
    Display::~Display() { delete d; }                                                              \
    void Display::updateText() { d->updateText(); }

#endif
