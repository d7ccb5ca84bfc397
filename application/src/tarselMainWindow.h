#pragma once
// The program's main window: the quality-control main window with an entry
// about upgrading, the web-monitor site configuration on demand, and the
// geodetic coordinate converter in place of the plain one, so that
// positions, easting/northing and grid convergence follow the geodetic
// settings wherever the controller's converter is used.

#include "qcMainWindow.h"

class tarselMainWindow_t : public qcMainWindow_t
{
    Q_OBJECT
public:
    tarselMainWindow_t(tarsel::context_t *context, QWidget *parent);
    ~tarselMainWindow_t() override;

public slots:
    // Adds the site configuration page; runs at most once.
    void createWebMonitorSystem();
    void upgradeInfo();

protected:
    void makeActions() override;
    void makeConnections() override;
    void buildMenus() override;
    void makeCoordConverter() override;

private:
    struct private_t;
    private_t *d;
};
