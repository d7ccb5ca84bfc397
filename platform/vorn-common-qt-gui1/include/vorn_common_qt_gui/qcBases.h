#pragma once

// Bases of the quality-control parts that a device GUI may supply: the
// quality-control panel, the two settings editors, the graph set and the
// quality-control graphs view.

#include <QObject>
#include <QWidget>

namespace vorn_common_qt {
class remoteDevice_t;
class qcSettingsBase_t;
class qualitySettings_t;
}

namespace vorn_common_qt_gui {

class qcPanelBase_t : public QWidget
{
    Q_OBJECT

public:
    explicit qcPanelBase_t(QWidget *parent = nullptr);
    ~qcPanelBase_t() override;

    virtual void clear();
    // now: seconds on the data clock.
    virtual void update(double now, vorn_common_qt::remoteDevice_t *device);
};

class qcConfigWidgetBase_t : public QWidget
{
    Q_OBJECT

public:
    explicit qcConfigWidgetBase_t(QWidget *parent = nullptr);
    ~qcConfigWidgetBase_t() override;

    virtual void setQcSettings(const vorn_common_qt::qcSettingsBase_t *settings);
    virtual void getQcSettings(vorn_common_qt::qcSettingsBase_t *settings);
};

class qualityConfigWidget_t : public QWidget
{
    Q_OBJECT

public:
    explicit qualityConfigWidget_t(QWidget *parent = nullptr);
    ~qualityConfigWidget_t() override;

    virtual void setQualitySettings(const vorn_common_qt::qualitySettings_t *settings);
    virtual void getQualitySettings(vorn_common_qt::qualitySettings_t *settings) const;
};

} // namespace vorn_common_qt_gui
