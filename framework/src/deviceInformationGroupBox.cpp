/*
 * Lets the user enter a device's type, name and colour, and offers a helper that places this form
 * in a dialog above a button box. The type list comes from the shared allDeviceInfo_t registry:
 * the constructor offers its entries from index 1 on, and updateDeviceTypeList() rebuilds the list
 * whenever the context or one of the two filters is set. A rebuild without a context leaves the
 * combo empty, so setContext() belongs before the filters. A rebuild also drops the current
 * choice, so setType() belongs after all of them.
 */
#include "tarsel/deviceInformationGroupBox.h"

#include "tarsel/context.h"
#include "tarsel/controllerContext.h"
#include "tarsel/frameworkHelpers.h"

#include "vorn-common-qt/deviceInfo.h"
#include "vorn-common-qt/remoteController.h"
#include "vorn-common-qt/strings.h"
#include "zqcommon_qt_gui/colorPicker.h"

#include <QStyle>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace tarsel {

using namespace vorn_common_qt;

// The three widgets are children of the group box, which deletes them through Qt's parent
// ownership. The context is borrowed. Deleting this record in the destructor therefore frees none
// of them.
struct deviceInformationGroupBox_t::private_t
{
    QComboBox *typeCombo = nullptr;
    QLineEdit *nameLineEdit = nullptr;
    zqcommon_qt_gui::colorPicker_t *colorButton = nullptr;
    context_t *context = nullptr;
    bool showWebMonitor = false;
    bool servedOnly = false;
};

deviceInformationGroupBox_t::deviceInformationGroupBox_t(QWidget *parent) : QGroupBox(parent), d(new private_t)
{
    setObjectName(QStringLiteral("deviceInformationGroupBox"));
    setTitle(QStringLiteral("Device Information"));
    setMinimumHeight(59);
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    // Each pair holds an object name and a caption. The pair's index is also its grid column, so
    // the order must match the fields placed in row 1 below.
    const char *labels[][2] = {{"label", "Device Type:"}, {"label_2", "Device Name:"}, {"label_3", "Device Color:"}};
    for (int i = 0; i < 3; ++i) {
        auto *l = new QLabel(QString::fromLatin1(labels[i][1]), this);
        l->setObjectName(QString::fromLatin1(labels[i][0]));
        l->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        grid->addWidget(l, 0, i);
    }
    d->typeCombo = new QComboBox(this);
    d->typeCombo->setObjectName(QStringLiteral("typeCombo"));
    d->typeCombo->setMinimumWidth(150);
    d->nameLineEdit = new QLineEdit(this);
    d->nameLineEdit->setObjectName(QStringLiteral("nameLineEdit"));
    d->nameLineEdit->setMinimumHeight(20);
    // Wide enough for a name of the usual length (two dozen characters)
    // shown whole, not scrolled to its tail.
    d->nameLineEdit->setMinimumWidth(d->nameLineEdit->fontMetrics().horizontalAdvance(QString(26, QLatin1Char('n'))) +
                                     2 * d->nameLineEdit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 8);
    d->colorButton = new zqcommon_qt_gui::colorPicker_t(QString(), this);
    d->colorButton->setObjectName(QStringLiteral("colorButton"));
    d->colorButton->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    grid->addWidget(d->typeCombo, 1, 0);
    grid->addWidget(d->nameLineEdit, 1, 1);
    grid->addWidget(d->colorButton, 1, 2);
    // Without a context every registered type but the first ("none").
    const auto &all = allDeviceInfo_t::instance().info();
    // The cast to int makes the comparison signed, so an empty registry simply gives no items.
    for (int i = 1; i < int(all.size()); ++i)
        d->typeCombo->addItem(all[i]->desc());
    // Runs after the combo is filled, because setDefaults() selects index 0 and an empty combo has
    // no such row.
    setDefaults();
}

deviceInformationGroupBox_t::~deviceInformationGroupBox_t() { delete d; }

// Returns the description shown in the combo, not the registry's type() word that the filters in
// updateDeviceTypeList() compare. With nothing selected it is an empty string.
QString deviceInformationGroupBox_t::type() const { return d->typeCombo->currentText(); }
QString deviceInformationGroupBox_t::name() const { return d->nameLineEdit->text(); }
QColor deviceInformationGroupBox_t::color() const { return d->colorButton->selectedColor(); }
QComboBox *deviceInformationGroupBox_t::typeCombo() const { return d->typeCombo; }
QLineEdit *deviceInformationGroupBox_t::nameLineEdit() const { return d->nameLineEdit; }
zqcommon_qt_gui::colorPicker_t *deviceInformationGroupBox_t::colorButton() const { return d->colorButton; }

void deviceInformationGroupBox_t::setDefaults()
{
    d->typeCombo->setCurrentIndex(0);
    d->nameLineEdit->clear();
    // selectedColor() with an argument sets the colour; without one, as in color(), it reads it.
    d->colorButton->selectedColor(QColor(Qt::blue));
}

void deviceInformationGroupBox_t::disableDeviceType() { d->typeCombo->setEnabled(false); }

void deviceInformationGroupBox_t::setContext(context_t *context)
{
    d->context = context;
    updateDeviceTypeList();
}

// One-way switch: no method here resets servedOnly, so later rebuilds keep the filter. The same
// holds for setShowWebMonitorDevice().
void deviceInformationGroupBox_t::offerServedTypesOnly()
{
    d->servedOnly = true;
    updateDeviceTypeList();
}

void deviceInformationGroupBox_t::setShowWebMonitorDevice()
{
    d->showWebMonitor = true;
    updateDeviceTypeList();
}

void deviceInformationGroupBox_t::setType(const QString &type)
{
    // The lookup needs the exact description, including case. If a filter has removed the type,
    // findText() gives -1, which clears the selection instead of keeping the previous one.
    d->typeCombo->setCurrentIndex(d->typeCombo->findText(type, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void deviceInformationGroupBox_t::setName(const QString &name) { d->nameLineEdit->setText(name); }
void deviceInformationGroupBox_t::setColor(const QColor &colour) { d->colorButton->selectedColor(colour); }

void deviceInformationGroupBox_t::updateDeviceTypeList()
{
    // Cleared before the context check, so a missing context also removes the unfiltered list made
    // by the constructor.
    d->typeCombo->clear();
    if (!d->context) {
        qWarning("updateDeviceTypeList (): No device context");
        return;
    }
    const int app = int(d->context->appType());
    const remoteController_t *server = d->context->controllerContext()->controller();
    const auto &all = allDeviceInfo_t::instance().info();
    for (int i = 1; i < int(all.size()); ++i) {
        // Both values are bit sets and one shared bit is enough. An application value of 2 accepts
        // a mask of 6 (2 & 6 = 2) and rejects a mask of 4 (2 & 4 = 0).
        if (!(app & all[i]->appMask()))
            continue;
        if (!d->showWebMonitor && all[i]->type() == deviceNameWebmon)
            continue;
        // a type without a driver on the server could not be opened
        if (d->servedOnly && !server->servesDeviceType(all[i]->type()))
            continue;
        d->typeCombo->addItem(all[i]->desc());
    }
}

// The dialog owns everything created here. The group is returned and the button box is handed out
// through buttonBox, which is written unconditionally and so must not be null.
deviceInformationGroupBox_t *buildDeviceInformationForm(QDialog *dialog, QDialogButtonBox::StandardButtons buttons,
                                                         QDialogButtonBox **buttonBox)
{
    auto *layout = new QVBoxLayout(dialog);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    auto *group = new deviceInformationGroupBox_t(dialog);
    group->setObjectName(QStringLiteral("deviceGroup"));
    // Replaces the minimum height of 59 set in the constructor, just as the object name above
    // replaces the constructor's name.
    group->setMinimumHeight(102);
    group->setFocusPolicy(Qt::TabFocus);
    layout->addWidget(group);
    // The expanding spacer takes up spare height, keeping the form at the top and the buttons at
    // the bottom.
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    *buttonBox = addButtonBoxGroup(dialog, layout, buttons, "groupBox");
    // Puts the group directly after the button box in the tab chain.
    QWidget::setTabOrder(*buttonBox, group);
    return group;
}

} // namespace tarsel
