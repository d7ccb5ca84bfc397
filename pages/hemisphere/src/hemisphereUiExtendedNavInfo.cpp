#include "vorn-gui-hemisphere/hemisphereUiExtendedNavInfo.h"

#include "ui_hemisphereUiExtendedNavInfo.h"

#include "vorn-message-hemisphere/remoteBramlet.h"

#include "vorn-common-qt/strings.h"

#include <QTimer>

namespace vorn_common_qt_gui {

using vorn_common_qt::NoDataString;

namespace {

constexpr int navStaleMs = 2000;

// The datum a differential source's positions are in: none and SBAS give
// WGS84, Atlas ITRF 2014; a relative source takes its base's datum, which
// the page does not know.
QString diffTypeDatumString(vorn_common_qt::hemisphereDiffType_t type)
{
    switch (int(type)) {
    case 0:
    case 11:
        return QStringLiteral("WGS84");
    case 1:
        return QStringLiteral("ITRF 2014");
    default:
        return vorn_common_qt::UnknownString;
    }
}

} // namespace

QString fixed4String(double value)
{
    return QStringLiteral("%1").arg(value, 0, 'f', 4, QLatin1Char('0'));
}

struct hemisphereUiExtendedNavInfo_t::private_t {
    vorn_common_qt::remoteBramlet_t* proxy = nullptr;
    Ui_hemisphereUiExtendedNavInfo form;
    QTimer stale;
};

hemisphereUiExtendedNavInfo_t::hemisphereUiExtendedNavInfo_t(vorn_common_qt::remoteBramlet_t* proxy)
    : QWidget(nullptr), d(new private_t)
{
    d->proxy = proxy;
    d->form.setupUi(this);
    d->stale.setSingleShot(true);
    connect(proxy, &vorn_common_qt::remoteBramlet_t::diffTypeUpdated, this,
            &hemisphereUiExtendedNavInfo_t::updateDiffType);
    connect(proxy, &vorn_common_qt::remoteBramlet_t::extNavInfoUpdated, this,
            &hemisphereUiExtendedNavInfo_t::updateExtendedNavInfo);
    connect(proxy, &vorn_common_qt::remoteDevice_t::positionUpdated, this,
            &hemisphereUiExtendedNavInfo_t::updateNavValid);
    connect(proxy, &vorn_common_qt::remoteDevice_t::corrStatusUpdated, this,
            &hemisphereUiExtendedNavInfo_t::updateStationId);
    connect(&d->stale, &QTimer::timeout, this, &hemisphereUiExtendedNavInfo_t::clear);
    updateDiffType();
    updateExtendedNavInfo();
}

// Whether the receiver's latest position record holds a position. Only
// the extended navigation and differential reports keep the page fresh:
// positions keep coming after those stop, and must not hold the page's
// other values on screen. So the row is written only while the page is
// fresh, and it goes stale with the rest.
void hemisphereUiExtendedNavInfo_t::updateNavValid()
{
    const auto& position = d->proxy->inputPosition();
    if (!position.valid || !d->stale.isActive())
        return;
    d->form.navValidLabel->setText(position.value.isValid() ? vorn_common_qt::YesString : vorn_common_qt::NoString);
}

// The station the corrections come from, as the receiver's GGA writes it;
// written, like "Nav Valid", only while the page is fresh.
void hemisphereUiExtendedNavInfo_t::updateStationId()
{
    const auto& station = d->proxy->diffRefID();
    if (!station.valid || !d->stale.isActive())
        return;
    d->form.stationIdLabel->setText(QStringLiteral("%1").arg(unsigned(station.value), 4, 10, QLatin1Char('0')));
}

hemisphereUiExtendedNavInfo_t::~hemisphereUiExtendedNavInfo_t()
{
    d->stale.stop();
    delete d;
}

void hemisphereUiExtendedNavInfo_t::updateDiffType()
{
    if (!d->proxy->diffTypeValid()) {
        clearDiffType();
        return;
    }
    const auto type = d->proxy->diffType();
    d->form.sourceTypeLabel->setText(vorn_common_qt::toString(type));
    d->form.datumLabel->setText(diffTypeDatumString(type));
    d->stale.start(navStaleMs);
}

void hemisphereUiExtendedNavInfo_t::clearDiffType()
{
    d->form.sourceTypeLabel->setText(NoDataString);
    d->form.datumLabel->setText(NoDataString);
}

void hemisphereUiExtendedNavInfo_t::updateExtendedNavInfo()
{
    if (!d->proxy->extNavInfoValid()) {
        clearExtendedNavInfo();
        return;
    }
    const auto& n = d->proxy->extNavInfo();
    auto& f = d->form;
    f.gpsTimeLabel->setText(QString::number(n.gpsSeconds, 'f', 0));
    f.gpsWeekLabel->setText(QString::number(n.gpsWeek, 10));
    f.stdDevLabel->setText(fixed4String(n.stdDevResiduals));
    f.velocityNorthLabel->setText(fixed4String(n.velocityNorth));
    f.velocityEastLabel->setText(fixed4String(n.velocityEast));
    f.velocityUpLabel->setText(fixed4String(n.velocityUp));
    d->stale.start(navStaleMs);
}

void hemisphereUiExtendedNavInfo_t::clearExtendedNavInfo()
{
    auto& f = d->form;
    for (QLabel* l : {f.gpsTimeLabel, f.gpsWeekLabel, f.stdDevLabel, f.velocityNorthLabel, f.velocityEastLabel,
                      f.velocityUpLabel})
        l->setText(NoDataString);
}

void hemisphereUiExtendedNavInfo_t::clear()
{
    clearDiffType();
    clearExtendedNavInfo();
    d->form.navValidLabel->setText(NoDataString);
    d->form.stationIdLabel->setText(NoDataString);
}

} // namespace vorn_common_qt_gui
