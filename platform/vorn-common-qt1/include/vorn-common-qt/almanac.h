#ifndef VORN_COMMON_QT_ALMANAC_H
#define VORN_COMMON_QT_ALMANAC_H

// Almanac stores of the device-server connection, one per constellation,
// keyed by satellite number.

#include <QMap>
#include <QMetaType>
#include <QObject>

#include <cstdint>

namespace vorn_common_qt {

// GPS almanac (angles in radians, times in seconds).
struct almanacGps_t {
    unsigned prn = 0;
    unsigned health = 0;
    unsigned week = 0;      // full GPS week of the reference time
    double toa = 0;         // reference time of week
    double e = 0;           // eccentricity
    double sqrtA = 0;       // square root of the semi-major axis (m^1/2)
    double omega0 = 0;      // longitude of the ascending node at weekly epoch
    double i0 = 0;          // inclination
    double omega = 0;       // argument of perigee
    double m0 = 0;          // mean anomaly at reference time
    double omegaDot = 0;    // rate of right ascension
    double af0 = 0;
    double af1 = 0;
    // Seconds since 1970 (UTC) of the reference time.
    unsigned unixTime() const;
};

// GLONASS almanac, as the receivers report it.
struct almanacGlonass_t {
    unsigned slot = 0;
    int frequency = 0;
    unsigned health = 0;
    unsigned day = 0;        // day within the four-year interval
    unsigned year4 = 0;      // four-year interval number since 1996
    double lambda = 0;       // longitude of the first ascending node
    double tLambda = 0;      // time of that node in the day
    double deltaI = 0;
    double deltaT = 0;
    double deltaTDot = 0;
    double e = 0;
    double omega = 0;
    unsigned unixTime = 0;   // reference time, seconds since 1970
};

template <typename A>
class almMgrBase_t {
public:
    unsigned num() const { return unsigned(byId_.size()); }
    // Reference times of the oldest and newest almanac (0 when none).
    unsigned oldest() const;
    unsigned newest() const;
    const A* almanac(unsigned id) const
    {
        auto it = byId_.constFind(id);
        return it == byId_.constEnd() ? nullptr : &it.value();
    }
    QList<A> all() const { return byId_.values(); }

protected:
    QMap<unsigned, A> byId_;
};

class almMgrGps_t : public QObject, public almMgrBase_t<almanacGps_t> {
    Q_OBJECT
public:
    explicit almMgrGps_t(QObject* parent = nullptr) : QObject(parent) {}
    void update(const almanacGps_t& a);
    void clear();
signals:
    void cleared();
    void almanacUpdated(const vorn_common_qt::almanacGps_t& almanac);
};

class almMgrGlonass_t : public QObject, public almMgrBase_t<almanacGlonass_t> {
    Q_OBJECT
public:
    explicit almMgrGlonass_t(QObject* parent = nullptr) : QObject(parent) {}
    void update(const almanacGlonass_t& a);
    void clear();
signals:
    void cleared();
    void almanacUpdated(const vorn_common_qt::almanacGlonass_t& almanac);
};

} // namespace vorn_common_qt

Q_DECLARE_METATYPE(vorn_common_qt::almanacGps_t)
Q_DECLARE_METATYPE(vorn_common_qt::almanacGlonass_t)

#endif
