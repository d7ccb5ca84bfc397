#ifndef VORN_COMMON_QT_QUALITYSETTINGS_H
#define VORN_COMMON_QT_QUALITYSETTINGS_H

// Thresholds that colour a device's quality displays, and the base of the
// quality-control settings a proxy creates. Families subclass both.

#include <QMap>
#include <QObject>

#include <string>

namespace zqconfig {
class config_t;
}

namespace vorn_common_qt {

class qualitySettings_t {
public:
    qualitySettings_t();
    qualitySettings_t(const qualitySettings_t&) = default;
    qualitySettings_t& operator=(const qualitySettings_t&) = default;
    virtual ~qualitySettings_t();

    // Back to the defaults.
    virtual void reset();
    // Keys: prefix + "quality_" + field name.
    virtual void save(zqconfig::config_t& config, const std::string& prefix) const;
    virtual void load(zqconfig::config_t& config, const std::string& prefix);
    // The quality (1 good, 2 warning, 3 bad) of a correction age in seconds.
    virtual int qualityDiffAge(double age) const;

    // Data fields in their declared order.
    float pdopLess = 0;
    float pdopGreater = 0;
    float hdopLess = 0;
    float hdopGreater = 0;
    float vdopLess = 0;
    float vdopGreater = 0;
    float fomLess = 0;
    float fomGreater = 0;
    float snrGreater = 0;
    float snrLess = 0;
    unsigned colorModeAuto2d = 0;
    unsigned ageLess = 0;
    unsigned ageGreater = 0;
    unsigned satUsedGreater = 0;
    unsigned satUsedLess = 0;
    unsigned colorFreqCa = 0;
    unsigned typeCorrYellow = 0;
    unsigned typeCorrRed = 0;
};

// Quality settings of every port, built on a controller.
class remoteController_t;
class allQualitySettings_t : public QObject {
    Q_OBJECT
public:
    explicit allQualitySettings_t(remoteController_t* controller, QObject* parent = nullptr);
    ~allQualitySettings_t() override;
    void useDefaults();
    // The settings of a port (created on first use).
    qualitySettings_t* settings(unsigned portId);

private:
    remoteController_t* controller_;
    QMap<unsigned, qualitySettings_t*> byPort_;
};

// Quality-control settings of one device.
class qcSettingsBase_t {
public:
    virtual ~qcSettingsBase_t();
    virtual void reset() = 0;
    virtual void save(zqconfig::config_t& config, const std::string& prefix) const = 0;
    virtual void load(zqconfig::config_t& config, const std::string& prefix) = 0;
};

// The library's own quality-control settings: position and height
// tolerances in metres.
class qcSettings_t : public qcSettingsBase_t {
public:
    qcSettings_t() { reset(); }
    void reset() override;
    void save(zqconfig::config_t& config, const std::string& prefix) const override;
    void load(zqconfig::config_t& config, const std::string& prefix) override;

    double horizontalLimit = 0;
    double verticalLimit = 0;
};

} // namespace vorn_common_qt

#endif
