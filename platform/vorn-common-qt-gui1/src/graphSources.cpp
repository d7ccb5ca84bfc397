/*
 * Supplies quality graphs with single figures read from a remote device. Each concrete graph hands
 * dataItemGraph_t its id, title, unit and a reader function; value() calls that reader, which
 * gives a number only for a valid and recent item. The concrete graphs pass 0 as both minimum and
 * maximum, which graph_t::valueRange() takes as no fixed range, so their axes follow the samples.
 */
#include "vorn_common_qt_gui/graphSources.h"

#include <vorn-common-qt/remoteDevice.h>
#include <vorn-common-qt/strings.h>

namespace vorn_common_qt_gui {

namespace {

using vorn_common_qt::remoteDevice_t;

// Leaves `out` untouched on failure, so the caller must go by the return value. The age test keeps
// a value that is no longer refreshed from being charted as if it were new.
template <typename T>
bool recent(const vorn_common_qt::dataItem_t<T> &item, double now, double &out)
{
    if (!item.valid || !vorn_common_qt::isDataRecent(item.time, now, dataItemGraph_t::MaxAge))
        return false;
    out = double(item.value);
    return true;
}

// The accessor is a template argument, which makes each instance a plain function with the same
// signature as none(), so either can serve as a reader.
template <typename T, const vorn_common_qt::dataItem_t<T> &(remoteDevice_t::*Item)() const>
bool readItem(const remoteDevice_t &device, double now, double &out)
{
    return recent((device.*Item)(), now, out);
}

// Never gives a value, so a graph built on it records no samples and its axis falls back to 0 to
// 1.
bool none(const remoteDevice_t &, double, double &)
{
    return false;
}

} // namespace

dataItemGraph_t::dataItemGraph_t(const QString &id, const QString &title, const QString &unit,
                                 reader_t reader, double minimum, double maximum, QObject *parent)
    : qualityGraph_t(id, title, unit, parent), m_reader(reader), m_min(minimum), m_max(maximum)
{
}

bool dataItemGraph_t::value(vorn_common_qt::remoteDevice_t *device, double now, double &out) const
{
    // A null device counts as having no value; the reader takes a reference, so it is not called
    // then.
    return device && m_reader(*device, now, out);
}

double dataItemGraph_t::minimum() const { return m_min; }
double dataItemGraph_t::maximum() const { return m_max; }

diffTypeGraph_t::diffTypeGraph_t(QObject *parent)
    : dataItemGraph_t("diff_type", tr("Differential Type"), QString(),
                      &readItem<int, &remoteDevice_t::correctionType>, 0, 0, parent)
{
}

numSatsGraph_t::numSatsGraph_t(QObject *parent)
    : dataItemGraph_t("num_sats", tr("Satellites Used"), QString(),
                      &readItem<unsigned, &remoteDevice_t::satsUsed>, 0, 0, parent)
{
}

diffAgeGraph_t::diffAgeGraph_t(QObject *parent)
    : dataItemGraph_t("diff_age", tr("Differential Age"), "s", none, 0, 0, parent)
{
}

hdopGraph_t::hdopGraph_t(QObject *parent)
    : dataItemGraph_t("hdop", tr("HDOP"), QString(),
                      &readItem<double, &remoteDevice_t::hdop>, 0, 0, parent)
{
}

vdopGraph_t::vdopGraph_t(QObject *parent)
    : dataItemGraph_t("vdop", tr("VDOP"), QString(),
                      &readItem<double, &remoteDevice_t::vdop>, 0, 0, parent)
{
}

pdopGraph_t::pdopGraph_t(QObject *parent)
    : dataItemGraph_t("pdop", tr("PDOP"), QString(),
                      &readItem<double, &remoteDevice_t::pdop>, 0, 0, parent)
{
}

fixTypeGraph_t::fixTypeGraph_t(QObject *parent)
    : dataItemGraph_t("fix_type", tr("Fix Type"), QString(), none, 0, 0, parent)
{
}

corrSatSnrGraph_t::corrSatSnrGraph_t(QObject *parent)
    : dataItemGraph_t("corr_sat_snr", tr("Correction Satellite SNR"), "dB-Hz",
                      &readItem<float, &remoteDevice_t::corrSatSnr>, 0, 0, parent)
{
}

rollGraph_t::rollGraph_t(QObject *parent)
    : dataItemGraph_t("roll", tr("Roll"), "°", none, 0, 0, parent)
{
}

pitchGraph_t::pitchGraph_t(QObject *parent)
    : dataItemGraph_t("pitch", tr("Pitch"), "°", none, 0, 0, parent)
{
}

heaveGraph_t::heaveGraph_t(QObject *parent)
    : dataItemGraph_t("heave", tr("Heave"), "m", none, 0, 0, parent)
{
}

} // namespace vorn_common_qt_gui
