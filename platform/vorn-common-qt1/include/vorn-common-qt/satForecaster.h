#ifndef VORN_COMMON_QT_SATFORECASTER_H
#define VORN_COMMON_QT_SATFORECASTER_H

// Predicts which GPS satellites a position sees at a time, and the
// dilutions of precision they give, from the almanac store.

#include <QList>
#include <QObject>

namespace vorn_common_qt {

class almMgrGps_t;
class almMgrGlonass_t;
struct almanacGps_t;

struct satForecast_t {
    unsigned prn = 0;
    double azimuth = 0;    // radians from north, clockwise
    double elevation = 0;  // radians
};

struct satForecastOutput_t {
    double time = 0;           // seconds since 1970
    QList<satForecast_t> sats; // satellites above the mask
    int numSats = 0;
    bool dopValid = false;     // at least four satellites
    double gdop = 0;
    double pdop = 0;
    double hdop = 0;
    double vdop = 0;
};

class satForecaster_t : public QObject {
    Q_OBJECT
public:
    explicit satForecaster_t(QObject* parent = nullptr);
    void setAlmMgrGps(const almMgrGps_t* mgr) { gps_ = mgr; }
    void setAlmMgrGlonass(const almMgrGlonass_t* mgr) { glonass_ = mgr; }

    void setPosition(double lat, double lon, double height);
    void setElevationMask(double radians) { mask_ = radians; }
    // Seconds since 1970 (UTC).
    void setForecastTime(double seconds);
    bool forecastTimeValid() const { return timeValid_; }
    // False when the time or position is unset or no almanac is stored.
    bool forecast(satForecastOutput_t& out) const;

    // Earth-fixed position (m) of a satellite at a GPS time (seconds since
    // the GPS epoch).
    static void satellitePosition(const almanacGps_t& a, double gpsSeconds, double xyz[3]);

private:
    const almMgrGps_t* gps_ = nullptr;
    const almMgrGlonass_t* glonass_ = nullptr;
    double lat_ = 0, lon_ = 0, height_ = 0;
    bool positionValid_ = false;
    double mask_ = 0;
    double time_ = 0;
    bool timeValid_ = false;
};

} // namespace vorn_common_qt

#endif
