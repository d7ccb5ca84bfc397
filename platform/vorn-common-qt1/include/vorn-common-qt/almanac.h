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

// GLONASS almanac, as the receivers report it (angles in half-cycles
// scaled to radians by the driver, times in seconds).
struct almanacGlonass_t {
    unsigned slot = 0;
    bool healthy = false;
    unsigned n4 = 0;          // four-year interval since 1996 (1 = 1996..1999)
    unsigned na = 0;          // day within that interval (1 .. 1461)
    double tau = 0;
    double lambda = 0;        // longitude of the first ascending node
    double i = 0;             // inclination correction
    double epsilon = 0;       // eccentricity
    double omega = 0;         // argument of perigee
    double tLambda = 0;       // time of the node within the day
    double T = 0;             // draconic period correction
    double dotDeltaT = 0;
    // Seconds since 1970 (UTC) of the node time.
    unsigned unixTime() const;
};

// Galileo, BeiDou and SBAS almanacs as the server keeps them: the satellite
// and its health, no orbit.
struct almanacSimple_t {
    unsigned id = 0;
    bool healthy = false;
    // No reference time is carried: 0.
    unsigned unixTime() const { return 0; }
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
    // Replaces the whole store (the server sends every almanac at once).
    void setAll(const QList<almanacGps_t>& list);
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
    void setAll(const QList<almanacGlonass_t>& list);
    void clear();
signals:
    void cleared();
    void almanacUpdated(const vorn_common_qt::almanacGlonass_t& almanac);
};

// One of the Galileo, BeiDou and SBAS stores.
class almMgrSimple_t : public QObject, public almMgrBase_t<almanacSimple_t> {
    Q_OBJECT
public:
    explicit almMgrSimple_t(QObject* parent = nullptr) : QObject(parent) {}
    void setAll(const QList<almanacSimple_t>& list);
    void clear();
signals:
    void cleared();
    void almanacUpdated(const vorn_common_qt::almanacSimple_t& almanac);
};

} // namespace vorn_common_qt

Q_DECLARE_METATYPE(vorn_common_qt::almanacSimple_t)
Q_DECLARE_METATYPE(vorn_common_qt::almanacGps_t)
Q_DECLARE_METATYPE(vorn_common_qt::almanacGlonass_t)

#endif
