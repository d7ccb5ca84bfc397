#ifndef VORN_GUI_OUTPUT_OUTPUTUISETTINGS_H
#define VORN_GUI_OUTPUT_OUTPUTUISETTINGS_H

// The settings page of an output device: which input device it forwards and
// in which formats. The whole configuration is one record of the proxy: one
// update shows it, the first valid record seeds every format group, and
// Apply sends one whole record.

#include <QWidget>

namespace vorn_common_qt {
class deviceInfo_t;
class remoteOutputDevice_t;
struct outputCfg_t;
} // namespace vorn_common_qt

namespace vorn_common_qt_gui {

class errorText_t;

class outputUiSettings_t : public QWidget {
    Q_OBJECT
public:
    explicit outputUiSettings_t(vorn_common_qt::remoteOutputDevice_t* device);
    ~outputUiSettings_t() override;

    // The device information of the device chosen as input; null when no
    // device has the chosen id.
    const vorn_common_qt::deviceInfo_t* deviceInfoFromPortId() const;

public slots:
    void submit();
    void reset();
    void updateOutputConfig();

    void updateNmeaOutputConfig(const vorn_common_qt::outputCfg_t& cfg);
    void updateVornOutputConfig(const vorn_common_qt::outputCfg_t& cfg);
    void updateDpggaOutputConfig(const vorn_common_qt::outputCfg_t& cfg);
    void updateRawOutputConfig(const vorn_common_qt::outputCfg_t& cfg);
    void updateOtherOutputConfig(const vorn_common_qt::outputCfg_t& cfg);
    void updateMbrtkOutputConfig(const vorn_common_qt::outputCfg_t& cfg);

    void resetOutputConfig();
    void resetInputPort();

    void resetNmeaOutputConfig(const vorn_common_qt::outputCfg_t& cfg);
    void resetVornOutputConfig(const vorn_common_qt::outputCfg_t& cfg);
    void resetDpggaOutputConfig(const vorn_common_qt::outputCfg_t& cfg);
    void resetRawOutputConfig(const vorn_common_qt::outputCfg_t& cfg);
    void resetOtherOutputConfig(const vorn_common_qt::outputCfg_t& cfg);
    void resetMbrtkOutputConfig(const vorn_common_qt::outputCfg_t& cfg);

    void submitOutputConfig(vorn_common_qt_gui::errorText_t& errors);

    void checkInputDevice();
    void checkFilterOutput();
    void updateSettingsGroup();

    void noticeDeviceDestroyed();
    void noticeInputDeviceDestroyed();
    void updateInputDeviceLabel();
    // Asks the device for its configuration (the page's Query button).
    void query();

private:
    struct private_t;
    // The enabling rules of the chosen input device (all but the forced
    // talker, which follows only a change of the choice).
    void applyInputRules();
    // The raw lists and labels of a newly chosen input device.
    void followRawRows();
    private_t* d;
};

} // namespace vorn_common_qt_gui

#endif
