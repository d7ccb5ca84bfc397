#pragma once
// Small pieces shared by the quality-control plots: the age limit of their
// data, the automatic ranges, the range and position texts, the rows of
// their caption/value grids and their range settings keys.

#include "tarsel/qc/errorEllipseConfig.h"

#include "vorn-common-qt/dataItem.h"
#include "vorn-common-qt/strings.h"
#include "vorn-common-qt/units.h"

#include <QString>

#include <functional>
#include <string>

class QBoxLayout;
class QComboBox;
class QDialogButtonBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QWidget;

namespace vorn_common_qt_gui {
class distanceEdit_t;
}

namespace zqconfig {
class config_t;
}

namespace tarsel {
class splitter_t;
}

namespace tarsel {
namespace qc {

// Data older than this (seconds) is not shown.
constexpr double maxDataAge = 3.0;
constexpr double pi = 3.14159265358979323846;

// True when the item is valid and no older than maxDataAge.
template <typename T>
bool isRecent(const vorn_common_qt::dataItem_t<T> &item, double now);

// The first automatic range strictly above value, or 0 when none is.
double autoRangeAbove(double value);
// The first automatic range strictly above value, or the largest one.
double autoRangeFor(double value);

// "(Auto) " when automatic, then the range in the display distance unit.
QString rangeText(double metres, bool autoRange);
// The display preferences' latitude/longitude options of the plots.
vorn_common_qt::latLonStringOptions_t latLonOptions();
QString fixed2(double value);

// A caption ("Range:") in column captionColumn and an 8-point bold value
// label ("--") in column valueColumn of row row; returns the value label.
QLabel *addValueRow(QGridLayout *grid, int row, const char *captionName, const QString &caption,
                    const char *valueName, int valueColumn = 2, int captionColumn = 0);

// Pieces of the dialogs' forms: a group box (without title unless given),
// and the row of buttons at the bottom: the group "buttonsGroup" with a
// horizontal layout named layoutName holding the button box "buttonBox".
QGroupBox *newGroup(QWidget *parent, const char *name, const QString &title = QString());
QDialogButtonBox *addButtonsGroup(QBoxLayout *layout, QWidget *parent, const char *layoutName,
                                  QDialogButtonBox *buttonBox = nullptr);
template <typename L>
L *named(L *layout, const char *name)
{
    layout->setObjectName(QString::fromLatin1(name));
    return layout;
}
// The data and plot panes side by side in a splitter that keeps its sizes;
// the data pane may collapse.
tarsel::splitter_t *addSplitter(QBoxLayout *layout, QWidget *owner, QWidget *data, QWidget *plot, int dataSize,
                                int plotSize);

// The range, automatic range and label type of a polar plot under the keys
// "range", "auto_scale" and "labels".
using rangeSettings_t = errorEllipseConfigSettings_t;
using keyFn_t = std::function<std::string(const std::string &)>;
void saveRangeSettings(zqconfig::config_t &config, const keyFn_t &key, const rangeSettings_t &s);
// Which of the three keys were present; a stored range that is not positive
// leaves the default.
struct rangeKeysRead_t
{
    bool range = false, autoRange = false, labels = false;
};
rangeKeysRead_t loadRangeSettings(zqconfig::config_t &config, const keyFn_t &key, rangeSettings_t &s);

// The "Auto Range:", "Range:" and "Labels:" rows of a plot's settings
// dialog, from row firstRow of the grid on.
class rangeEditor_t
{
public:
    rangeEditor_t(QGridLayout *grid, int firstRow, QWidget *parent);
    void show(const rangeSettings_t &s);
    // The range, automatic range and label type entered.
    void read(rangeSettings_t &s) const;
    // Disables the range while it is automatic.
    void checkAutoScale();
    QComboBox *autoCombo() const { return m_auto; }
    vorn_common_qt_gui::distanceEdit_t *rangeEdit() const { return m_range; }
    QComboBox *labelsCombo() const { return m_labels; }

private:
    QComboBox *m_auto;
    vorn_common_qt_gui::distanceEdit_t *m_range;
    QComboBox *m_labels;
};

template <typename T>
bool isRecent(const vorn_common_qt::dataItem_t<T> &item, double now)
{
    return item.valid && vorn_common_qt::isDataRecent(item.time, now, maxDataAge);
}

} // namespace qc
} // namespace tarsel
