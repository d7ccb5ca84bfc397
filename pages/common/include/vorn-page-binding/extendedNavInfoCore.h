#ifndef VORN_PAGE_BINDING_EXTENDEDNAVINFOCORE_H
#define VORN_PAGE_BINDING_EXTENDEDNAVINFOCORE_H

// The receiver's extended navigation record, read only, aged: 2000 ms after
// the last record every value falls back to "no data". Family gives the
// proxy and, in its tables, the name tables of the correction sources,
// failure codes, datums and geoids, and whether a correction service's name
// carries how it arrives (serviceSourceSuffix). A family whose datum name
// depends on the correction source gives datumName(datum, source type,
// source index); a form without the ambiguity row (starfireAmbiguitiesLabel)
// or the rapid-recovery row (rapidRecoveryLabel) has none.

#include "vorn-common-qt/strings.h"

#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <iterator>
#include <type_traits>

namespace vorn_common_qt_gui {

// The name at index i of a table, or "unknown" past its end.
template <std::size_t N>
QString tableName(const char* const (&table)[N], unsigned i)
{
    return i < N ? QString::fromLatin1(table[i]) : vorn_common_qt::UnknownString;
}

namespace page_detail {

template <typename Form, typename = void>
struct hasAmbiguityRow : std::false_type {};
template <typename Form>
struct hasAmbiguityRow<Form, std::void_t<decltype(&Form::starfireAmbiguitiesLabel)>> : std::true_type {};
template <typename Form, typename = void>
struct hasRapidRecoveryRow : std::false_type {};
template <typename Form>
struct hasRapidRecoveryRow<Form, std::void_t<decltype(&Form::rapidRecoveryLabel)>> : std::true_type {};
template <typename Family, typename = void>
struct hasDatumName : std::false_type {};
template <typename Family>
struct hasDatumName<Family, std::void_t<decltype(&Family::datumName)>> : std::true_type {};

} // namespace page_detail

template <typename Family, typename Form>
class extendedNavInfoCore_t {
public:
    using device_t = typename Family::device_t;
    using tables = typename Family::tables;
    static constexpr int staleMs = 2000;

    extendedNavInfoCore_t(QWidget* page, device_t* proxy_) : proxy(proxy_)
    {
        form.setupUi(page);
        stale.setSingleShot(true);
        QObject::connect(proxy, &device_t::extendedNavInfoUpdated, &context, [this] { update(); });
        QObject::connect(&stale, &QTimer::timeout, &context, [this] { clear(); });
        update();
    }

    void update();
    void clear();
    QString correctionSourceText(unsigned type, unsigned index) const;
    QString sbasSourceText(unsigned index) const;

private:
    device_t* proxy;
    Form form;
    QTimer stale;
    QObject context;
};

template <typename Family, typename Form>
void extendedNavInfoCore_t<Family, Form>::update()
{
    using namespace vorn_common_qt;
    if (!proxy->extendedNavInfoValid()) {
        clear();
        return;
    }
    const auto& n = proxy->extendedNavInfo();
    auto& f = form;
    const auto yesNo = [](bool b) { return b ? YesString : NoString; };
    const auto mm = [](double m) { return QString::number(m * 1000.0, 'f', 0); };
    const auto d4 = [](double v) { return QString::number(v, 'f', 4); };
    f.gpsTimeLabel->setText(QString::number(n.gpsTimeOfWeek, 'f', 0));
    f.gpsWeekLabel->setText(QString::number(n.gpsWeek));
    f.navValidLabel->setText(yesNo(n.navValid));
    f.sourceTypeLabel->setText(correctionSourceText(unsigned(n.navMode), unsigned(n.navSource)));
    QString datum;
    if constexpr (page_detail::hasDatumName<Family>::value)
        datum = Family::datumName(unsigned(n.datum), unsigned(n.navMode), unsigned(n.navSource));
    else
        datum = tableName(tables::datumNames, unsigned(n.datum));
    f.datumLabel->setText(datum + "/" +
                          (unsigned(n.geoid) == 0 ? NoneString : tableName(tables::geoidNames, unsigned(n.geoid))));
    f.stationIdLabel->setText(QString::number(n.dgpsStationId));
    f.failureCodeLabel->setText(QString::number(n.failureCode) + ":" +
                                tableName(tables::navFailureTexts, n.failureCode));
    if constexpr (page_detail::hasRapidRecoveryRow<Form>::value)
        f.rapidRecoveryLabel->setText(yesNo(n.rapidRecovery));
    // The record carries no ambiguity flag: the row claims nothing.
    if constexpr (page_detail::hasAmbiguityRow<Form>::value)
        f.starfireAmbiguitiesLabel->setText(NoDataString);
    f.setDeltaNorthLabel->setText(mm(n.tideNorth));
    f.setDeltaEastLabel->setText(mm(n.tideEast));
    f.setDeltaUpLabel->setText(mm(n.tideUp));
    f.latErrorLabel->setText(d4(n.latitudeStdDev));
    f.lonErrorLabel->setText(d4(n.longitudeStdDev));
    f.heightErrorLabel->setText(d4(n.heightStdDev));
    f.velocityNorthLabel->setText(d4(n.velocityNorth));
    f.velocityEastLabel->setText(d4(n.velocityEast));
    f.velocityUpLabel->setText(d4(n.velocityUp));
    stale.start(staleMs);
}

template <typename Family, typename Form>
void extendedNavInfoCore_t<Family, Form>::clear()
{
    auto& f = form;
    if constexpr (page_detail::hasAmbiguityRow<Form>::value)
        f.starfireAmbiguitiesLabel->setText(vorn_common_qt::NoDataString);
    if constexpr (page_detail::hasRapidRecoveryRow<Form>::value)
        f.rapidRecoveryLabel->setText(vorn_common_qt::NoDataString);
    for (QLabel* l : {f.gpsTimeLabel, f.gpsWeekLabel, f.navValidLabel, f.sourceTypeLabel, f.datumLabel,
                      f.stationIdLabel, f.failureCodeLabel, f.setDeltaUpLabel, f.setDeltaEastLabel, f.setDeltaNorthLabel, f.latErrorLabel, f.lonErrorLabel,
                      f.heightErrorLabel, f.velocityNorthLabel, f.velocityEastLabel, f.velocityUpLabel})
        l->setText(vorn_common_qt::NoDataString);
}

// "index:name", the name chosen by the source type: SBAS and L-band
// services (1, 2, 8) or RTK formats (3 to 7); type 0 is no source.
template <typename Family, typename Form>
QString extendedNavInfoCore_t<Family, Form>::correctionSourceText(unsigned type, unsigned index) const
{
    if (type == 0)
        return vorn_common_qt::NoneString;
    QString name;
    if (type == 1 || type == 2 || type == 8)
        name = sbasSourceText(index);
    else if (type >= 3 && type <= 7)
        name = tableName(tables::rtkFormatNames, index);
    else
        name = vorn_common_qt::UnknownString;
    return QString::number(index) + ":" + name;
}

// In a family that says so, the correction-service entries carry how the
// service arrives: over the air or over the Internet.
template <typename Family, typename Form>
QString extendedNavInfoCore_t<Family, Form>::sbasSourceText(unsigned index) const
{
    QString name = tableName(tables::sbasSourceNames, index);
    if (Family::serviceSourceSuffix && (index == 2 || index == 8) && proxy->starfireSourceValid()) {
        const unsigned source = unsigned(proxy->starfireSource());
        if (source == 0)
            name += " OTA";
        else if (source == 1)
            name += " OTI";
    }
    return name;
}

} // namespace vorn_common_qt_gui

#endif
