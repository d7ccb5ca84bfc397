/*
 * Brings a dialog to the front as a non-modal window, so other windows stay usable, and hides it
 * again; without a dialog both do nothing.
 */
#include "vorn_common_qt_gui/dialogPage.h"

namespace vorn_common_qt_gui {

dialogPage_t::dialogPage_t(QDialog *dialog, QObject *parent) : QObject(parent), m_dialog(dialog) {}

dialogPage_t::~dialogPage_t() = default;

QDialog *dialogPage_t::dialog() const
{
    return m_dialog.data();
}

void dialogPage_t::show()
{
    if (!m_dialog)
        return;
    m_dialog->setModal(false);
    m_dialog->show();
    m_dialog->raise();
    m_dialog->activateWindow();
}

void dialogPage_t::hide()
{
    if (m_dialog)
        m_dialog->hide();
}

} // namespace vorn_common_qt_gui
