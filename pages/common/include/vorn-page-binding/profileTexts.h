#ifndef VORN_PAGE_BINDING_PROFILETEXTS_H
#define VORN_PAGE_BINDING_PROFILETEXTS_H

// The texts of a family's settings-profile files and web-interface packages
// (profileTransferCore.h, webInterfaceCore.h), made from the family's file
// word ("misket") and its name as the dialogs show it ("Misket"), both
// string literals. In the family's page tables struct.

#define VORN_PAGE_PROFILE_TEXTS(word, Name)                                                        \
    static constexpr const char* profilePrefix = "profile_";                                       \
    static constexpr const char* profileSuffix = word;                                             \
    static constexpr const char* profileFilter = Name " Profile (*." word ");;All Files (*)";      \
    static constexpr const char* profileSaveCaption = "Save " Name " Profile";                     \
    static constexpr const char* profileOpenCaption = "Open " Name " Profile";                     \
    static constexpr int profileNameMaxLength = 64;                                                \
    static constexpr const char* profileDeleteTitle = "Confirm Delete " Name " Profile";           \
    static constexpr const char* profileOpenFilter = profileFilter;                                \
    static constexpr const char* profileDumpTitle = "Dump " Name " Settings to File";              \
    static constexpr const char* profileLoadTitle = "Load " Name " Profile From File";             \
    static constexpr const char* profileListTitle = "Select " Name " Profile File";                \
    static constexpr bool profileFileButtons = true;                                               \
    static constexpr const char* profileNotOfFamily = "Not a " Name " profile: %1";

// Web-interface packages: files `suffix` (a string literal).
#define VORN_PAGE_WEBUI_TEXTS(Name, suffix)                                                        \
    static constexpr const char* webUiPackageSuffix = suffix;                                      \
    static constexpr const char* webUiCaption = "Open " Name " Web UI Package";                    \
    static constexpr const char* webUiFilter = Name " Web UI Packages (*.%1);;All Files (*)";

#endif
