/*
 * Lets the user pick one of the USB drives the manager reports, and emits driveSelected with it.
 * refresh fills the list at the start and after each drivesChanged; it keeps m_drives in the order
 * of the rows, so a row number is also an index into m_drives. The Select button, a double click
 * and selectRow all end in accept.
 */
#include "vorn_common_qt_gui/usbDriveSelectDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorn_common_qt_gui {

usbDriveSelectDialog_t::usbDriveSelectDialog_t(vorn_common_qt::usbDriveManager_t *manager,
                                               QWidget *parent)
    : QDialog(parent), m_manager(manager), m_list(new QListWidget(this)),
      m_empty(new QLabel(tr("No USB drive found. Insert a drive to continue."), this)),
      m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setWindowTitle(tr("Select USB Drive"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("USB drives:"), this));
    layout->addWidget(m_list);
    layout->addWidget(m_empty);
    layout->addWidget(m_buttons);
    m_buttons->button(QDialogButtonBox::Ok)->setText(tr("Select"));
    connect(m_buttons, &QDialogButtonBox::accepted, this, &usbDriveSelectDialog_t::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &usbDriveSelectDialog_t::accept);
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        m_buttons->button(QDialogButtonBox::Ok)->setEnabled(row >= 0);
    });
    // A null manager is allowed; refresh then shows an empty list.
    if (manager)
        connect(manager, &vorn_common_qt::usbDriveManager_t::drivesChanged, this,
                &usbDriveSelectDialog_t::refresh);
    refresh();
}

usbDriveSelectDialog_t::~usbDriveSelectDialog_t() = default;

QList<vorn_common_qt::usbDrive_t> usbDriveSelectDialog_t::drives() const
{
    return m_drives;
}

void usbDriveSelectDialog_t::refresh()
{
    const int row = m_list->currentRow();
    // The chosen drive is copied before the list is replaced, because its row may change. With A
    // and B listed and B chosen, removing A leaves B selected in row 0.
    const vorn_common_qt::usbDrive_t current = row >= 0 && row < m_drives.size() ? m_drives[row]
                                                                                : vorn_common_qt::usbDrive_t();
    m_drives = m_manager ? m_manager->drives() : QList<vorn_common_qt::usbDrive_t>();
    m_list->clear();
    for (const vorn_common_qt::usbDrive_t &d : m_drives) {
        // A drive without a label shows its mount point in both places.
        const QString name = d.label().isEmpty() ? d.mountPoint() : d.label();
        auto *item = new QListWidgetItem(QStringLiteral("%1  (%2)").arg(name, d.mountPoint()), m_list);
        item->setToolTip(d.mountPoint());
    }
    const int keep = m_drives.indexOf(current);
    // Falls back to the first drive when the chosen one is gone, and to no row when there are
    // none.
    m_list->setCurrentRow(keep >= 0 ? keep : (m_drives.isEmpty() ? -1 : 0));
    m_empty->setVisible(m_drives.isEmpty());
    // Set here too: if the row was -1 and stays -1, as in a first refresh without drives, no
    // currentRowChanged arrives.
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(m_list->currentRow() >= 0);
}

void usbDriveSelectDialog_t::selectRow(int row)
{
    m_list->setCurrentRow(row);
    accept();
}

void usbDriveSelectDialog_t::accept()
{
    const int row = m_list->currentRow();
    if (row < 0 || row >= m_drives.size())
        return; // nothing chosen: the dialog stays
    // A copy, so the signal carries the chosen drive even if a slot run by QDialog::accept
    // refreshes the list.
    const vorn_common_qt::usbDrive_t drive = m_drives[row];
    QDialog::accept();
    emit driveSelected(drive);
}

} // namespace vorn_common_qt_gui
