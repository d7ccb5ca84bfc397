/*
 * Wraps the shared antenna dialog core in a QDialog of this family. The constructor builds the
 * core with the dialog and the proxy, every setter and submit() goes straight to it, and the
 * destructor frees it. The logic is in the core; nothing is decided here.
 */
#include "vorn-gui-pannix/pxUiAntennaConfigDialog.h"

#include "pxPageFamily.h"
#include "ui_misketUiAntennaConfigDialog.h"

#include "vorn-page-binding/antennaConfigDialogCore.h"

namespace vorn_common_qt_gui {

using namespace vorn_common_qt;

// The misket form, unchanged, under the family's object name.
using antennaConfigDialog_t = PXQ_N(UiAntennaConfigDialog_t);

struct antennaConfigDialog_t::private_t : antennaConfigDialogCore_t<pxPageFamily_t, Ui_misketUiAntennaConfigDialog> {
    using antennaConfigDialogCore_t::antennaConfigDialogCore_t;
};

// The alias serves only to qualify the name: the constructor itself must carry the real class
// name, which the macro yields.
antennaConfigDialog_t::PXQ_N(UiAntennaConfigDialog_t)(PXQ_PROXY* proxy, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral(PXG_OBJECT_NAME(UiAntennaConfigDialog)));
    d = new private_t(this, proxy);
}

antennaConfigDialog_t::~PXQ_N(UiAntennaConfigDialog_t)() { delete d; }

void antennaConfigDialog_t::setAntenna(PXQ_N(Antenna_t) antenna) { d->setAntenna(antenna); }

void antennaConfigDialog_t::setInfo(const PXQ_N(AntennaInfo_t)& info) { d->setInfo(info); }

void antennaConfigDialog_t::setHeight(const PXQ_N(AntennaHeight_t)& height) { d->setHeight(height); }

void antennaConfigDialog_t::submit() { d->submit(); }

} // namespace vorn_common_qt_gui
