/*
 * The constructor hands the context and the parent straight to the base dialog.
 */
#include "tarsel/qc/qcDeviceDialog.h"

namespace tarsel {
namespace qc {

qcDeviceDialog_t::qcDeviceDialog_t(tarsel::context_t *context, QWidget *parent)
    : tarsel::deviceDialog_t(context, parent)
{
}

} // namespace qc
} // namespace tarsel
