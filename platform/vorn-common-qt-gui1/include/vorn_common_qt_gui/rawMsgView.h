#pragma once

// A scrolling view of the raw messages of a device, its settings record,
// the settings editor and the settings dialog. A proxy that has raw
// messages to show emits rawMessageReceived(QByteArray); the view connects
// to that signal when the proxy has it.

#include <QByteArray>
#include <QDialog>
#include <QPointer>
#include <QWidget>
#include <string>

class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QSpinBox;

namespace zqconfig {
class config_t;
}
namespace vorn_common_qt {
class remoteDevice_t;
}

namespace vorn_common_qt_gui {

class rawMsgViewConfig_t
{
public:
    enum format_t { formatText = 0, formatHex = 1 };

    rawMsgViewConfig_t(); // the defaults

    int maxLines = 500;        // lines kept in the view (10 .. 100000)
    bool showTimestamps = true;
    format_t format = formatText;
    bool paused = false;

    // Writes the settings under prefix + "raw_" + name.
    void setConfig(zqconfig::config_t *config, const std::string &prefix) const;
    // Reads what is there; absent or unusable keys leave the value.
    void loadConfig(zqconfig::config_t *config, const std::string &prefix);
    bool operator==(const rawMsgViewConfig_t &other) const;
};

class rawMsgViewWidget_t : public QWidget
{
    Q_OBJECT

public:
    explicit rawMsgViewWidget_t(QWidget *parent = nullptr);
    ~rawMsgViewWidget_t() override;

    void setDevice(vorn_common_qt::remoteDevice_t *device);
    rawMsgViewConfig_t config() const;
    void setConfig(const rawMsgViewConfig_t &config);
    QStringList lines() const;

public slots:
    void rawMessageReceived(const QByteArray &message);
    void clear();

private:
    QPlainTextEdit *m_text;
    rawMsgViewConfig_t m_config;
    QPointer<QObject> m_device;
};

class rawMsgViewConfigWidget_t : public QWidget
{
    Q_OBJECT

public:
    explicit rawMsgViewConfigWidget_t(QWidget *parent = nullptr);
    ~rawMsgViewConfigWidget_t() override;

    void setConfig(const rawMsgViewConfig_t &config);
    rawMsgViewConfig_t getConfig() const;

private:
    QSpinBox *m_lines;
    QCheckBox *m_timestamps;
    QComboBox *m_format;
    QCheckBox *m_paused;
};

class rawMsgViewConfigDialog_t : public QDialog
{
    Q_OBJECT

public:
    explicit rawMsgViewConfigDialog_t(QWidget *parent = nullptr);
    ~rawMsgViewConfigDialog_t() override;

    rawMsgViewConfigWidget_t *configWidget() const;

private:
    rawMsgViewConfigWidget_t *m_widget;
};

} // namespace vorn_common_qt_gui
