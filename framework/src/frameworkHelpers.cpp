/*
 * Helpers shared by the dialogs: configuration key names, button boxes, file choice and
 * replacement, device colours and window placement. They are mostly independent and keep no state
 * between calls, though askSaveFileName changes the process's working directory. For placement,
 * keepOnScreen works out where the frame's corner is now and placeInside shrinks and shifts the
 * window until the frame fits the given area. For colours, newDeviceColor walks a fixed palette,
 * using a likeness test on hue and brightness.
 */
#include "tarsel/frameworkHelpers.h"

#include "frameExtents.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMessageBox>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScreen>
#include <QWidget>

#include "vorn-wire/replace_file.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

Q_LOGGING_CATEGORY(tarselDebug, "tarsel.debug", QtInfoMsg)

namespace tarsel {

const std::string keyNumPorts = "num_port_opened";
const std::string keyNumUnconnectedDevices = "num_unconnected_devices";
const std::string keyPortDeviceType = "device_type";
const std::string keyPortType = "type";
const std::string keyOldSerialDevice = "serial_device";
const std::string keyDeviceColor = "device_color";
const std::string keyDeviceName = "device_name";
const std::string keyPortName = "port_name";
const std::string portTypeSerial = "serial";
const std::string portTypeNet = "net";
const std::string cfgIdKey = "cfg_id";
const std::string cfgIdValue = "2015-04-21";

// The group belongs to the dialog and the returned box to the group, so the caller must not delete
// it.
QDialogButtonBox *addButtonBoxGroup(QWidget *dialog, QBoxLayout *layout, QDialogButtonBox::StandardButtons buttons,
                                    const char *groupName)
{
    auto *group = new QGroupBox(dialog);
    group->setObjectName(QString::fromLatin1(groupName));
    auto *box = new QDialogButtonBox(buttons, group);
    box->setObjectName(QStringLiteral("buttonBox"));
    (new QHBoxLayout(group))->addWidget(box);
    layout->addWidget(group);
    return box;
}

void warningBox(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox::warning(parent, title, text, QMessageBox::Ok);
}

QString askSaveFileName(QWidget *parent, const QString &caption, const QString &filter, const QString &suffix)
{
    QFileDialog dialog(parent, caption, QDir::currentPath(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    const QString path = dialog.selectedFiles().first();
    QDir::setCurrent(QFileInfo(path).absolutePath());
    return path;
}

std::string unconnectedDevicePrefix(unsigned n) { return "device_" + std::to_string(n) + "_"; }

// The trailing underscore keeps "port_1_" from being a prefix of the keys of port 10.
std::string portCfgPrefix(unsigned port)
{
    return "port_" + std::to_string(port) + "_";
}

// Sorts empty names first, then names made of non-digits and a number, then the rest. The number
// compares by value, so COM9 comes before COM10. Names of the last kind count as equal to each
// other, which keeps the order consistent for sorting.
bool portNameComparison(const QString &a, const QString &b)
{
    if (a.isEmpty())
        return !b.isEmpty();
    if (b.isEmpty())
        return false;
    static const QRegularExpression form(QStringLiteral("^(\\D+)(\\d+)$"));
    const auto ma = form.match(a);
    if (!ma.hasMatch())
        return false;
    const auto mb = form.match(b);
    if (!mb.hasMatch())
        return true;
    if (ma.captured(1) == mb.captured(1))
        return ma.captured(2).toULongLong() < mb.captured(2).toULongLong();
    return ma.captured(1) < mb.captured(1);
}

// Weighs the channels by how bright they look. Pure blue gives 29.07, a darkness of about 0.89,
// and gets white text; yellow gives 225.93, about 0.11, and gets black.
QColor textColorForBackground(const QColor &background)
{
    const double l = 0.299 * background.red() + 0.587 * background.green() + 0.114 * background.blue();
    return (1.0 - l / 255.0) >= 0.5 ? QColor(Qt::white) : QColor(Qt::black);
}

namespace {

// Hues at least 40 degrees apart, blue first (the colour a new device has
// always had); the last ones close to earlier ones, for many devices.
const QRgb deviceColors[] = {0x0000ff, 0xd62728, 0x2ca02c, 0xe6a100, 0xb000b0,
                             0x00a5b8, 0x8b4513, 0x7f7f7f, 0x000080, 0xff69b4};

// In a pale or very dark colour the hue is hard to see, so such colours are compared by brightness
// instead.
bool isGrey(const QColor &c) { return c.hsvSaturation() < 64 || c.value() < 64; }

// Two colours a user could take for one another on a plot.
bool alike(const QColor &a, const QColor &b)
{
    // A grey and a clear hue are never alike; two greys are when their values differ by less than
    // 64.
    if (isGrey(a) || isGrey(b))
        return isGrey(a) && isGrey(b) && std::abs(a.value() - b.value()) < 64;
    // Hue is a circle: 350 and 10 differ by 340, and the smaller way round is 20, so they are
    // alike.
    const int d = std::abs(a.hsvHue() - b.hsvHue()) % 360;
    return std::min(d, 360 - d) < 40;
}

} // namespace

// Takes the first palette colour unlike all those in use, then the first not used exactly, then
// repeats the palette by count: with all ten taken and 12 colours in use, index 2 is returned.
// Invalid colours in the list block nothing in the first pass.
QColor newDeviceColor(const QList<QColor> &inUse)
{
    for (QRgb rgb : deviceColors) {
        const QColor c(rgb);
        if (std::none_of(inUse.cbegin(), inUse.cend(), [&c](const QColor &u) { return u.isValid() && alike(c, u); }))
            return c;
    }
    for (QRgb rgb : deviceColors)
        if (!inUse.contains(QColor(rgb)))
            return QColor(rgb);
    return QColor(deviceColors[inUse.size() % std::size(deviceColors)]);
}

// The connections are made by name at run time, so a dialog without a dlgClosed(bool) signal still
// compiles but gives false. Both are tried even if the first fails.
bool connectActionToDialog(QAction *action, QDialog *dialog)
{
    if (!action || !dialog)
        return false;
    const bool a = bool(QObject::connect(action, SIGNAL(triggered()), dialog, SLOT(show())));
    const bool b = bool(QObject::connect(dialog, SIGNAL(dlgClosed(bool)), action, SLOT(setEnabled(bool))));
    return a && b;
}

bool replaceFileWithCopy(const QString &source, const QString &target, QString *error)
{
    auto fail = [&](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    const QFileInfo si(source);
    const QFileInfo ti(target);
    // A file copied onto itself is left alone, also when reached through a link. Both must exist,
    // as canonicalFilePath is empty for a missing file and two missing ones would compare equal.
    if (si.exists() && ti.exists() && si.canonicalFilePath() == ti.canonicalFilePath())
        return true;
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return fail(in.errorString());
    // the one way a user's file is replaced: it keeps its mode and owner
    auto copy = [&in](int fd) {
        char buf[65536];
        for (;;) {
            const qint64 n = in.read(buf, sizeof buf);
            // The callback reports by text: an empty string means success, so a read error must
            // return its message.
            if (n < 0)
                return in.errorString().toStdString();
            if (n == 0)
                return std::string();
            std::string err = vorn_wire::write_bytes(fd, buf, std::size_t(n));
            if (!err.empty())
                return err;
        }
    };
    const std::string err = vorn_wire::replace_file_with(QFile::encodeName(target).toStdString(), copy, 0644);
    if (!err.empty())
        return fail(QString::fromStdString(err));
    return true;
}

QIcon frameworkIcon(const QString &resource, QStyle::StandardPixmap fallback)
{
    if (QFile::exists(resource))
        return QIcon(resource);
    return QApplication::style()->standardIcon(fallback);
}

// A relative path is taken from the directory, and ".." parts are resolved before comparing. The
// added slash keeps /database from counting as inside /data; the directory itself is not inside
// either.
bool pathIsInside(const QString &path, const QString &directory)
{
    const QString dir = QDir::cleanPath(QDir(directory).absolutePath());
    const QString p = QDir::cleanPath(QDir(directory).absoluteFilePath(path));
    return p.startsWith(dir + QLatin1Char('/'));
}

// `at` is the frame's corner, not the client area's. With margins of 2, 30, 2, 2 (left, top,
// right, bottom), an 800x600 window has an 804x632 frame; asked for at (900, 500) in a 1000x700
// area at the origin, the frame's corner becomes (196, 68) and the client area starts at (198,
// 98).
void placeInside(QWidget *window, QPoint at, const QRect &avail)
{
    if (avail.isEmpty()) {
        window->move(at);
        return;
    }
    // the frame, not only the client area, stays on the screen: the window
    // manager's frame, asked of it while the window is not framed yet
    const QMargins m = windowFrame(window);
    const QSize frame = window->size().grownBy(m);
    // Limiting the frame to the area also keeps each upper bound below from falling under its
    // lower one, which std::clamp does not allow.
    const QSize fits = frame.boundedTo(avail.size());
    if (fits != frame)
        window->resize(fits.shrunkBy(m));
    const QPoint corner(std::clamp(at.x(), avail.left(), avail.left() + avail.width() - fits.width()),
                        std::clamp(at.y(), avail.top(), avail.top() + avail.height() - fits.height()));
    // the client area inside the frame: move() would take the corner by the
    // frame the toolkit knows of, none before the window is framed
    window->setGeometry(QRect(corner + QPoint(m.left(), m.top()), window->size()));
}

void keepOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    // the frame's corner by the window manager's frame: until the window is
    // framed, frameGeometry() is the client area, and the client area would
    // move down and right by the frame each time
    const QMargins m = windowFrame(window);
    // With no screen, the empty rectangle makes placeInside move the window without fitting it.
    placeInside(window, window->geometry().topLeft() - QPoint(m.left(), m.top()),
                screen ? screen->availableGeometry() : QRect());
}

} // namespace tarsel
