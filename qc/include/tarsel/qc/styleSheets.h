#pragma once
// The application's style sheets: the day and night base sheets and the
// sheets of the quality panels, one per display mode and quality level.

#include <QString>

namespace tarsel {
namespace qc {

enum styleSheet_t {
    styleSheetDay = 1,
    styleSheetNight = 2,
    styleSheetDayGood = 3,
    styleSheetNightGood = 4,
    styleSheetDayWarning = 5,
    styleSheetNightWarning = 6,
    styleSheetDayBad = 7,
    styleSheetNightBad = 8,
};

// The sheet of a kind; an empty text for any other value. The texts live as
// long as the library.
const QString &getStyleSheet(styleSheet_t sheet);

} // namespace qc
} // namespace tarsel
