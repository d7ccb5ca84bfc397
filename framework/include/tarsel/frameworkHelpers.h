#pragma once
// Settings keys of the application settings file and the small helpers the
// framework's windows share: key prefixes, port-name order, text colours and
// safe file replacement.

#include <QLoggingCategory>
#include <QDialogButtonBox>
#include <QColor>
#include <QList>
#include <QIcon>
#include <QStyle>
#include <QString>

#include <string>

class QAction;
class QBoxLayout;
class QDialog;

// The framework's debug lines: off unless switched on, for example with
// QT_LOGGING_RULES="tarsel.debug=true".
Q_DECLARE_LOGGING_CATEGORY(tarselDebug)

namespace tarsel {

extern const std::string keyNumPorts;         // "num_port_opened"
extern const std::string keyNumUnconnectedDevices;   // "num_unconnected_devices"
extern const std::string keyPortDeviceType;   // "device_type"
extern const std::string keyPortType;         // "type"
extern const std::string keyOldSerialDevice;  // "serial_device"
extern const std::string keyPortName;         // "port_name": the port's name when it was saved
extern const std::string keyDeviceColor;      // "device_color"
extern const std::string keyDeviceName;       // "device_name"
extern const std::string portTypeSerial;      // "serial"
extern const std::string portTypeNet;         // "net"
extern const std::string cfgIdKey;            // "cfg_id"
extern const std::string cfgIdValue;          // "2015-04-21"

// "port_<n>_".
std::string portCfgPrefix(unsigned port);
// Appends to `layout` an untitled group box named `groupName` holding the
// button box "buttonBox" with `buttons`; returns the button box.
QDialogButtonBox *addButtonBoxGroup(QWidget *dialog, QBoxLayout *layout, QDialogButtonBox::StandardButtons buttons,
                                    const char *groupName);
// A warning box with the Ok button.
void warningBox(QWidget *parent, const QString &title, const QString &text);
// Asks for a file to write, from the current folder: a name typed without an
// extension gets `suffix` (and an existing file of that name is asked
// about), so the name matches the dialog's filter. Empty when cancelled;
// otherwise the file's folder becomes the current one.
QString askSaveFileName(QWidget *parent, const QString &caption, const QString &filter, const QString &suffix);
// "device_N_": the keys of the N-th device window without a port.
std::string unconnectedDevicePrefix(unsigned n);
// Natural order of port names: COM2 before COM10, names of another form
// after, empty names first.
bool portNameComparison(const QString &a, const QString &b);
// White or black, whichever reads better on the background.
QColor textColorForBackground(const QColor &background);
// The colour to offer a new device: blue for the first, then the first of a
// set of colours far apart whose hue no device has yet (grey against greys);
// when every one is near a colour in use, the first no device has exactly.
QColor newDeviceColor(const QList<QColor> &inUse);
// The action shows the dialog; the dialog's dlgClosed(bool) enables the action.
bool connectActionToDialog(QAction *action, QDialog *dialog);

// Replaces target with a copy of source (vorn_wire::replace_file: the target
// is either the old or the new file and keeps its mode and owner; a new one
// is 0644; a symbolic link of the user's own in its place is followed and
// the file it names replaced, one another user could change is refused).
// A source that is the target itself is left alone (true). False, with the
// target unchanged, on any failure; error says why.
bool replaceFileWithCopy(const QString &source, const QString &target, QString *error = nullptr);

// The icon of a resource, else the style's standard icon.
QIcon frameworkIcon(const QString &resource, QStyle::StandardPixmap fallback);

// True when path, after resolving "." and "..", lies inside directory.
bool pathIsInside(const QString &path, const QString &directory);

// Moves a top-level window's frame to `at`, as far as the area `avail`
// (a screen's available geometry) lets it, shrunk to fit when it is larger;
// an empty area: moved to `at`.
void placeInside(QWidget *window, QPoint at, const QRect &avail);
// The same where the window is now, inside its screen's available area.
void keepOnScreen(QWidget *window);

} // namespace tarsel
