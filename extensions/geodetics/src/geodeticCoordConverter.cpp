#include "tarsel/geodetics/geodeticCoordConverter.h"

#include "tarsel/geodetics/geodeticSettings.h"
#include "settingsAccess.h"

#include "vorn-common-qt/dataItem.h"

using namespace zqgeodesy;
using vorn_common_qt::position_t;

namespace tarsel {
namespace geodetics {

namespace {

using step_t = bool (geodeticSettings_t::*)(const coordLL_t &, coordLL_t &);

// A datum shift whose failure marks the output invalid.
bool shiftPosition(step_t step, const position_t &in, position_t &out)
{
    coordLL_t result;
    if (!(settings()->*step)(coordFromPosition(in), result)) {
        out.latValid = out.lonValid = false;
        return false;
    }
    out = positionFromCoord(result);
    return true;
}

// A conversion of an in-range position whose failure leaves the output.
bool convertPosition(step_t step, const position_t &in, position_t &out)
{
    const coordLL_t from = coordFromPosition(in);
    coordLL_t result;
    if (!from.inRange() || !(settings()->*step)(from, result))
        return false;
    out = positionFromCoord(result);
    return true;
}

} // namespace

geodeticCoordConverter_t::geodeticCoordConverter_t(QObject *parent) : coordConverter_t(parent)
{
    connect(settings(), &geodeticSettings_t::displayCSChanged, this, &coordConverter_t::displayDatumChanged);
    connect(settings(), &geodeticSettings_t::displayCSChanged, this, &coordConverter_t::xyCoordSystemChanged);
}

bool geodeticCoordConverter_t::displayPosition(const position_t &in, position_t &out) const
{
    return shiftPosition(&geodeticSettings_t::inputToDisplayShift, in, out);
}

bool geodeticCoordConverter_t::inputPosition(const position_t &in, position_t &out) const
{
    return shiftPosition(&geodeticSettings_t::displayToInputShift, in, out);
}

bool geodeticCoordConverter_t::display2standard(const position_t &in, position_t &out) const
{
    return convertPosition(&geodeticSettings_t::displayToRaw, in, out);
}

bool geodeticCoordConverter_t::standard2display(const position_t &in, position_t &out) const
{
    return convertPosition(&geodeticSettings_t::rawToDisplay, in, out);
}

bool geodeticCoordConverter_t::input2standard(const position_t &in, position_t &out) const
{
    return convertPosition(&geodeticSettings_t::inputToRaw, in, out);
}

bool geodeticCoordConverter_t::standard2input(const position_t &in, position_t &out) const
{
    return convertPosition(&geodeticSettings_t::rawToInput, in, out);
}

bool geodeticCoordConverter_t::xyPosition(const position_t &in, QPointF &out) const
{
    const coordLL_t input = coordFromPosition(in);
    coordLL_t display;
    coordXY_t xy;
    if (!input.inRange() || !settings()->inputToDisplayShift(input, display) || !settings()->displayLL2XY(display, xy))
        return false;
    out = QPointF(xy.x, xy.y);
    return true;
}

bool geodeticCoordConverter_t::xy2input(const QPointF &in, position_t &out) const
{
    coordLL_t display, input;
    if (!settings()->displayXY2LL(coordXY_t(in.x(), in.y()), display)
        || !settings()->displayToInputShift(display, input))
        return false;
    out = positionFromCoord(input);
    return true;
}

bool geodeticCoordConverter_t::traverse(const position_t &start, double distance, double azimuth, position_t &out)
{
    // The stored values count, whatever the flags say.
    const coordUV_t from(start.lon, start.lat, KIND_GEOGRAPHIC);
    coordUV_t to;
    if (!settings()->displayTraverse(from, distance, azimuth, to))
        return false;
    if (to.kind != KIND_GEOGRAPHIC) {
        out.latValid = out.lonValid = false;
        out.lat = out.lon = UNSET;
        return false;
    }
    out.lat = to.v;
    out.lon = to.u;
    out.latValid = out.lonValid = true;
    return true;
}

bool geodeticCoordConverter_t::convergence(const QPointF &xy, double &out) const
{
    if (xy.x() == UNSET || xy.y() == UNSET)
        return false;
    coordLL_t ll;
    zone_t::factors_t factors;
    if (!settings()->displayXY2LL(coordXY_t(xy.x(), xy.y()), ll) || !settings()->displayCS().factors(ll, factors))
        return false;
    out = factors.convergence;
    return true;
}

} // namespace geodetics
} // namespace tarsel
