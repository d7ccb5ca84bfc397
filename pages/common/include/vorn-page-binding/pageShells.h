#ifndef VORN_PAGE_BINDING_PAGESHELLS_H
#define VORN_PAGE_BINDING_PAGESHELLS_H

// The members the families' small pages and dialogs declare alike after
// their own constructor and destructor. A family's header writes its class
// with its own name, base, constructor and destructor (and its own extra
// members first) and puts the macro last in the class body; moc takes
// Q_SLOTS from the macro. Each macro ends in the private section with the
// class's private part.

#include <string>
#include <vector>

// The firmware version warning: the oldest accepted and the receiver's
// navigation firmware version.
#define VORN_VERSION_WARN_DIALOG_MEMBERS                                                           \
public:                                                                                            \
    void setMinimumVersion(const std::vector<unsigned>& version);                                  \
    void setCurrentVersion(const std::vector<unsigned>& version);                                  \
                                                                                                   \
private:                                                                                           \
    struct private_t;                                                                              \
    private_t* d;

// The DTM warning: whether "Do not show this warning again" is ticked.
#define VORN_DTM_WARN_DIALOG_MEMBERS                                                               \
public:                                                                                            \
    bool suppressWarning() const;                                                                  \
                                                                                                   \
private:                                                                                           \
    struct private_t;                                                                              \
    private_t* d;

// The receiver information page: the product information, the query, the
// check of the navigation firmware version.
#define VORN_RECEIVER_INFORMATION_MEMBERS                                                          \
private Q_SLOTS:                                                                                   \
    void updateProductInfo();                                                                      \
    void query();                                                                                  \
    void firmwareVersionCheck(const std::string& component, const std::string& version);          \
                                                                                                   \
private:                                                                                           \
    struct private_t;                                                                              \
    private_t* d;

// A dialog whose Ok or Apply sends what it holds (submit), after the
// family's own setters.
#define VORN_SUBMIT_DIALOG_MEMBERS                                                                 \
private Q_SLOTS:                                                                                   \
    void submit();                                                                                 \
                                                                                                   \
private:                                                                                           \
    struct private_t;                                                                              \
    private_t* d;

// The base position dialog: reset() shows the proxy's position, or zeros
// while it holds none; submit() sends.
#define VORN_BASE_POSITION_DIALOG_MEMBERS                                                          \
public Q_SLOTS:                                                                                    \
    void reset();                                                                                  \
                                                                                                   \
private Q_SLOTS:                                                                                   \
    void submit();                                                                                 \
                                                                                                   \
private:                                                                                           \
    struct private_t;                                                                              \
    private_t* d;

// The extended navigation status, filled on a report and cleared when stale.
#define VORN_EXTENDED_NAV_INFO_MEMBERS                                                             \
private Q_SLOTS:                                                                                   \
    void updateExtendedNavInfo();                                                                  \
    void clearExtendedNavInfo();                                                                   \
                                                                                                   \
private:                                                                                           \
    struct private_t;                                                                              \
    private_t* d;

// The correction satellite selection: the proxy's selection mode and the
// satellite in use.
#define VORN_CORRECTION_SAT_SELECT_DIALOG_MEMBERS                                                  \
public Q_SLOTS:                                                                                    \
    void setStateFromDevice();                                                                     \
                                                                                                   \
private:                                                                                           \
    struct private_t;                                                                              \
    private_t* d;

// The firmware version display, refreshed on a version report.
#define VORN_FIRMWARE_VERSION_DISPLAY_MEMBERS                                                      \
public Q_SLOTS:                                                                                    \
    void updateText();                                                                             \
                                                                                                   \
private:                                                                                           \
    struct private_t;                                                                              \
    private_t* d;

// The restart page: the cold restart.
#define VORN_RESTART_MEMBERS                                                                       \
private Q_SLOTS:                                                                                   \
    void coldRestart();                                                                            \
                                                                                                   \
private:                                                                                           \
    struct private_t;                                                                              \
    private_t* d;

// The Bluetooth page: the shown values back to the proxy's, and the query.
#define VORN_BLUETOOTH_CONFIGURATION_MEMBERS                                                       \
private Q_SLOTS:                                                                                   \
    void reset();                                                                                  \
    void query();                                                                                  \
                                                                                                   \
private:                                                                                           \
    struct private_t;                                                                              \
    private_t* d;

#endif
