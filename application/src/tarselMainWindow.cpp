/*
 * Completes the main window with an upgrade entry, the site configuration page and a geodetic
 * coordinate converter. The make and build overrides extend those of qcMainWindow_t, calling them
 * first. createWebMonitorSystem stands apart from them: main calls it after initialize, when the
 * menus it extends have been built.
 */
#include "tarselMainWindow.h"

#include "tarsel/context.h"
#include "tarsel/controllerContext.h"
#include "tarsel/dialogBases.h"
#include "tarsel/geodetics/geodeticCoordConverter.h"
#include "tarsel/mainDialogs.h"
#include "tarsel/webmon/dlgSiteConfig.h"

#include "vorn-common-qt/remoteController.h"
#include "vorn_common_qt_gui/tarselPage.h"

#include <QAction>
#include <QIcon>
#include <QPointer>

// Separate from the struct of the same name in qcMainWindow_t, whose pointer is private there;
// each class deletes its own.
struct tarselMainWindow_t::private_t
{
    QAction *webMonitorAction = nullptr;
    QAction *upgradeAction = nullptr;
};

tarselMainWindow_t::tarselMainWindow_t(tarsel::context_t *context, QWidget *parent)
    : qcMainWindow_t(context, parent), d(new private_t)
{
}

tarselMainWindow_t::~tarselMainWindow_t() { delete d; }

void tarselMainWindow_t::makeActions()
{
    qcMainWindow_t::makeActions();
    d->upgradeAction = new QAction(QIcon(QStringLiteral(":/upgrade.png")),
                                   QStringLiteral("Upgrade %1...").arg(context()->appName()), this);
    d->upgradeAction->setStatusTip(QStringLiteral("Information about upgrading to Brenvale"));
}

void tarselMainWindow_t::makeConnections()
{
    qcMainWindow_t::makeConnections();
    connect(d->upgradeAction, &QAction::triggered, this, &tarselMainWindow_t::upgradeInfo);
}

void tarselMainWindow_t::buildMenus()
{
    qcMainWindow_t::buildMenus();
    menuManager()->insertMenuAction(QStringLiteral("Help"), QStringLiteral("Help"), d->upgradeAction);
}

void tarselMainWindow_t::upgradeInfo() { tarsel::helpManager_t::instance()->showHelp(QStringLiteral("Upgrade.htm")); }

void tarselMainWindow_t::createWebMonitorSystem()
{
    // The action doubles as the mark that the page exists, so a second call adds neither page nor
    // menu entry.
    if (d->webMonitorAction)
        return;
    auto *dialog = new tarsel::webmon::dlgSiteConfig_t(context(), this);
    d->webMonitorAction = pageGroup()->addPage(new vorn_common_qt_gui::tarselPage_t(QStringLiteral("Site Configuration..."), dialog));
    d->webMonitorAction->setStatusTip(QStringLiteral("Site Configuration"));
    menuManager()->addMenuSeparator(QStringLiteral("Settings"));
    menuManager()->addMenuAction(QStringLiteral("Settings"), d->webMonitorAction);
    dlgAddNewDevice()->enableWebMonitorSystem();
}

void tarselMainWindow_t::makeCoordConverter()
{
    auto *controller = context()->controllerContext()->controller();
    // The cast yields null for a missing converter as well as for another type, and in both cases
    // a geodetic one is installed.
    if (dynamic_cast<tarsel::geodetics::geodeticCoordConverter_t *>(controller->coordConverter()))
        return;  // the server was initialized again
    // The window is the parent, so the converter is deleted with it.
    auto *converter = new tarsel::geodetics::geodeticCoordConverter_t(this);
    controller->setCoordConverter(converter);
    // The controller may outlive the window.
    QPointer<vorn_common_qt::remoteController_t> guard(controller);
    // No receiver object is given, so the lambda still runs while the window is being destroyed.
    // It only compares the converter's address, and the comparison keeps it from clearing a
    // different converter installed since. The guard turns null if the controller goes first.
    connect(converter, &QObject::destroyed, [guard, converter] {
        if (guard && guard->coordConverter() == converter)
            guard->setCoordConverter(nullptr);
    });
}
