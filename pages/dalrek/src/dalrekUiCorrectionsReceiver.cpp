/*
 * Shows the live statistics of the tracked correction satellite and whether it was selected
 * automatically, and hosts the shared almanac part. The proxy's signals drive the labels, while a
 * timer blanks the statistics when no new ones arrive. Apply and Reset are passed on to the
 * almanac part, and Query asks the receiver through the proxy.
 */
#include "vorn-gui-dalrek/dalrekUiCorrectionsReceiver.h"

#include "dalrekPageFamily.h"
#include "ui_dalrekUiCorrectionsReceiver.h"

#include "vorn-page-binding/correctionAlmanacPart.h"

#include "vorn-common-qt/strings.h"
#include "vorn_common_qt_gui/errorText.h"

#include <QPushButton>
#include <QTimer>

#include <iterator>
#include <memory>

namespace vorn_common_qt_gui {

namespace {

// Statistics older than this are no longer shown.
constexpr int statsLifetimeMs = 2000;

} // namespace

// The receiver tracks one correction satellite: its statistics are shown
// as they come and blanked once they stop coming.
struct dalrekUiCorrectionsReceiver_t::private_t {
    using device_t = vorn_common_qt::remoteDalrekDevice_t;

    private_t(QWidget* page, device_t* proxy);

    void updateCorrSatStats();
    void clearCorrSatStats();
    void updateCorrSatAuto();

    device_t* proxy;
    Ui_dalrekUiCorrectionsReceiver form;
    std::unique_ptr<correctionAlmanacPart_t<dalrekPageFamily_t, Ui_dalrekUiCorrectionsReceiver>> almanac;
    // A child of the page, which deletes it; not owned here.
    QTimer* statsTimer = nullptr;
    // Connections made for the page end with it.
    QObject context;
};

dalrekUiCorrectionsReceiver_t::private_t::private_t(QWidget* page, device_t* proxy_) : proxy(proxy_)
{
    auto& f = form;
    f.setupUi(page);
    // Takes the form, so the form must be set up first.
    almanac = std::make_unique<correctionAlmanacPart_t<dalrekPageFamily_t, Ui_dalrekUiCorrectionsReceiver>>(
        page, proxy, form);
    auto* queryButton = new QPushButton(QWidget::tr("Query"), page);
    queryButton->setObjectName(QStringLiteral("queryButton"));
    f.statusButtonBox->addButton(queryButton, QDialogButtonBox::ActionRole);
    // The page is known here only as a QWidget, so its slots are found by name at run time.
    // Renaming query(), submit() or reset() would still compile but leave the button without
    // effect.
    QObject::connect(queryButton, SIGNAL(clicked()), page, SLOT(query()));
    QObject::connect(f.buttonBox->button(QDialogButtonBox::Apply), SIGNAL(clicked()), page, SLOT(submit()));
    QObject::connect(f.buttonBox->button(QDialogButtonBox::Reset), SIGNAL(clicked()), page, SLOT(reset()));
    QObject::connect(proxy, &device_t::corrSatStatsUpdated, &context, [this] { updateCorrSatStats(); });
    // The signal is overloaded, hence the qOverload. Its argument is dropped, as
    // updateCorrSatAuto() reads the selection from the proxy.
    QObject::connect(proxy, qOverload<int>(&device_t::corrSatSelected), &context, [this] { updateCorrSatAuto(); });
    QObject::connect(proxy, &device_t::corrSatAutoSelected, &context, [this] { updateCorrSatAuto(); });
    statsTimer = new QTimer(page);
    QObject::connect(statsTimer, &QTimer::timeout, &context, [this] { clearCorrSatStats(); });
    // The timer must exist by now, because valid statistics start it at once.
    updateCorrSatStats();
    updateCorrSatAuto();
}

// Shows the proxy's current statistics and restarts the timer, so the labels last statsLifetimeMs
// beyond the latest update. With updates every second they are never blanked; after the last one
// they are blanked 2 seconds later.
void dalrekUiCorrectionsReceiver_t::private_t::updateCorrSatStats()
{
    if (!proxy->corrSatStatsValid()) {
        clearCorrSatStats();
        return;
    }
    auto& f = form;
    const auto& s = proxy->corrSatStats();
    const auto& names = dalrekPageTables_t::lbandDemodStateNames;
    // A state beyond the name table is shown as unknown instead of reading past its end.
    f.signalStatusLabel->setText(s.trackingState < std::size(names) ? QString(names[s.trackingState])
                                                                     : vorn_common_qt::UnknownString);
    f.snrLabel->setText(QString::number(double(s.snr), 'f', 2));
    f.packetsIdleLabel->setText(QString::number(double(s.idlePercent), 'f', 2) + "%");
    // The receiver reports the good share and the label shows the rest: 98.5 good gives "1.50%"
    // bad.
    f.packetsBadLabel->setText(QString::number(100.0 - double(s.goodPercent), 'f', 2) + "%");
    f.resyncLabel->setText(QString::number(s.resyncCount));
    f.currentSatIdLabel->setText(QString::number(s.satId));
    statsTimer->start(statsLifetimeMs);
}

// The timer is not stopped here and repeats; each further timeout only writes the same text again
// until new statistics restart it.
void dalrekUiCorrectionsReceiver_t::private_t::clearCorrSatStats()
{
    auto& f = form;
    for (QLabel* l : {f.signalStatusLabel, f.snrLabel, f.packetsIdleLabel, f.packetsBadLabel, f.resyncLabel,
                      f.currentSatIdLabel})
        l->setText(vorn_common_qt::NoDataString);
}

// Validity is tested first: until a selection is known the label shows no data rather than a
// misleading no.
void dalrekUiCorrectionsReceiver_t::private_t::updateCorrSatAuto()
{
    auto* p = proxy;
    form.autoSelectLabel->setText(!p->corrSatSelectionValid() ? vorn_common_qt::NoDataString
                                  : p->corrSatSelectionIsAuto() ? vorn_common_qt::YesString
                                                                : vorn_common_qt::NoString);
}

dalrekUiCorrectionsReceiver_t::dalrekUiCorrectionsReceiver_t(vorn_common_qt::remoteDalrekDevice_t* proxy)
    : QWidget(nullptr), d(new private_t(this, proxy))
{
}

// Ends the connections before the QWidget base destroys the labels and the timer.
dalrekUiCorrectionsReceiver_t::~dalrekUiCorrectionsReceiver_t() { delete d; }

// Only the switch policy goes on Apply; the satellite goes from its dialog.
void dalrekUiCorrectionsReceiver_t::submit()
{
    errorText_t errors;
    d->almanac->submit(errors);
    errors.report(this);
}

void dalrekUiCorrectionsReceiver_t::reset() { d->almanac->reset(); }

void dalrekUiCorrectionsReceiver_t::query()
{
    auto* p = d->proxy;
    p->queryNetPriority();
    p->queryRtgUseMode();
    p->queryCorrSats();
    p->queryCorrSatSelected();
    p->queryWqlAlmanacInfo();
    p->queryStarfireAlmStatus();
    p->queryStarfireAlmSwitchPolicy();
}

} // namespace vorn_common_qt_gui
