/*
 * Expands into bare declarations for the page and dialog classes; the bodies, and a nested
 * private_t behind the pointer d, must come from each class. The pointer has no initialiser, so
 * the constructor has to set it, and deletion needs private_t complete. Nothing is included here,
 * so the header using a macro must first declare the types it names. Where packages are chosen,
 * packageSelected carries no data and its receiver then calls takePackage. Comments inside a macro
 * must be block comments: a line comment would swallow the lines joined to it. A type passed as
 * argument can't contain a bare comma.
 */
#ifndef VORN_PAGE_BINDING_MAINTENANCESHELLS_H
#define VORN_PAGE_BINDING_MAINTENANCESHELLS_H

// The members of the maintenance pages' Q_OBJECT shells that every family
// declares alike (the firmware update page, its package selector and USB
// package list, the web interface page and the USB file lists). A family's
// header writes its class with its own name, constructor and destructor and
// puts the macro in the class body; moc sees the expanded members (it
// takes Q_SLOTS and Q_SIGNALS from a macro, not the lower-case words).
// Each macro ends in the private section.

// The firmware update page; Progress is the family's progress record.
#define VORN_FIRMWARE_UPDATE_SHELL_SLOTS(Progress)                                                               \
public Q_SLOTS:                                                                                                  \
    void updateActivePort();                                                                                     \
    void updateProductCode();                                                                                    \
    void updatePortLockState(vorn_common_qt::portLock_t state);                                                  \
    void updateFirmwareUpdateState(vorn_common_qt::firmwareUpdateState_t state, const std::string& text);        \
    void setPercent(double fraction);                                                                            \
    void updateFirmwareProgress(const QList<Progress>& list);                                                    \
    void enterDisabledMode();                                                                                    \
    void enterPackageMode();                                                                                     \
    void enterStatusMode();                                                                                      \
    void checkPackageSelection();                                                                                \
    void checkUpdateReady();                                                                                     \
    void selectPackage();                                                                                        \
    void enterSelectedPackage();                                                                                 \
    void toggleComponent();                                                                                      \
    void startUpdate();                                                                                          \
    void cyclePower();                                                                                           \
                                                                                                                 \
private:                                                                                                         \
    struct private_t;                                                                                            \
    private_t* d;

// The package selector (file dialog or USB drive); Package is the family's
// package class.
#define VORN_FIRMWARE_SELECTOR_SHELL_MEMBERS(Package)                                                            \
public:                                                                                                          \
    void selectPackage(int productCode);                                                                         \
    /* The selected package; the caller takes it over (null when none). */                                       \
    Package* takePackage();                                                                                      \
                                                                                                                 \
Q_SIGNALS:                                                                                                       \
    void packageSelected();                                                                                      \
                                                                                                                 \
public Q_SLOTS:                                                                                                  \
    void handleFileSelected(const QString& path);                                                                \
    void handleDriveSelected(const vorn_common_qt::usbDrive_t& drive);                                           \
    void handlePackageSelected();                                                                                \
    void showFileDialog();                                                                                       \
                                                                                                                 \
private:                                                                                                         \
    struct private_t;                                                                                            \
    private_t* d;

// The USB drive's firmware package list.
#define VORN_USB_FIRMWARE_DIALOG_SHELL_MEMBERS(Package)                                                          \
public:                                                                                                          \
    void scan(const QString& root, int productCode);                                                             \
    bool isScanning() const;                                                                                     \
    /* The package chosen last; the caller takes it over (null when none). */                                    \
    Package* takePackage();                                                                                      \
                                                                                                                 \
Q_SIGNALS:                                                                                                       \
    void packageSelected();                                                                                      \
                                                                                                                 \
private Q_SLOTS:                                                                                                 \
    void checkSelection();                                                                                       \
    void checkScanState();                                                                                       \
    void selectPackage();                                                                                        \
    void handleFilesReceived();                                                                                  \
    void updatePackageCount();                                                                                   \
                                                                                                                 \
private:                                                                                                         \
    struct private_t;                                                                                            \
    private_t* d;

// The profile dumper and loader.
#define VORN_PROFILE_DUMPER_SHELL_MEMBERS                                                                        \
public:                                                                                                          \
    void dumpSettings();                                                                                         \
                                                                                                                 \
public Q_SLOTS:                                                                                                  \
    void driveSelected(const vorn_common_qt::usbDrive_t& drive);                                                 \
    void fileSelected(const QString& path);                                                                      \
    void profileDumpDone(const std::string& path, bool ok, const std::string& text);                             \
    void showFileDialog();                                                                                       \
                                                                                                                 \
private:                                                                                                         \
    struct private_t;                                                                                            \
    private_t* d;

// Shares the drive and file slots with the dumper macro, but declares slots for a lock state and
// an upload status as well as a cancel, where the dumper has one slot for the finished dump. Both
// macros define private_t and d, so a class can expand just one of them; the same holds for the
// other macros here. Signatures must stay in step with the bodies in each family's class: a
// parameter changed here stops all of those from compiling until they are changed too. The macro
// takes no argument because its types are the same for each family.
#define VORN_PROFILE_LOADER_SHELL_MEMBERS                                                                        \
public:                                                                                                          \
    void loadProfile();                                                                                          \
                                                                                                                 \
public Q_SLOTS:                                                                                                  \
    void driveSelected(const vorn_common_qt::usbDrive_t& drive);                                                 \
    void fileSelected(const QString& path);                                                                      \
    void handleLockState(vorn_common_qt::portLock_t state);                                                      \
    void handleUploadResult(vorn_common_qt::uploadStatus_t status);                                              \
    void cancelLoad();                                                                                           \
    void showFileDialog();                                                                                       \
                                                                                                                 \
private:                                                                                                         \
    struct private_t;                                                                                            \
    private_t* d;

// The settings profiles page.
#define VORN_SETTINGS_PROFILES_SHELL_SLOTS                                                                       \
private Q_SLOTS:                                                                                                 \
    void query();                                                                                                \
    void setActive();                                                                                            \
    void deleteProfile();                                                                                        \
    void confirmDeleteProfile();                                                                                 \
    void confirmDeleteProfileResult(int result);                                                                 \
    void saveNew();                                                                                              \
    void checkSelection();                                                                                       \
    void updateActiveProfile();                                                                                  \
    void updateProfile(const std::string& name, std::uint32_t modified);                                         \
                                                                                                                 \
private:                                                                                                         \
    struct private_t;                                                                                            \
    private_t* d;

// The web interface page.
#define VORN_WEB_INTERFACE_SHELL_SLOTS                                                                           \
private Q_SLOTS:                                                                                                 \
    void apply();                                                                                                \
    void reset();                                                                                                \
    void query();                                                                                                \
    void updateActivePort();                                                                                     \
    void updateWebControl();                                                                                     \
    void selectUploadPackage();                                                                                  \
    void handleDriveSelected(const vorn_common_qt::usbDrive_t& drive);                                           \
    void startUpload(const QString& path);                                                                       \
    void updateUploadState();                                                                                    \
    void setUploadPercent(double fraction);                                                                      \
    void showFileDialog();                                                                                       \
                                                                                                                 \
private:                                                                                                         \
    struct private_t;                                                                                            \
    private_t* d;

// A USB drive's list of files of one kind (profiles, web-interface
// packages): Chosen is the signal that hands on the chosen path, Select the
// slot behind the select button.
#define VORN_USB_FILE_DIALOG_SHELL_MEMBERS(Chosen, Select)                                                       \
public:                                                                                                          \
    void scan(const QString& root);                                                                              \
    bool isScanning() const;                                                                                     \
                                                                                                                 \
Q_SIGNALS:                                                                                                       \
    void Chosen(const QString& path);                                                                            \
                                                                                                                 \
private Q_SLOTS:                                                                                                 \
    void checkSelection();                                                                                       \
    void checkScanState();                                                                                       \
    void Select();                                                                                               \
    void handleFilesReceived();                                                                                  \
                                                                                                                 \
private:                                                                                                         \
    struct private_t;                                                                                            \
    private_t* d;

#endif
