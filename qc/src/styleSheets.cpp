/*
 * Builds Qt style sheets in layers: a base sheet, a dock sheet that appends to it, and six quality
 * sheets that each append a coloured dock background. The strings are file-level constants, and
 * getStyleSheet returns references to them, so a lookup builds nothing. Plain day and night share
 * the base sheet.
 */
#include "tarsel/qc/styleSheets.h"

namespace tarsel {
namespace qc {

namespace {

const char *const borderColour = "#333333";
const char *const barBackground = "#dddddd";
const char *const accent = "#0097a9";

QString makeBaseSheet()
{
    return QStringLiteral("QGroupBox[groupBoxType=graph] { padding: 10px 0px 0px 0px; border: none; } "
                          "QProgressBar { border: 1px solid ")
        + QLatin1String(borderColour) + QStringLiteral("; border-radius: 4px;  min-height: 5px; background-color: ")
        + QLatin1String(barBackground) + QStringLiteral("; } QProgressBar::chunk { background-color: ")
        + QLatin1String(accent)
        + QStringLiteral("; width: 1px; }QComboBox QAbstractItemView { selection-background-color: ")
        + QLatin1String(accent)
        + QStringLiteral("; }QLineEdit, QDateTimeEdit { background-color: #ffffff; } QTreeView#rawMsgTree::item { "
                         "margin: 2px; } QTreeView, QListView, QTextEdit { background-color: #ffffff; "
                         "selection-background-color: ")
        + QLatin1String(accent) + QStringLiteral("; selection-color: #000000; } ");
}

QString makeDockSheet(const QString &base)
{
    return base
        + QStringLiteral("QDockWidget QLabel { font-weight: bold; font-size: 15px} QDockWidget QGroupBox { "
                         "border-radius: 5px; } ");
}

// The rule comes after the dock rules, and Qt lets the later of two equally specific rules win. It
// sets only the background, so the rounded corners from the dock sheet remain.
QString makeQualitySheet(const QString &dock, const char *colour)
{
    return dock
        + QStringLiteral("QDockWidget QGroupBox { background-color: qlineargradient(  x1: 0, y1: 0, x2: 0, y2: 5, "
                         "stop: 0 ")
        + QLatin1String(colour) + QStringLiteral(" stop: 1 #000000); } ");
}

// Built once, in this order, when the library loads.
const QString baseSheet = makeBaseSheet();
const QString dockSheet = makeDockSheet(baseSheet);
// The entries must stay in the order of the enumerators from styleSheetDayGood on, since
// getStyleSheet uses the distance from that value as the index. dockSheet must be defined above,
// as it is read here during initialisation.
const QString qualitySheets[6] = {
    makeQualitySheet(dockSheet, "#00ff00"), makeQualitySheet(dockSheet, "#1ec005"),
    makeQualitySheet(dockSheet, "#ffff00"), makeQualitySheet(dockSheet, "#ffc72c"),
    makeQualitySheet(dockSheet, "#ff0000"), makeQualitySheet(dockSheet, "#c8102e"),
};
// Gives getStyleSheet something lasting to refer to for a value outside the switch; a reference to
// a temporary would dangle.
const QString emptySheet;

} // namespace

const QString &getStyleSheet(styleSheet_t sheet)
{
    // Without a default label, a compiler can warn when a new enumerator has no case.
    switch (sheet) {
    case styleSheetDay:
    case styleSheetNight:
        return baseSheet;
    case styleSheetDayGood:
    case styleSheetNightGood:
    case styleSheetDayWarning:
    case styleSheetNightWarning:
    case styleSheetDayBad:
    case styleSheetNightBad:
        // styleSheetDayGood gives index 0. The case labels above limit which values reach this
        // line, so the index needs no further check.
        return qualitySheets[sheet - styleSheetDayGood];
    }
    return emptySheet;
}

} // namespace qc
} // namespace tarsel
