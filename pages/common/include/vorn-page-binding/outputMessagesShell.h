#ifndef VORN_PAGE_BINDING_OUTPUTMESSAGESSHELL_H
#define VORN_PAGE_BINDING_OUTPUTMESSAGESSHELL_H

// The members every family's output-messages page declares alike: what the
// receiver sends on each port and the NMEA settings of all ports. Whether
// the DTM warning is shown is a UI setting the host saves and restores
// through the page. A family's header writes its class with its own name,
// constructor and destructor and puts the macro in the class body (moc
// takes Q_SLOTS and Q_SIGNALS from a macro); the macro ends in the private
// section.

#include <QWidget>

#include <string>

namespace zqconfig {
class config_t;
}

#define VORN_OUTPUT_MESSAGES_SHELL_MEMBERS                                                                       \
Q_SIGNALS:                                                                                                       \
    /* The DTM warning closed and its setting changed: the host saves it. */                                     \
    void saveUiSettingsNeeded();                                                                                 \
                                                                                                                 \
public Q_SLOTS:                                                                                                  \
    /* Under prefix + "show_dtm_warning". */                                                                     \
    void saveUiSettings(zqconfig::config_t* config, const std::string& prefix) const;                            \
    void loadUiSettings(zqconfig::config_t* config, const std::string& prefix);                                  \
    void useDefaultUiSettings();                                                                                 \
    void showMessagesPage();                                                                                     \
    void showSettingsPage();                                                                                     \
                                                                                                                 \
private:                                                                                                         \
    struct private_t;                                                                                            \
    private_t* d;

#endif
