#pragma once

// Quality lights and panels. Quality levels (the values of
// vorn_common_qt::quality_t as this library reads them): 0 none, 1 bad,
// 2 warning, 3 good. A quality light carries its level as a style tag
// (widgetQuality_t), so the style sheets of the style manager reach it.

#include <QColor>
#include <QLabel>
#include <QList>
#include <QWidget>

#include "vorn_common_qt_gui/qcBases.h"
#include "vorn_common_qt_gui/qualityDisplayWidget.h"

namespace vorn_common_qt {
class qualitySettings_t;
}

namespace vorn_common_qt_gui {

enum { qualityNone = 0, qualityBad = 1, qualityWarning = 2, qualityGood = 3 };

QColor qualityColor(int quality);
// The style tag of a level ("good", "warn", "bad"; empty for none).
QString qualityTag(int quality);

// A coloured light with a caption.
class qualityLight_t : public QWidget
{
    Q_OBJECT

public:
    explicit qualityLight_t(const QString &label, QWidget *parent = nullptr);
    ~qualityLight_t() override;

    int quality() const;
    QString label() const;
    // A value text shown beside the caption ("--" when empty).
    void setValueText(const QString &text);
    QString valueText() const;

    QSize sizeHint() const override;

public slots:
    void setQuality(int quality);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_label;
    QString m_value;
    int m_quality = qualityNone;
};

// Grades of the quantities the quality panels show, from a device's
// quality thresholds: below "less" good, above "greater" bad (satellites
// and signal the other way round), warning between.
struct qualityGrades_t
{
    static int dop(double value, float good, float bad);
    static int atLeast(double value, double good, double bad);
};

// The quality display of a device window: lights for satellites used,
// PDOP, HDOP, VDOP and the correction satellite's signal, refreshed on
// each clock tick, graded with the device's quality thresholds.
class qualityPanel_t : public qualityDisplayWidget_t
{
    Q_OBJECT

public:
    explicit qualityPanel_t(QWidget *parent = nullptr);
    ~qualityPanel_t() override;

    // The thresholds to grade with (not owned; null: the defaults).
    void setQualitySettings(const vorn_common_qt::qualitySettings_t *settings);
    QList<qualityLight_t *> lights() const;
    // Grades the device's values at time now (seconds on the data clock).
    void refresh(double now);

public slots:
    void handleClockTimeout() override;

private:
    const vorn_common_qt::qualitySettings_t *m_settings = nullptr;
    QList<qualityLight_t *> m_lights;
};

// The quality-control panel: the same lights for the quality-control
// window, titled "QC Quality" (the name of its dock and View menu entry).
class qcQualityPanel_t : public qcPanelBase_t
{
    Q_OBJECT

public:
    explicit qcQualityPanel_t(QWidget *parent = nullptr);
    ~qcQualityPanel_t() override;

    void clear() override;
    void update(double now, vorn_common_qt::remoteDevice_t *device) override;
    qualityPanel_t *panel() const;

private:
    qualityPanel_t *m_panel;
};

} // namespace vorn_common_qt_gui
