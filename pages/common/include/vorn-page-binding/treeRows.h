#ifndef VORN_PAGE_BINDING_TREEROWS_H
#define VORN_PAGE_BINDING_TREEROWS_H

// Tables of a page kept in step with a list the receiver reports: each row
// a top-level item of one item class.

#include <QHeaderView>
#include <QTreeWidget>

namespace vorn_common_qt_gui {

// A list the operator may sort shows its rows in the order they came until
// a column header is clicked.
inline void keepArrivalOrder(QTreeWidget* tree) { tree->header()->setSortIndicator(-1, Qt::AscendingOrder); }

// The first top-level item for which match holds, nullptr when none does.
template <typename Item, typename Match>
Item* findTopLevelItem(const QTreeWidget* tree, Match match)
{
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        auto* item = static_cast<Item*>(tree->topLevelItem(i));
        if (match(*item))
            return item;
    }
    return nullptr;
}

// The first selected item, nullptr when none is selected.
template <typename Item>
Item* firstSelectedItem(const QTreeWidget* tree)
{
    const auto selected = tree->selectedItems();
    return selected.isEmpty() ? nullptr : static_cast<Item*>(selected.first());
}

// Deletes the top-level items for which keep does not hold.
template <typename Item, typename Keep>
void removeTopLevelItems(QTreeWidget* tree, Keep keep)
{
    for (int i = 0; i < tree->topLevelItemCount();) {
        auto* item = static_cast<Item*>(tree->topLevelItem(i));
        if (!keep(*item))
            delete item;
        else
            ++i;
    }
}

} // namespace vorn_common_qt_gui

#endif
