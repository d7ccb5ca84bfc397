#include "vorn-gui-torvel/torvelUiVHDInfo.h"

#include "ui_torvelUiVHDInfo.h"

#include "vorn-common-qt/strings.h"
#include "vorn-message-pannix/remotePannixDevice.h"

#include <QTimer>

#include <cmath>

namespace vorn_common_qt_gui {

namespace {

constexpr int staleMs = 2500;

// The heading in [0, 360) at the three decimals shown: a raw heading near
// north plus the attitude correction can pass 360 or fall below 0, and a
// value just below 360 must not show as 360.000.
double wrapHeading(double degrees)
{
    double h = std::fmod(std::round(degrees * 1000.0) / 1000.0, 360.0);
    if (h < 0)
        h += 360.0;
    if (h >= 360.0 || h == 0.0)  // 0.0 also turns -0 into 0
        h = 0.0;
    return h;
}

} // namespace

struct torvelUiVHDInfo_t::private_t {
    vorn_common_qt::remoteTorvelDevice_t* proxy = nullptr;
    Ui_torvelUiVHDInfo form;
    QTimer stale;
};

torvelUiVHDInfo_t::torvelUiVHDInfo_t(vorn_common_qt::remoteTorvelDevice_t* proxy)
    : QWidget(nullptr), d(new private_t)
{
    d->proxy = proxy;
    d->form.setupUi(this);
    // Connected by name: a device without the signal leaves the page cleared.
    if (proxy && proxy->metaObject()->indexOfSignal("vhdInfoUpdated(double,double,double,double)") >= 0)
        connect(proxy, SIGNAL(vhdInfoUpdated(double, double, double, double)), this,
                SLOT(updateVHDInfo(double, double, double, double)));
    d->stale.setSingleShot(true);
    connect(&d->stale, &QTimer::timeout, this, &torvelUiVHDInfo_t::clearVHDInfo);
    clearVHDInfo();
}

torvelUiVHDInfo_t::~torvelUiVHDInfo_t()
{
    d->stale.stop();
    delete d;
}

void torvelUiVHDInfo_t::updateVHDInfo(double rawHeading, double attitude, double baseline, double headingRMS)
{
    auto& f = d->form;
    f.correctedHeadingLabel->setText(QString::number(wrapHeading(rawHeading + attitude), 'f', 3));
    f.rawHeadingLabel->setText(QString::number(rawHeading, 'f', 2));
    f.attitudeLabel->setText(QString::number(attitude, 'f', 3));
    f.baselineLabel->setText(QString::number(baseline, 'f', 3));
    f.headingRMSLabel->setText(QString::number(headingRMS, 'f', 3));
    d->stale.start(staleMs);
}

void torvelUiVHDInfo_t::clearVHDInfo()
{
    auto& f = d->form;
    for (QLabel* l : {f.correctedHeadingLabel, f.rawHeadingLabel, f.attitudeLabel, f.baselineLabel, f.headingRMSLabel})
        l->setText(vorn_common_qt::NoDataString);
}

} // namespace vorn_common_qt_gui
