#pragma once
// Helpers of the extensions' Qt tests: answering the message boxes a dialog
// opens, and screenshots of what a dialog shows.

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include "tarsel/context.h"
#include "vorn-wire/codec.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace extTest {

// A widget's child by object name; the test stops when there is none.
template <typename T>
T *child(QWidget *w, const char *name)
{
    T *c = w->findChild<T *>(name);
    if (!c)
        qFatal("no child %s", name);
    return c;
}

// The text of a line edit or a label.
inline QString text(QWidget *w, const char *name)
{
    if (auto *e = w->findChild<QLineEdit *>(name))
        return e->text();
    return child<QLabel>(w, name)->text();
}

// Answers every message box that opens while it lives, and keeps what each
// said as "title|text".
class boxAnswerer_t : public QObject
{
public:
    explicit boxAnswerer_t(QMessageBox::StandardButton answer = QMessageBox::Ok) : m_answer(answer)
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            seen << box->windowTitle() + "|" + box->text();
            buttons << box->standardButtons();
            if (QAbstractButton *b = box->button(m_answer))
                b->click();
            else
                box->done(m_answer);
        });
        m_timer.start();
    }
    void setAnswer(QMessageBox::StandardButton answer) { m_answer = answer; }
    QStringList seen;
    QList<QMessageBox::StandardButtons> buttons;

private:
    QMessageBox::StandardButton m_answer;
    QTimer m_timer;
};

// Data folders below dir, then an application context with its clock
// stopped.
inline tarsel::context_t *makeContext(const QString &dir)
{
    qputenv("VORN_APPDATA_PATH", (dir + "/app").toUtf8());
    qputenv("VORN_USERDATA_PATH", (dir + "/user").toUtf8());
    auto *context = new tarsel::context_t(vorn_common_qt::appTypeTarsel, "resource/Tarsel", "10.4.0", false, "");
    context->stopClock();
    return context;
}

// Writes the widget as <build>/screenshots/<name>.png.
inline QString saveScreenshot(QWidget *widget, const QString &name)
{
    const QString dir = qEnvironmentVariable("SUITE_BUILD_DIR", QDir::tempPath()) + "/screenshots";
    QDir().mkpath(dir);
    const QString path = dir + "/" + name + ".png";
    widget->grab().save(path);
    return path;
}

// The entries of a window's menu by title, "|" for a separator.
inline QStringList menuTexts(QMenuBar *bar, const QString &title)
{
    QStringList texts;
    for (QAction *m : bar->actions())
        if (m->menu() && m->text() == title)
            for (QAction *a : m->menu()->actions())
                texts << (a->isSeparator() ? QStringLiteral("|") : a->text());
    return texts;
}

// The fields of a position record (data type 10), from degrees.
inline std::vector<std::uint8_t> positionRecord(bool valid, double latDeg, double lonDeg)
{
    const double rad = 3.14159265358979323846 / 180.0;
    std::vector<std::uint8_t> out;
    vorn_wire::writer_t w(out);
    w.put_bool(valid);
    w.put_bool(valid);
    w.put_double(latDeg * rad);
    w.put_double(lonDeg * rad);
    return out;
}

// The fields of a height record (data type 9): the ellipsoidal height and
// a mean-sea-level height 20 m below it.
inline std::vector<std::uint8_t> heightRecord(double ellipsoidal)
{
    std::vector<std::uint8_t> out;
    vorn_wire::writer_t w(out);
    w.put_bool(true);
    w.put_bool(true);
    w.put_double(ellipsoidal - 20);
    w.put_double(ellipsoidal);
    return out;
}

// Each window placed before a save keeps its place and its state under keys
// of its own: what is wrong with the saved `keys` (those `mine` tells as the
// saving window's), or nothing. Two windows that share keys leave fewer
// places than were given.
inline QString placeKeysFault(const std::vector<std::string> &keys, const std::function<bool(const QString &)> &mine,
                              int placed)
{
    QStringList geometries, shown;
    for (const std::string &key : keys) {
        const QString k = QString::fromStdString(key);
        if (!mine(k))
            continue;
        if (k.endsWith("_geometry"))
            geometries << k;
        else if (k.endsWith("_visible"))
            shown << k;
    }
    if (geometries.size() != placed)
        return QString("%1 places kept of %2: ").arg(geometries.size()).arg(placed) + geometries.join(' ');
    for (const QString &g : std::as_const(geometries))
        if (!shown.contains(g.chopped(int(sizeof("geometry")) - 1) + "visible"))
            return g + " kept without its window's state";
    return {};
}

} // namespace extTest
