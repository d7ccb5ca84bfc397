#ifndef VORN_PAGE_BINDING_ANTENNANAMES_H
#define VORN_PAGE_BINDING_ANTENNANAMES_H

#include <QComboBox>
#include <QString>

namespace vorn_common_qt_gui {

// Selects the item reading name exactly; a name the list lacks (the
// receiver's own, not or not yet in its list) is added, so that it is kept
// rather than replaced by nothing.
inline void selectKeepingName(QComboBox* combo, const QString& name)
{
    int i = combo->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i < 0 && !name.isEmpty()) {
        combo->addItem(name);
        i = combo->count() - 1;
    }
    combo->setCurrentIndex(i);
}

} // namespace vorn_common_qt_gui

#endif
