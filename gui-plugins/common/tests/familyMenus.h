/*
 * Keeps the expected menus as a table of literal text, one row per plug-in family, and looks a row
 * up by its family word. The table is written out apart from the plug-ins' own page tables, so a
 * title or an order changed on one side alone shows up as a mismatch. The dalrek test takes its
 * row through familyMenu and compares it with menuTexts, which brings the window's actions into
 * the same form.
 */
#ifndef GUI_PLUGINS_COMMON_TESTS_FAMILYMENUS_H
#define GUI_PLUGINS_COMMON_TESTS_FAMILYMENUS_H

// The menu each family's device-GUI plug-in gives a device window, in
// order, a separator as "-": what the plug-in tests and the application's
// end-to-end tests expect.

#include <QString>
#include <QStringList>

namespace page_test {

struct familyMenu_t {
    // Matched by content and case, so "hemisphereVector" needs its capital V.
    const char* family;  // the driver's type word
    // Each text must equal the action's text exactly, the three dots included. Pages are the
    // entries other than "-": dalrek's 21 entries less 2 separators give the 19 its test counts.
    QStringList menu;
};

inline const QList<familyMenu_t>& familyMenus()
{
    // Built at the first call and shared by later ones, so the reference returned stays valid
    // until static objects are destroyed at exit.
    static const QList<familyMenu_t> menus = {
        {"misket",
         {"Solution Control...", "Corrections Receiver...", "Output Configuration...", "Port Configuration...",
          "1PPS Configuration...", "RTK Configuration...", "Differential Configuration...", "Navigation Modes...",
          "Antenna Information...", "Settings Profiles...", "Ethernet/WiFi Settings...",
          "NTRIP (WQL OTI) Settings...", "Web Interface Settings...", "Bluetooth Settings...", "Restart...", "-",
          "Firmware Update...", "-", "Receiver Information...", "Extended Nav Info..."}},
        {"dalrek",
         {"Solution Control...", "Corrections Receiver...", "Output Configuration...", "Port Configuration...",
          "1PPS Configuration...", "RTK Configuration...", "Differential Configuration...", "Navigation Modes...",
          "Antenna Information...", "Settings Profiles...", "Hardware Settings...", "Ethernet Settings...",
          "NTRIP (WQL OTI) Settings...", "Web Interface Settings...", "Bluetooth Settings...", "Restart...", "-",
          "Firmware Update...", "-", "Receiver Information...", "Extended Nav Info..."}},
        {"pannix",
         {"Solution Control...", "Corrections Receiver...", "Output Configuration...", "Port Configuration...",
          "1PPS Configuration...", "RTK Configuration...", "Differential Configuration...", "Navigation Modes...",
          "Antenna Information...", "Settings Profiles...", "Ethernet Settings...", "Web Interface Settings...",
          "Restart...", "-", "Firmware Update...", "-", "Receiver Information...", "Extended Nav Info..."}},
        {"torvel",
         {"Solution Control...", "Corrections Receiver...", "Output Configuration...", "Port Configuration...",
          "1PPS Configuration...", "RTK Configuration...", "Differential Configuration...", "Navigation Modes...",
          "Antenna Information...", "Settings Profiles...", "Ethernet Settings...", "Web Interface Settings...",
          "Restart...", "-", "Firmware Update...", "-", "Receiver Information...", "Extended Nav Info...", "-",
          "VHD Summary..."}},
        {"hemisphereVector",
         {"Solution Control...", "Corrections Receiver...", "Vector Configuration...", "Output Configuration...",
          "Port Configuration...", "Base Station Configuration...", "Navigation Modes...", "USB Logging...",
          "Restart...", "-", "Receiver Information...", "RTK Status...", "Extended Nav Info..."}},
    };
    return menus;
}

// The menu of one family; empty for a family without a plug-in.
inline QStringList familyMenu(const QString& family)
{
    // QString compares with the text behind the char pointer, not with its address. The first
    // matching row wins.
    for (const auto& m : familyMenus())
        if (family == m.family)
            return m.menu;
    // A misspelt family word ends here too, and an empty list equals the menu of a GUI without a
    // device. The dalrek test's count of 19 pages would fail on it.
    return {};
}

} // namespace page_test

#endif
