/*
 * Shows how many GPS and GLONASS almanacs the controller's two stores hold and the times of the
 * oldest and newest in each. The dialog only builds the frame and hands both stores to the widget.
 * The widget listens to each store's cleared and almanacUpdated signals, and every such signal
 * leads to updateUi(), which reads both stores afresh. The labels are the only place where figures
 * are kept, so there is no cached copy that could fall out of step with a store.
 */
#include "tarsel/qc/almanacInfo.h"

#include "tarsel/context.h"
#include "tarsel/controllerContext.h"

#include "vorn-common-qt/almanac.h"
#include "vorn-common-qt/remoteController.h"
#include "vorn-common-qt/strings.h"

#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace tarsel {
namespace qc {

using namespace vorn_common_qt;

namespace {

// The three value labels of one group box. The member order matters, because addColumn() fills the
// struct by position. The labels belong to their group box, not to this struct.
struct column_t
{
    QLabel *oldest = nullptr;
    QLabel *newest = nullptr;
    QLabel *count = nullptr;
};

// Builds one titled box and appends it to the row. The names array holds the object names of the
// three captions first, then those of the three values. For i = 1 the GPS box gets the caption
// "label_2" and the value "gpsNewestLabel", both in grid row 1.
column_t addColumn(QWidget *parent, QHBoxLayout *row, const QString &title, const char *boxName, const char *gridName,
                   const char *const names[6])
{
    auto *box = new QGroupBox(title, parent);
    box->setObjectName(QString::fromLatin1(boxName));
    box->setMinimumWidth(100);
    auto *grid = new QGridLayout(box);
    grid->setObjectName(QString::fromLatin1(gridName));
    const QString captions[] = {QObject::tr("Oldest:"), QObject::tr("Newest:"), QObject::tr("Count:")};
    QLabel *values[3];
    for (int i = 0; i < 3; ++i) {
        auto *c = new QLabel(captions[i], box);
        c->setObjectName(QString::fromLatin1(names[i]));
        values[i] = new QLabel(QStringLiteral("--"), box);
        values[i]->setObjectName(QString::fromLatin1(names[3 + i]));
        QFont f = values[i]->font();
        f.setWeight(QFont::Bold);
        values[i]->setFont(f);
        grid->addWidget(c, i, 0);
        grid->addWidget(values[i], i, 1);
    }
    // The expanding spacer in column 2 takes up the spare width, so a value stays next to its
    // caption when the box grows.
    grid->addItem(new QSpacerItem(40, 13, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    row->addWidget(box);
    return {values[0], values[1], values[2]};
}

// Both store classes offer num(), oldest() and newest(), so one template serves them. Without a
// store the labels keep the text they have, which is "--" after construction.
template <typename S>
void showStore(const S *store, const column_t &c, QString (*timeString)(unsigned))
{
    if (!store)
        return;
    const unsigned n = store->num();
    // The times are asked for only when the store holds something; an empty store shows the
    // no-data text twice and a count of 0.
    c.oldest->setText(n ? timeString(store->oldest()) : NoDataString);
    c.newest->setText(n ? timeString(store->newest()) : NoDataString);
    c.count->setText(QString::number(n));
}

} // namespace

struct almanacInfoWidget_t::private_t
{
    // Guarded pointers: they turn null when a store is destroyed, so a later updateUi() skips that
    // store instead of reading freed memory.
    QPointer<almMgrGps_t> gps;
    QPointer<almMgrGlonass_t> glonass;
    column_t gpsLabels;
    column_t glonassLabels;
};

almanacInfoWidget_t::almanacInfoWidget_t(QWidget *parent) : QWidget(parent), d(new private_t)
{
    setObjectName(QStringLiteral("almanacInfoWidget"));
    setWindowTitle(tr("Almanac Info"));
    resize(368, 133);
    setMinimumSize(368, 133);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    auto *group = new QGroupBox(tr("Current Almanac Info"), this);
    group->setObjectName(QStringLiteral("groupBox"));
    auto *row = new QHBoxLayout(group);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    static const char *const gpsNames[] = {"label", "label_2", "label_3", "gpsOldestLabel", "gpsNewestLabel",
                                           "gpsCountLabel"};
    static const char *const glonassNames[] = {"label_4", "label_5", "label_6", "glonassOldestLabel",
                                               "glonassNewestLabel", "glonassCountLabel"};
    d->gpsLabels = addColumn(group, row, tr("GPS"), "groupBox_2", "gridLayout_2", gpsNames);
    d->glonassLabels = addColumn(group, row, tr("GLONASS"), "groupBox_3", "gridLayout", glonassNames);
    layout->addWidget(group);
}

almanacInfoWidget_t::~almanacInfoWidget_t() { delete d; }

void almanacInfoWidget_t::setAlmMgrGps(almMgrGps_t *store)
{
    // Dropping the old store's connections first keeps it from triggering further updates, and
    // keeps setting the same store twice from connecting it twice.
    if (d->gps)
        disconnect(d->gps, nullptr, this, nullptr);
    d->gps = store;
    if (store) {
        connect(store, &almMgrGps_t::cleared, this, &almanacInfoWidget_t::updateUi);
        connect(store, &almMgrGps_t::almanacUpdated, this, &almanacInfoWidget_t::updateUi);
    }
    updateUi();
}

void almanacInfoWidget_t::setAlmMgrGlonass(almMgrGlonass_t *store)
{
    if (d->glonass)
        disconnect(d->glonass, nullptr, this, nullptr);
    d->glonass = store;
    if (store) {
        connect(store, &almMgrGlonass_t::cleared, this, &almanacInfoWidget_t::updateUi);
        connect(store, &almMgrGlonass_t::almanacUpdated, this, &almanacInfoWidget_t::updateUi);
    }
    updateUi();
}

void almanacInfoWidget_t::updateUi()
{
    // The store type is spelled out because the template could not deduce it from a QPointer; with
    // it given, the guarded pointer converts to a plain one.
    showStore<almMgrGps_t>(d->gps, d->gpsLabels, &almanacInfoWidget_t::timeString);
    showStore<almMgrGlonass_t>(d->glonass, d->glonassLabels, &almanacInfoWidget_t::timeString);
}

QString almanacInfoWidget_t::timeString(unsigned seconds)
{
    return utcTimeText(qint64(seconds));
}

struct dlgAlmanacInfo_t::private_t
{
    almanacInfoWidget_t *widget = nullptr;
};

dlgAlmanacInfo_t::dlgAlmanacInfo_t(tarsel::context_t *context, QWidget *parent)
    : mainWindowDialog_t(context, parent), d(new private_t)
{
    setObjectName(QStringLiteral("dlgAlmanacInfo"));
    setWindowTitle(tr("Almanac Info"));
    resize(560, 220);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setMinimumSize(0, 0);
    setBaseSize(560, 200);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    d->widget = new almanacInfoWidget_t(this);
    // Replaces the minimum height of 133 that the widget set for itself; its minimum width of 368
    // stays.
    d->widget->setMinimumHeight(102);
    layout->addWidget(d->widget, 1);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    remoteController_t *controller = context->controllerContext()->controller();
    // Each setter ends in updateUi(), so the labels are filled before the dialog is first shown.
    // The context must already have its controller here, as the pointer is used unchecked.
    d->widget->setAlmMgrGps(controller->almMgrGps());
    d->widget->setAlmMgrGlonass(controller->almMgrGlonass());
}

dlgAlmanacInfo_t::~dlgAlmanacInfo_t() { delete d; }

} // namespace qc
} // namespace tarsel
