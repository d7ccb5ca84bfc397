#pragma once
// The first start on a machine: without a settings file the application
// offers a simulated receiver on the device server's pseudo-terminal port, so
// that a fresh installation shows a working device.

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

class QWidget;

namespace tarsel {
class baseMainWindow_t;
class context_t;
} // namespace tarsel

class firstRun_t : public QObject
{
    Q_OBJECT
public:
    // Does nothing unless settingsFileExisted is false.
    firstRun_t(tarsel::context_t *context, tarsel::baseMainWindow_t *window, bool settingsFileExisted);

    // The device server's settings file of a port's device, in the server's
    // data folder: written only when absent, with the simulator in vessel
    // mode.
    static bool seedServerSettings(const QString &dataDir, unsigned portId);

    // Moves a top-level window to `at`, or as near as keeps its frame inside
    // `avail`; a window larger than `avail` is shrunk to it.

public slots:
    void addSimulator();

private:
    tarsel::context_t *m_context;
    tarsel::baseMainWindow_t *m_window;
};
