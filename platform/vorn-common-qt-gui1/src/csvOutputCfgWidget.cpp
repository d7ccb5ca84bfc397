/*
 * Shows one check box per CSV output field and converts between the boxes and a bit mask. A
 * field's index serves as its place in the name table, its box in m_boxes and its bit in the mask,
 * so the three must stay in step.
 */
#include "vorn_common_qt_gui/csvOutputCfgWidget.h"

#include <QCheckBox>
#include <QGridLayout>

namespace vorn_common_qt_gui {

namespace {
// Order matters: the position is the bit number in the configuration, and the heading and QC
// fields must stay grouped at the end.
const char *const fieldNames[csvOutputCfgWidget_t::fieldCount] = {
    "Latitude", "Longitude", "Height", "Speed", "Course", "Satellites Used", "Satellites Tracked",
    "HDOP", "VDOP", "PDOP", "3D Navigation", "Dual Frequency", "FOM", "Correction Mode",
    "Correction Age", "Correction Network", "Correction SNR", "Heading", "Moving-Base Heading",
    "QC Range RMS", "QC Semi-Major", "QC Semi-Minor", "QC Orientation", "QC Latitude Error",
    "QC Longitude Error", "QC Altitude Error", "QC F-Test", "GBS Failed Satellite",
};
const int firstHeadingField = 17;
const int firstQcField = 19;
const int capQc = 0x10;
const int capHeading = 0x200;
const int columns = 3;
} // namespace

csvOutputCfgWidget_t::csvOutputCfgWidget_t(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("csvOutputCfgWidget"));
    auto *grid = new QGridLayout(this);
    for (int i = 0; i < fieldCount; ++i) {
        auto *box = new QCheckBox(fieldName(i), this);
        box->setObjectName(QStringLiteral("csvField%1").arg(i));
        grid->addWidget(box, i / columns, i % columns);
        m_boxes.append(box);
    }
}

csvOutputCfgWidget_t::~csvOutputCfgWidget_t() = default;

QString csvOutputCfgWidget_t::fieldName(int field)
{
    return field >= 0 && field < fieldCount ? QString::fromLatin1(fieldNames[field]) : QString();
}

void csvOutputCfgWidget_t::setCapabilities(int capabilities)
{
    for (int i = 0; i < fieldCount; ++i) {
        bool on = true;
        // The later group is tested first, since a QC index also passes the heading test. Fields
        // 17 and 18 need the heading bit, 19 and up the QC bit.
        if (i >= firstQcField)
            on = capabilities & capQc;
        else if (i >= firstHeadingField)
            on = capabilities & capHeading;
        m_boxes[i]->setEnabled(on);
    }
}

// Updates the caller's mask in place: bits beyond the listed fields are kept, while a disabled
// field is cleared even if its box is still checked.
void csvOutputCfgWidget_t::getConfig(vorn_common_qt::csvOutputCfg_t &cfg) const
{
    for (int i = 0; i < fieldCount; ++i) {
        const vorn_common_qt::csvOutputCfg_t bit = vorn_common_qt::csvOutputCfg_t(1) << i;
        if (m_boxes[i]->isEnabled() && m_boxes[i]->isChecked())
            cfg |= bit;
        else
            cfg &= ~bit;
    }
}

void csvOutputCfgWidget_t::setConfig(const vorn_common_qt::csvOutputCfg_t &cfg)
{
    for (int i = 0; i < fieldCount; ++i)
        m_boxes[i]->setChecked(cfg & (vorn_common_qt::csvOutputCfg_t(1) << i));
}

} // namespace vorn_common_qt_gui
