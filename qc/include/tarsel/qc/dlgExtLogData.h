#pragma once
// The data-logging dialog of a quality-control device window: the raw log
// channel of the framework's dialog plus a CSV channel with a choice of
// fields. The CSV controls appear once the device reports its CSV channel.

#include "tarsel/dlgLogData.h"

namespace vorn_common_qt_gui {
class csvOutputCfgWidget_t;
}

namespace tarsel {
namespace qc {

class dlgExtLogData_t : public tarsel::dlgLogData_t
{
    Q_OBJECT
public:
    dlgExtLogData_t(tarsel::context_t *context, QWidget *parent);
    ~dlgExtLogData_t() override;

    void saveSettings(zqconfig::config_t &config, int index) override;
    void loadSettings(zqconfig::config_t &config, int index) override;

    // True while the CSV controls are shown; false before they exist.
    bool csvMode() const;
    vorn_common_qt_gui::csvOutputCfgWidget_t *csvFieldsWidget() const;

    // The mask as its settings text: 28 characters, bit 0 first.
    static QString fieldsText(vorn_common_qt::csvOutputCfg_t mask);
    // All bits set, then bits 0 to 27 from the text ("1" set, anything else
    // or a missing character clear).
    static vorn_common_qt::csvOutputCfg_t fieldsFromText(const QString &text);

public slots:
    void updateUi() override;
    void showCsvLogging() override;
    void setRawLogging();
    void setCsvLogging();
    void setLogging(bool raw);

protected slots:
    void startLogging() override;
    void stopLogging() override;

protected:
    void checkButtons(bool logging) override;

private:
    void fitToMode();
    struct private_t;
    private_t *d;
};

} // namespace qc
} // namespace tarsel
