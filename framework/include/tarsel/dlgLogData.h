#pragma once
// Starts and stops the device server's logging of one device's data. The
// state is the proxy's log configuration of channel 0.

#include "tarsel/dialogBases.h"

#include "vorn-common-qt/dataItem.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QGroupBox;
class QLabel;

namespace tarsel {

class dlgLogData_t : public deviceDialog_t
{
    Q_OBJECT
public:
    dlgLogData_t(context_t *context, QWidget *parent);

    void saveSettings(zqconfig::config_t &config, int index) override;
    void loadSettings(zqconfig::config_t &config, int index) override;

    QLineEdit *directoryEdit() const { return m_dir; }
    QLineEdit *ageEdit() const { return m_age; }
    QPushButton *startButton() const { return m_start; }
    QPushButton *stopButton() const { return m_stop; }
    QLabel *fileLabel() const { return m_file; }

public slots:
    void updateUi(vorn_common_qt::logChannelType_t channel = vorn_common_qt::logChannelRaw,
                  const vorn_common_qt::logCfg_t *cfg = nullptr);
    bool startLogging();
    void stopLogging();
    void browse();

private:
    void checkButtons(bool logging);
    bool fillLogCfg(vorn_common_qt::logCfg_t &cfg);
    QComboBox *m_mode;
    QLineEdit *m_dir;
    QComboBox *m_diagnostic;
    QLineEdit *m_age;
    QGroupBox *m_settings;
    QPushButton *m_start;
    QPushButton *m_stop;
    QLabel *m_file;
};

} // namespace tarsel
