#pragma once
// The web-monitor site configuration: the remote server's address and port,
// taking over a new server configuration file, and this site's identity
// (id 0 - 99, name, location, IPv4 address), which goes to the controller
// and into "webmon_site_information.ini" in the application-data folder.

#include "tarsel/dialogBases.h"

namespace tarsel {
namespace webmon {

class dlgSiteConfig_t : public tarsel::mainWindowDialog_t
{
    Q_OBJECT
public:
    static constexpr int maxSiteId = 99;

    dlgSiteConfig_t(tarsel::context_t *context, QWidget *parent);
    ~dlgSiteConfig_t() override;

    QString siteFilePath() const;
    QString serverFilePath() const;

public slots:
    // False when the file could not be written.
    bool saveWebmonSiteSettings();
    void loadWebmonSiteSettings();

private slots:
    void queryWebmonServerConfig();
    // This machine's address, from its own network interfaces.
    void updateIpAddress();
    void uploadServerConfig();
    bool submit();
    void reset();
    void updateServerConfig();
    void updateSiteConfig();
    void resetSiteConfig();

private:
    bool validateInputs();
    struct private_t;
    private_t *d;
};

} // namespace webmon
} // namespace tarsel
