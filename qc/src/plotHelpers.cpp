/*
 * Gives the quality-control plots and their dialogs common ranges, texts, form pieces and settings
 * storage. Range settings travel in a circle: loadRangeSettings takes them from the configuration,
 * rangeEditor_t shows them and reads them back, and saveRangeSettings stores them. The range stays
 * in metres all the way; only the displayed text and the edit field deal with the user's unit.
 */
#include "plotHelpers.h"

#include "vorn_common_qt_gui/backdropLabel.h"
#include "vorn_common_qt_gui/coordinateEdits.h"
#include "vorn_common_qt_gui/guiSettings.h"
#include "zqconfig/config.h"

#include "tarsel/splitter.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

namespace tarsel {
namespace qc {

using namespace vorn_common_qt;

// Walks a table that ends with 0 and must ascend, since the first larger entry wins. With entries
// 1, 2, 5 a value of 1.5 gives 2, a value of 2 gives 5 because the comparison is strict, and 5
// gives 0.
double autoRangeAbove(double value)
{
    for (const double *v = GRAPH_AUTO_RANGE_VALUES; *v != 0; ++v)
        if (*v > value)
            return *v;
    return 0;
}

double autoRangeFor(double value)
{
    const double above = autoRangeAbove(value);
    if (above > 0)
        return above;
    // Nothing is larger, so step to the last entry before the closing 0. The table needs at least
    // one range, as v[1] is looked at first.
    const double *v = GRAPH_AUTO_RANGE_VALUES;
    while (v[1] != 0)
        ++v;
    return *v;
}

QString rangeText(double metres, bool autoRange)
{
    return (autoRange ? QStringLiteral("(Auto) ") : QString())
           + distanceString(metres, vorn_common_qt_gui::guiSettings_t::get()->distanceUnit(), 2);
}

latLonStringOptions_t latLonOptions()
{
    // The format is read at each call, so a changed preference shows in the next text.
    latLonStringOptions_t options;
    options.format = vorn_common_qt_gui::guiSettings_t::get()->latLonFormat();
    options.hemisphere = 1;
    options.precision = -1;
    return options;
}

QString fixed2(double value) { return QString::number(value, 'f', 2); }

QLabel *addValueRow(QGridLayout *grid, int row, const char *captionName, const QString &caption,
                    const char *valueName, int valueColumn, int captionColumn)
{
    // The grid must already be installed on a widget; otherwise the labels would get no parent
    // here.
    QWidget *parent = grid->parentWidget();
    auto *c = new QLabel(caption, parent);
    c->setObjectName(QString::fromLatin1(captionName));
    QFont f = c->font();
    f.setPointSize(8);
    c->setFont(f);
    c->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // a value changing every second repaints its label alone
    auto *v = new vorn_common_qt_gui::backdropLabel_t(QStringLiteral("--"), parent);
    v->setObjectName(QString::fromLatin1(valueName));
    // The value's font is the caption's 8-point font made bold; the caption holds its own copy and
    // stays as it was.
    f.setWeight(QFont::Bold);
    v->setFont(f);
    grid->addWidget(c, row, captionColumn);
    grid->addWidget(v, row, valueColumn);
    return v;
}

QGroupBox *newGroup(QWidget *parent, const char *name, const QString &title)
{
    auto *group = new QGroupBox(title, parent);
    group->setObjectName(QString::fromLatin1(name));
    return group;
}

QDialogButtonBox *addButtonsGroup(QBoxLayout *layout, QWidget *parent, const char *layoutName,
                                  QDialogButtonBox *buttonBox)
{
    QGroupBox *group = newGroup(parent, "buttonsGroup");
    auto *row = named(new QHBoxLayout(group), layoutName);
    // Without a box from the caller an empty one is made, to which the caller adds buttons through
    // the returned pointer.
    if (!buttonBox)
        buttonBox = new QDialogButtonBox;
    buttonBox->setParent(group);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    row->addWidget(buttonBox);
    layout->addWidget(group);
    return buttonBox;
}

tarsel::splitter_t *addSplitter(QBoxLayout *layout, QWidget *owner, QWidget *data, QWidget *plot, int dataSize,
                                int plotSize)
{
    auto *splitter = new tarsel::splitter_t(Qt::Horizontal, owner);
    splitter->addWidget(data);
    splitter->addWidget(plot);
    // Index 0 is the data pane and 1 the plot, in the order they were added. The sizes below act
    // as proportions when the splitter has another width.
    splitter->setCollapsible(0, true);
    splitter->setCollapsible(1, false);
    splitter->setSizes({dataSize, plotSize});
    layout->addWidget(splitter);
    return splitter;
}

void saveRangeSettings(zqconfig::config_t &config, const keyFn_t &key, const rangeSettings_t &s)
{
    config.set(key("range"), s.range, 2);
    config.set(key("auto_scale"), s.autoRange);
    // Stored as text, which loadRangeSettings turns back with the matching function.
    config.setValue(key("labels"), vorn_common_qt_gui::graphLabelTypeString(s.labelType).toStdString());
}

rangeKeysRead_t loadRangeSettings(zqconfig::config_t &config, const keyFn_t &key, rangeSettings_t &s)
{
    // The keys are read in order and the first missing range or auto_scale ends the reading. A
    // false flag therefore means absent or not reached: with only "labels" stored, all three are
    // false and s is unchanged.
    rangeKeysRead_t read;
    double range = 0;
    read.range = config.get(key("range"), range);
    if (!read.range)
        return read;
    // a range of 0 or less would scale every plot by infinity
    if (range > 0)
        s.range = range;
    read.autoRange = config.get(key("auto_scale"), s.autoRange);
    if (!read.autoRange)
        return read;
    std::string labels;
    // Unlike the other two keys, a missing label type does not keep the value in s but sets it to
    // none.
    read.labels = config.getValue(key("labels"), labels);
    s.labelType = read.labels ? vorn_common_qt_gui::graphLabelTypeFromString(QString::fromStdString(labels))
                              : vorn_common_qt_gui::graphLabelNone;
    return read;
}

// Fills three grid rows, with captions in column 0 and fields across columns 1 and 2. The widgets
// belong to parent; the editor only points to them and must not be used after parent is gone.
rangeEditor_t::rangeEditor_t(QGridLayout *grid, int firstRow, QWidget *parent)
{
    auto caption = [&](int row, const char *name, const QString &text) {
        auto *l = new QLabel(text, parent);
        l->setObjectName(QString::fromLatin1(name));
        grid->addWidget(l, row, 0);
    };
    caption(firstRow, "label_4", QStringLiteral("Auto Range:"));
    m_auto = new QComboBox(parent);
    m_auto->setObjectName(QStringLiteral("autoCombo"));
    m_auto->addItems({QStringLiteral("No"), QStringLiteral("Yes")});
    grid->addWidget(m_auto, firstRow, 1, 1, 2);
    caption(firstRow + 1, "label_3", QStringLiteral("Range:"));
    m_range = new vorn_common_qt_gui::distanceEdit_t(parent);
    m_range->setObjectName(QStringLiteral("rangeEdit"));
    m_range->setFocusPolicy(Qt::TabFocus);
    m_range->allowNegative(false);
    grid->addWidget(m_range, firstRow + 1, 1, 1, 2);
    caption(firstRow + 2, "label_5", QStringLiteral("Labels:"));
    m_labels = new QComboBox(parent);
    m_labels->setObjectName(QStringLiteral("labelsCombo"));
    // The order must match the values of graphLabelType_t, because show() and read() convert
    // between index and type by a plain cast.
    m_labels->addItems({QStringLiteral("None"), QStringLiteral("Horizontal"), QStringLiteral("Vertical")});
    grid->addWidget(m_labels, firstRow + 2, 1, 1, 2);
}

void rangeEditor_t::show(const rangeSettings_t &s)
{
    m_range->setDistance(s.range, distanceMeters);
    m_auto->setCurrentIndex(s.autoRange ? 1 : 0);
    m_labels->setCurrentIndex(int(s.labelType));
    // Needed although a dialog may connect the combo box to it: setCurrentIndex sends no change
    // signal when the index stays the same.
    checkAutoScale();
}

void rangeEditor_t::read(rangeSettings_t &s) const
{
    s.autoRange = m_auto->currentIndex() != 0;
    s.labelType = vorn_common_qt_gui::graphLabelType_t(m_labels->currentIndex());
    // Read even when the range is automatic, since a disabled edit still holds its distance.
    s.range = m_range->meters();
}

void rangeEditor_t::checkAutoScale() { m_range->setEnabled(m_auto->currentIndex() == 0); }

} // namespace qc
} // namespace tarsel
