#ifndef VORN_GUI_OUTPUT_OUTPUTSETTINGSPRIVATE_H
#define VORN_GUI_OUTPUT_OUTPUTSETTINGSPRIVATE_H

// The settings page's private record and the tables its sources share:
// the format groups, their enable bits and the raw rows by input type.

#include "vorn-gui-output/outputUiSettings.h"

#include "ui_outputUiSettings.h"

#include "vorn-common-qt/remoteController.h"
#include "vorn-common-qt/remoteDevice.h"
#include "vorn-message-output/remoteOutputDevice.h"
#include "vorn-page-binding/pageBinding.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QString>

#include <array>
#include <string>
#include <vector>

namespace vorn_common_qt_gui {

namespace output_page {

// The format groups, in the order of the stacked pages, of update, reset
// and submit.
enum formatGroup_t { nmeaGroup = 0, vornGroup, dpggaGroup, rawGroup, otherGroup, mbrtkGroup, formatGroupCount };

// A Yes/No row standing for one enable bit.
struct bitRow_t {
    QLabel* label;
    QComboBox* combo;
    int bit;
};

// The twelve standard sentences, in the order a submit reads them.
std::vector<bitRow_t> nmeaSentenceRows(Ui_outputUiSettings& form);

// The enable bits a group's summary counts (raw: see rawRows_t).
const std::vector<int>& summaryBits(formatGroup_t group);

// The raw rows of one input type: almanac, ephemeris, raw measurements 1B
// and 3B, PVT. Each is the enable bit it stands for, rawNone (shows No,
// seeds No, sends nothing) or rawUntouched (label and combo left as they
// are).
constexpr int rawNone = -1;
constexpr int rawUntouched = -2;
using rawRows_t = std::array<int, 5>;
rawRows_t rawRowsFor(const std::string& type);
std::array<QComboBox*, 5> rawCombos(Ui_outputUiSettings& form);
std::array<QLabel*, 5> rawValueLabels(Ui_outputUiSettings& form);

bool enableBit(const vorn_common_qt::outputCfg_t& cfg, int bit);
void setEnableBit(vorn_common_qt::outputCfg_t& cfg, int bit, bool on);
QString yesNoText(bool on);
// "%1 Enabled" with the count of set bits, or "Disabled".
QString summaryText(const vorn_common_qt::outputCfg_t& cfg, const std::vector<int>& bits);

// The type word of the controller's device on that port; empty for none.
std::string deviceTypeOn(const vorn_common_qt::remoteController_t* controller, int portId);

// Copies one group's members (a group not sent keeps what the device has).
void copyGroup(formatGroup_t group, const vorn_common_qt::outputCfg_t& from, vorn_common_qt::outputCfg_t& to);

} // namespace output_page

struct outputUiSettings_t::private_t {
    // Null once the proxy has gone.
    QPointer<vorn_common_qt::remoteOutputDevice_t> device;
    QPointer<vorn_common_qt::remoteController_t> controller;
    Ui_outputUiSettings form;
    // The first valid configuration has seeded the edits.
    bool configFilled = false;
    // The device the configuration names as input; null while none has
    // that id.
    QPointer<vorn_common_qt::remoteDevice_t> inputDevice;
    // The input device whose rows the raw lists were last seeded for.
    QPointer<vorn_common_qt::remoteDevice_t> rawSeededFor;
    pageBinding_t binding;
    // One binding group per format group; its edit is the group box, so it
    // is sendable while the configuration is valid and no rule of the
    // input device has closed the group's page.
    std::array<bindingGroup_t*, output_page::formatGroupCount> groups{};

    QWidget* groupPage(output_page::formatGroup_t g) const { return form.stackedWidget->widget(int(g)); }
    // The device chosen in the selector, or null.
    vorn_common_qt::remoteDevice_t* chosenDevice() const;
    // The device the configuration names as input, or null.
    vorn_common_qt::remoteDevice_t* reportedInput(const vorn_common_qt::outputCfg_t& cfg) const;
    // The type whose raw rows the page shows and sends: the chosen input's,
    // or the reported one's while none is chosen; none while the reported
    // input is no device.
    std::string rawType(const vorn_common_qt::outputCfg_t& cfg) const;
};

} // namespace vorn_common_qt_gui

#endif
