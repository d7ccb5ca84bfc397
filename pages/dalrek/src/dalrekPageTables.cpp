/*
 * Shows unsigned numbers in line edits as padded text.
 */
#include "dalrekPageTables.h"

#include <QLineEdit>

namespace vorn_common_qt_gui {

void setEditUInt(QLineEdit* edit, unsigned value, int fieldWidth, int base, QChar fill)
{
    // The width is a minimum: 255 with width 4, base 16 and fill '0' gives 00ff.
    edit->setText(QStringLiteral("%1").arg(value, fieldWidth, base, fill));
}

} // namespace vorn_common_qt_gui
