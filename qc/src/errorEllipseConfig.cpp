/*
 * Lets the user edit the range, automatic range and label type of an error ellipse plot. The
 * dialog keeps its own copy of the settings; setConfigSettings fills the copy and the rows, and OK
 * reads the rows back into the copy, where newConfigSettings finds it. What is typed stays in the
 * rows until then.
 */
#include "tarsel/qc/errorEllipseConfig.h"

#include "plotHelpers.h"

#include "vorn_common_qt_gui/coordinateEdits.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace tarsel {
namespace qc {

struct dlgErrorEllipseConfig_t::private_t
{
    errorEllipseConfigSettings_t settings;
    rangeEditor_t *editor = nullptr;
    // The editor is no QObject, so no parent deletes it; its widgets belong to the group box.
    ~private_t() { delete editor; }
};

dlgErrorEllipseConfig_t::dlgErrorEllipseConfig_t(QWidget *parent) : QDialog(parent), d(new private_t)
{
    setObjectName(QStringLiteral("dlgErrorEllipseConfig"));
    setWindowTitle(tr("Error Ellipses Config"));
    resize(389, 165);
    setBaseSize(389, 165);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    auto *group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("groupBox"));
    auto *grid = new QGridLayout(group);
    grid->setObjectName(QStringLiteral("gridLayout"));
    d->editor = new rangeEditor_t(grid, 0, group);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 3);
    layout->addWidget(group);
    layout->addItem(new QSpacerItem(20, 197, QSizePolicy::Minimum, QSizePolicy::Expanding));
    QDialogButtonBox *buttonBox = addButtonsGroup(
        layout, this, "horizontalLayout", new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel));
    setTabOrder(buttonBox, d->editor->autoCombo());
    setTabOrder(d->editor->autoCombo(), d->editor->rangeEdit());
    setTabOrder(d->editor->rangeEdit(), d->editor->labelsCombo());

    connect(buttonBox, &QDialogButtonBox::accepted, this, &dlgErrorEllipseConfig_t::submit);
    // Cancel reads nothing back: the stored settings stay as they were, and the rows keep what was
    // typed until the settings are shown again.
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::hide);
    connect(d->editor->autoCombo(), &QComboBox::currentIndexChanged, this, &dlgErrorEllipseConfig_t::checkAutoScale);
    setConfigSettings(d->settings);
}

dlgErrorEllipseConfig_t::~dlgErrorEllipseConfig_t() { delete d; }

void dlgErrorEllipseConfig_t::setConfigSettings(const errorEllipseConfigSettings_t &settings)
{
    d->settings = settings;
    d->editor->show(settings);
}

errorEllipseConfigSettings_t dlgErrorEllipseConfig_t::newConfigSettings() const { return d->settings; }

void dlgErrorEllipseConfig_t::submit()
{
    // Must come before accept(), whose accepted() signal may make a listener fetch
    // newConfigSettings at once.
    d->editor->read(d->settings);
    accept();
}

void dlgErrorEllipseConfig_t::updateRange()
{
    // Rewrites the range alone, in metres; unsaved choices in the two combo boxes stay.
    d->editor->rangeEdit()->setDistance(d->settings.range, vorn_common_qt::distanceMeters);
}

void dlgErrorEllipseConfig_t::checkAutoScale() { d->editor->checkAutoScale(); }

} // namespace qc
} // namespace tarsel
