/*
 * Shows the heading of one device, as a compass rose or as a tape. The common base class lays out
 * the display, keeps its colour in step with the device and feeds it at each clock timeout; the
 * two dialogs only choose the display widget, title and size.
 */
#include "tarsel/qc/headingDialogs.h"

#include "plotHelpers.h"

#include "vorn-common-qt/remoteDevice.h"
#include "vorn_common_qt_gui/headingWidgets.h"

#include <QGridLayout>

namespace tarsel {
namespace qc {

using namespace vorn_common_qt;

headingDialog_t::headingDialog_t(tarsel::context_t *context, QWidget *parent,
                                 vorn_common_qt_gui::headingDisplay_t *display, const char *displayName)
    : qcDeviceDialog_t(context, parent), m_display(display)
{
    setIsWindow(true);
    setMinimumSize(400, 0);
    setBaseSize(610, 546);
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    // The display arrives without a parent, because the derived constructors create it before this
    // dialog exists. From here on the dialog owns and deletes it.
    m_display->setParent(this);
    m_display->setObjectName(QString::fromLatin1(displayName));
    grid->addWidget(m_display, 0, 0);
    m_display->handleNewDeviceColor(deviceColor());
}

void headingDialog_t::updateDeviceColor()
{
    qcDeviceDialog_t::updateDeviceColor();
    // The display was given its colour in the constructor, so a later change has to be passed on.
    m_display->handleNewDeviceColor(deviceColor());
}

void headingDialog_t::handleClockTimeout()
{
    remoteDevice_t *dev = remoteDevice();
    if (!dev)
        return;
    // An invalid heading, or one past the age limit of 3 seconds, clears the display: a heading 5
    // seconds old disappears instead of looking current.
    if (isRecent(dev->heading(), dataTimestamp()))
        m_display->setHeading(dev->heading().value);
    else
        m_display->clear();
}

dlgCompassRose_t::dlgCompassRose_t(tarsel::context_t *context, QWidget *parent)
    : headingDialog_t(context, parent, new vorn_common_qt_gui::compassRoseStatusWidget_t, "compassRoseStatusWidget")
{
    setObjectName(QStringLiteral("dlgCompassRose"));
    setWindowTitle(tr("Compass Rose"));
    resize(634, 449);
}

dlgTapeDisplay_t::dlgTapeDisplay_t(tarsel::context_t *context, QWidget *parent)
    : headingDialog_t(context, parent, new vorn_common_qt_gui::headingStatusWidget_t, "headingStatusWidget")
{
    setObjectName(QStringLiteral("dlgTapeDisplay"));
    setWindowTitle(tr("Tape Display"));
    resize(610, 546);
}

} // namespace qc
} // namespace tarsel
