#pragma once

// Entry widgets for angles, latitudes, longitudes and distances. They show
// and read their values in the display preferences' format and unit and
// hand them over in radians and metres. Text that does not parse is marked
// and leaves the last good value in place.

#include <QWidget>

#include <vorn-common-qt/units.h>

class QComboBox;
class QLineEdit;

namespace vorn_common_qt_gui {

class angleEdit_t : public QWidget
{
    Q_OBJECT

public:
    explicit angleEdit_t(QWidget *parent = nullptr);
    ~angleEdit_t() override;

    // The entered angle in radians (the last good one while the text does
    // not parse).
    double radians() const;
    void setRadians(double radians);
    // True while the text holds an angle within the edit's range.
    bool isValid() const;
    // Title of an on-screen keypad (the edit's "keypadPrompt" property).
    void setKeypadPrompt(const QString &prompt);

    // Parses "d", "d m" or "d m s" (fields split by spaces or by the
    // degree, minute and second marks) of a non-negative angle up to
    // maxDegrees; minutes and seconds below 60. False when it does not.
    static bool parseAngle(const QString &text, double maxDegrees, double &degrees);
    // The angle (degrees, non-negative) in the format.
    static QString formatAngle(double degrees, vorn_common_qt::latLonFormat_t format);

signals:
    void editingFinished();
    void dirComboIndexChanged(int index);

protected:
    // words: the two directions ("N", "S"); the first is positive.
    angleEdit_t(const QString &positive, const QString &negative, double maxDegrees, QWidget *parent);

private:
    void showValue();
    void readText();

    QLineEdit *m_edit;
    QComboBox *m_dir;
    double m_maxDegrees;
    double m_radians = 0.0;
    bool m_valid = true;
};

class latitudeEdit_t : public angleEdit_t
{
    Q_OBJECT

public:
    explicit latitudeEdit_t(QWidget *parent = nullptr);
    void setLatitude(double radians);
};

class longitudeEdit_t : public angleEdit_t
{
    Q_OBJECT

public:
    explicit longitudeEdit_t(QWidget *parent = nullptr);
    void setLongitude(double radians);
};

class distanceEdit_t : public QWidget
{
    Q_OBJECT

public:
    explicit distanceEdit_t(QWidget *parent = nullptr);
    ~distanceEdit_t() override;

    // Width of the number field, in characters.
    void setWidth(int characters);
    void setPrecision(int decimals);
    void allowNegative(bool allow);
    // A value given in the unit; shown in the edit's unit.
    void setDistance(double value, vorn_common_qt::distanceUnit_t unit);
    // The entered distance in metres (the last good one while the text does
    // not parse).
    double meters() const;
    vorn_common_qt::distanceUnit_t unit() const;
    void setUnit(vorn_common_qt::distanceUnit_t unit);
    bool isValid() const;
    void setKeypadPrompt(const QString &prompt);

signals:
    void editingFinished();
    void unitChanged(vorn_common_qt::distanceUnit_t unit);

private:
    void showValue();
    void readText();

    QLineEdit *m_edit;
    QComboBox *m_unit;
    int m_precision = 3;
    bool m_negative = false;
    double m_meters = 0.0;
    bool m_valid = true;
};

} // namespace vorn_common_qt_gui
