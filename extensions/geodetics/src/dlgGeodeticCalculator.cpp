#include "tarsel/geodetics/dlgGeodeticCalculator.h"

#include "tarsel/geodetics/geodeticSettings.h"
#include "settingsAccess.h"
#include "dialogHelpers.h"

#include "vorn_common_qt_gui/coordinateEdits.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <cmath>

using namespace zqgeodesy;
using vorn_common_qt_gui::latitudeEdit_t;
using vorn_common_qt_gui::longitudeEdit_t;

namespace tarsel {
namespace geodetics {

namespace {
constexpr double pi = 3.14159265358979323846;

// A signed decimal number of any size: a projection far from its origin or
// a range half round the earth in feet must show whole, with its sign.
// Characters is the width the field makes room for.
QLineEdit *numberField(const QString &name, int characters, const QString &text, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[-+]?[0-9]*(\\.[0-9]*)?")), edit));
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QString(characters, QLatin1Char('0'))) + 12);
    edit->setText(text);
    return edit;
}
} // namespace

struct dlgGeodeticCalculator_t::point_t {
    int number = 1;
    coordLL_t ll;  // display system; unset until entered
    latitudeEdit_t *lat = nullptr;
    longitudeEdit_t *lon = nullptr;
    QLineEdit *northing = nullptr;
    QLineEdit *easting = nullptr;

    void build(int n, QGroupBox *group)
    {
        number = n;
        const QString prefix = n == 1 ? "firstPoint" : "secondPoint";
        auto *grid = new QGridLayout(group);
        lat = new latitudeEdit_t(group);
        lat->setObjectName(prefix + "LatEdit");
        lat->setFocusPolicy(Qt::TabFocus);
        lon = new longitudeEdit_t(group);
        lon->setObjectName(prefix + "LonEdit");
        lon->setFocusPolicy(Qt::TabFocus);
        northing = numberField(prefix + "NorthingLineEdit", 14, "00000000.000", group);
        easting = numberField(prefix + "EastingLineEdit", 14, "00000000.000", group);
        const QString labels[] = {tr("Latitude:"), tr("Longitude:"), tr("Northing:"), tr("Easting:")};
        QWidget *inputs[] = {lat, lon, northing, easting};
        for (int row = 0; row < 4; ++row) {
            grid->addWidget(new QLabel(labels[row], group), row, 0);
            grid->addWidget(inputs[row], row, 2);
        }
        grid->addItem(new QSpacerItem(172, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
        grid->addItem(new QSpacerItem(172, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), n == 1 ? 3 : 2, 1);
    }
    static QString tr(const char *text) { return dlgGeodeticCalculator_t::tr(text); }
    QString name() const { return QString("Point %1").arg(number); }
};

struct dlgGeodeticCalculator_t::private_t {
    point_t first, second;
    QLineEdit *range = nullptr;
    QLineEdit *bearing = nullptr;
    QLabel *status = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
};

dlgGeodeticCalculator_t::dlgGeodeticCalculator_t(tarsel::context_t *context, QWidget *parent)
    : mainWindowDialog_t(context, parent), d(new private_t)
{
    setObjectName("dlgGeodeticCalculator");
    setWindowTitle(tr("Geodetic Calculator"));
    resize(450, 532);
    setMinimumSize(450, 532);
    setBaseSize(450, 437);
    auto *layout = new QVBoxLayout(this);

    auto *group1 = new QGroupBox(tr("Point 1"), this);
    group1->setObjectName("groupBox");
    d->first.build(1, group1);
    auto *group2 = new QGroupBox(tr("Point 2"), this);
    group2->setObjectName("groupBox_2");
    d->second.build(2, group2);
    auto *group3 = new QGroupBox(tr("Range and Bearing"), this);
    group3->setObjectName("groupBox_3");
    auto *grid3 = new QGridLayout(group3);
    d->range = numberField("rangeLineEdit", 14, "000000.000", group3);
    d->bearing = numberField("bearingLineEdit", 8, "000.00", group3);
    grid3->addWidget(new QLabel(tr("Range:"), group3), 0, 0);
    grid3->addItem(new QSpacerItem(177, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    grid3->addWidget(d->range, 0, 2);
    grid3->addWidget(new QLabel(tr("Bearing:"), group3), 1, 0);
    grid3->addWidget(d->bearing, 1, 2);
    d->status = statusLine(this);

    QGroupBox *buttons = nullptr;
    d->buttonBox = geodetics::buttonGroup(QDialogButtonBox::Close, this, buttons);

    layout->addWidget(group1);
    layout->addWidget(group2);
    layout->addWidget(group3);
    layout->addWidget(d->status);
    layout->addItem(new QSpacerItem(20, 1, QSizePolicy::Minimum, QSizePolicy::Expanding));
    layout->addWidget(buttons);

    QWidget *order[] = {d->buttonBox, d->first.lat, d->first.lon, d->first.northing, d->first.easting,
                        d->second.lat, d->second.lon, d->second.northing, d->second.easting, d->range, d->bearing};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(d->buttonBox, &QDialogButtonBox::rejected, this, &QWidget::hide);
    connect(d->first.lat, &latitudeEdit_t::editingFinished, this, &dlgGeodeticCalculator_t::updateFromFirstPointLatLon);
    connect(d->first.lat, &latitudeEdit_t::dirComboIndexChanged, this, &dlgGeodeticCalculator_t::updateFromFirstPointLatLon);
    connect(d->first.lon, &longitudeEdit_t::editingFinished, this, &dlgGeodeticCalculator_t::updateFromFirstPointLatLon);
    connect(d->first.lon, &longitudeEdit_t::dirComboIndexChanged, this, &dlgGeodeticCalculator_t::updateFromFirstPointLatLon);
    connect(d->first.easting, &QLineEdit::editingFinished, this, &dlgGeodeticCalculator_t::updateFromFirstPointXY);
    connect(d->first.northing, &QLineEdit::editingFinished, this, &dlgGeodeticCalculator_t::updateFromFirstPointXY);
    connect(d->second.lat, &latitudeEdit_t::editingFinished, this, &dlgGeodeticCalculator_t::updateFromSecondPointLatLon);
    connect(d->second.lat, &latitudeEdit_t::dirComboIndexChanged, this, &dlgGeodeticCalculator_t::updateFromSecondPointLatLon);
    connect(d->second.lon, &longitudeEdit_t::editingFinished, this, &dlgGeodeticCalculator_t::updateFromSecondPointLatLon);
    connect(d->second.lon, &longitudeEdit_t::dirComboIndexChanged, this, &dlgGeodeticCalculator_t::updateFromSecondPointLatLon);
    connect(d->second.easting, &QLineEdit::editingFinished, this, &dlgGeodeticCalculator_t::updateFromSecondPointXY);
    connect(d->second.northing, &QLineEdit::editingFinished, this, &dlgGeodeticCalculator_t::updateFromSecondPointXY);
    connect(d->range, &QLineEdit::editingFinished, this, &dlgGeodeticCalculator_t::updateFromRangeBearing);
    connect(d->bearing, &QLineEdit::editingFinished, this, &dlgGeodeticCalculator_t::updateFromRangeBearing);
    connect(vorn_common_qt_gui::guiSettings_t::get(), &vorn_common_qt_gui::guiSettings_t::distanceUnitChanged, this,
            &dlgGeodeticCalculator_t::handleUnitsChange);
}

dlgGeodeticCalculator_t::~dlgGeodeticCalculator_t()
{
    delete d;
}

void dlgGeodeticCalculator_t::updateFromFirstPointLatLon()
{
    updateFromLatLon(d->first);
}

void dlgGeodeticCalculator_t::updateFromSecondPointLatLon()
{
    updateFromLatLon(d->second);
}

void dlgGeodeticCalculator_t::updateFromFirstPointXY()
{
    updateFromXY(d->first);
}

void dlgGeodeticCalculator_t::updateFromSecondPointXY()
{
    updateFromXY(d->second);
}

bool dlgGeodeticCalculator_t::writeXY(point_t &point)
{
    coordXY_t xy;
    if (!settings()->displayLL2XY(point.ll, xy))
        return false;
    setDistanceField(point.easting, xy.x);
    setDistanceField(point.northing, xy.y);
    return true;
}

void dlgGeodeticCalculator_t::updateFromLatLon(point_t &point)
{
    point.ll = coordLL_t(point.lon->radians(), point.lat->radians());
    if (!writeXY(point)) {
        showStatus(d->status, tr("Failed to update easting and northing for %1.").arg(point.name()), false);
        return;
    }
    calculateRangeAndBearing();
}

void dlgGeodeticCalculator_t::updateFromXY(point_t &point)
{
    const coordXY_t xy(distanceField(point.easting), distanceField(point.northing));
    if (!settings()->displayXY2LL(xy, point.ll)) {
        showStatus(d->status, tr("Failed to update latitude and longitude for %1.").arg(point.name()), false);
        return;
    }
    point.lat->setLatitude(point.ll.lat);
    point.lon->setLongitude(point.ll.lon);
    calculateRangeAndBearing();
}

void dlgGeodeticCalculator_t::calculateRangeAndBearing()
{
    for (const point_t *p : {&d->first, &d->second})
        if (!p->ll.inRange()) {
            showStatus(d->status, tr("Coordinates for %1 are invalid.").arg(p->name()), false);
            return;
        }
    double range = 0, bearing = 0;
    if (!settings()->displayInverse(coordUV_t(d->first.ll.lon, d->first.ll.lat, KIND_GEOGRAPHIC),
                                    coordUV_t(d->second.ll.lon, d->second.ll.lat, KIND_GEOGRAPHIC), range, bearing)) {
        showStatus(d->status, tr("Failed to calculate range and bearing from Point 1 to Point 2"), false);
        return;
    }
    setDistanceField(d->range, range, 10);
    d->bearing->setText(fixedText(range < 0.001 ? 0.0 : bearing * 180.0 / pi, 6, 2));
    showStatus(d->status, tr("Successfully calculated range and bearing from Point 1 to Point 2."), true);
}

void dlgGeodeticCalculator_t::updateFromRangeBearing()
{
    const double range = distanceField(d->range);
    const double bearing = fieldValue(d->bearing) * pi / 180.0;
    if (bearing < 0 || bearing > 2 * pi) {
        showStatus(d->status, tr("Invalid bearing entered."), false);
        return;
    }
    coordUV_t result(UNSET, UNSET, KIND_EMPTY);
    const bool ok = settings()->displayTraverse(coordUV_t(d->first.ll.lon, d->first.ll.lat, KIND_GEOGRAPHIC), range,
                                                bearing, result);
    d->second.ll = result.kind == KIND_GEOGRAPHIC ? coordLL_t(result.u, result.v) : coordLL_t();
    if (!ok || !d->second.ll.inRange()) {
        showStatus(d->status, tr("Failed to calculate Point 2 coordinates from range and bearing."), false);
        return;
    }
    d->second.lat->setLatitude(d->second.ll.lat);
    d->second.lon->setLongitude(d->second.ll.lon);
    if (!writeXY(d->second)) {
        setDistanceField(d->second.easting, 0);
        setDistanceField(d->second.northing, 0);
        showStatus(d->status, tr("Failed to project range and bearing point to display coordinate system."), false);
        return;
    }
    showStatus(d->status, tr("Successfully calculated Point 2 coordinates from Point 1 and entered range and bearing."),
               true);
}

void dlgGeodeticCalculator_t::handleUnitsChange()
{
    for (point_t *p : {&d->first, &d->second}) {
        // From the edits, not from the stored point.
        const coordLL_t stored = p->ll;
        p->ll = coordLL_t(p->lon->radians(), p->lat->radians());
        const bool ok = writeXY(*p);
        p->ll = stored;
        if (!ok) {
            showStatus(d->status, tr("Failed to update easting and northing for %1 in distance units.").arg(p->name()),
                       false);
            return;
        }
    }
    calculateRangeAndBearing();
}

} // namespace geodetics
} // namespace tarsel
