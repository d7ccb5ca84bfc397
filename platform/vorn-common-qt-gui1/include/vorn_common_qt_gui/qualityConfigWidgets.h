#pragma once

// Editors of a device's quality thresholds (qualitySettings_t) and of its
// quality-control settings (qcSettings_t).

#include <QList>
#include <QPair>

#include "vorn_common_qt_gui/qcBases.h"

class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QSpinBox;
class QVBoxLayout;

namespace vorn_common_qt {
class deviceInfo_t;
}

namespace vorn_common_qt_gui {

// Titled sub-editors stacked in one widget; the settings reach every one.
class multiQualityConfigWidget_t : public qualityConfigWidget_t
{
    Q_OBJECT

public:
    explicit multiQualityConfigWidget_t(QWidget *parent = nullptr);
    ~multiQualityConfigWidget_t() override;

    // Takes over the sub-editor (null is ignored).
    void addConfigWidget(qualityConfigWidget_t *widget, const QString &title);
    QList<QPair<QString, qualityConfigWidget_t *>> configWidgets() const;

    void setQualitySettings(const vorn_common_qt::qualitySettings_t *settings) override;
    void getQualitySettings(vorn_common_qt::qualitySettings_t *settings) const override;

private:
    QVBoxLayout *m_layout;
    QList<QPair<QString, qualityConfigWidget_t *>> m_widgets;
};

// The GNSS thresholds: dilutions, figure of merit, signal, satellites,
// correction age and the navigation modes that colour yellow and red.
class generalQualityConfigWidget_t : public qualityConfigWidget_t
{
    Q_OBJECT

public:
    explicit generalQualityConfigWidget_t(QWidget *parent = nullptr);
    ~generalQualityConfigWidget_t() override;

    // Offers the device type's navigation modes for the two mode choices.
    void setCorrectionModes(const vorn_common_qt::deviceInfo_t *info);
    QStringList correctionModes() const;

    void setQualitySettings(const vorn_common_qt::qualitySettings_t *settings) override;
    void getQualitySettings(vorn_common_qt::qualitySettings_t *settings) const override;

private:
    QDoubleSpinBox *addRange(QFormLayout *form, const QString &label, double max, int decimals);

    QList<QDoubleSpinBox *> m_values; // in the order of the fields they edit
    QComboBox *m_yellow;
    QComboBox *m_red;
};

// Attitude thresholds. The base quality settings hold none, so the editor
// only says so; a family's settings with attitude fields bring their own.
class attitudeQualityConfigWidget_t : public qualityConfigWidget_t
{
    Q_OBJECT

public:
    explicit attitudeQualityConfigWidget_t(QWidget *parent = nullptr);
    ~attitudeQualityConfigWidget_t() override;
};

// The library's quality-control settings: horizontal and vertical limits.
class qcSettingsWidget_t : public qcConfigWidgetBase_t
{
    Q_OBJECT

public:
    explicit qcSettingsWidget_t(QWidget *parent = nullptr);
    ~qcSettingsWidget_t() override;

    void setQcSettings(const vorn_common_qt::qcSettingsBase_t *settings) override;
    void getQcSettings(vorn_common_qt::qcSettingsBase_t *settings) override;

private:
    QDoubleSpinBox *m_horizontal;
    QDoubleSpinBox *m_vertical;
};

} // namespace vorn_common_qt_gui
