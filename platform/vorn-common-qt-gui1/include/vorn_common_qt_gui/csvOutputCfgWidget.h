#pragma once

#include <QList>
#include <QWidget>

#include <vorn-common-qt/dataItem.h>

class QCheckBox;

namespace vorn_common_qt_gui {

// Chooser of the fields of a device's CSV log: one check box per field,
// field i at bit i of the mask.
class csvOutputCfgWidget_t : public QWidget
{
    Q_OBJECT

public:
    static constexpr int fieldCount = 28;

    explicit csvOutputCfgWidget_t(QWidget *parent = nullptr);
    ~csvOutputCfgWidget_t() override;

    // Fields the device type cannot give are disabled (and left unchecked
    // by getConfig): the quality-control ones without bit 0x10, the heading
    // ones without bit 0x200.
    void setCapabilities(int capabilities);
    // Sets or clears the bits of the fields; bits 28 to 31 are left as they are.
    void getConfig(vorn_common_qt::csvOutputCfg_t &cfg) const;
    void setConfig(const vorn_common_qt::csvOutputCfg_t &cfg);

    static QString fieldName(int field);

private:
    QList<QCheckBox *> m_boxes;
};

} // namespace vorn_common_qt_gui
