#pragma once
// Starts and stops the device server's logging of one device's data. The
// state is the proxy's log configuration of channel 0; the dialog keeps none
// of its own. Quality control derives its extended logging from it.

#include "tarsel/dialogBases.h"

#include "vorn-common-qt/dataItem.h"

class QComboBox;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace tarsel {

class dragNDropLineEdit_t;

class dlgLogData_t : public deviceDialog_t
{
    Q_OBJECT
public:
    // The new-file modes, in the order of the combo box.
    enum newFileMode_t { newFileDaily = 0, newFileHourly = 1, newFileEachStart = 2, newFileNever = 3 };

    dlgLogData_t(context_t *context, QWidget *parent);
    ~dlgLogData_t() override;

    void saveSettings(zqconfig::config_t &config, int index) override;
    void loadSettings(zqconfig::config_t &config, int index) override;
    // Empty here; a subclass builds its CSV part in it.
    virtual void showCsvLogging();

    QLineEdit *directoryEdit() const;
    QLineEdit *ageEdit() const;
    QComboBox *newFileCombo() const;
    QComboBox *diagnosticCombo() const;
    QPushButton *startButton() const;
    QPushButton *stopButton() const;
    // The channel's state as the server reports it, with its failure text.
    QLabel *stateLabel() const;
    bool needsDirectory() const;

public slots:
    void updateUi() override;
    void browse();
    void checkLoggingDir();
    void checkLoggingDirTextChanged();
    void checkNewFileMode();
    void setDiagnosticVisible(bool visible);

protected slots:
    virtual void startLogging();
    virtual void stopLogging();

protected:
    virtual void checkButtons(bool logging);
    void addButton(QPushButton *button, bool visible = true);
    QVBoxLayout *layout() const;
    void updateLogCfg(const vorn_common_qt::logCfg_t *cfg);
    void showLogState(const vorn_common_qt::logCfg_t *cfg);
    void setLogCfg(vorn_common_qt::logCfg_t *cfg);
    bool validateInput();

private:
    struct private_t;
    private_t *d;
};

} // namespace tarsel
