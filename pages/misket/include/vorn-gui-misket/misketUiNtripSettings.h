#ifndef VORN_GUI_MISKET_MISKETUINTRIPSETTINGS_H
#define VORN_GUI_MISKET_MISKETUINTRIPSETTINGS_H

#include <QWidget>

namespace vorn_common_qt {
class remoteMisketDevice_t;
}

namespace vorn_common_qt_gui {

// The receiver's NTRIP client: its settings and status, connect and
// disconnect, and the caster's mount points to browse and select.
class misketUiNtripSettings_t : public QWidget {
    Q_OBJECT
public:
    explicit misketUiNtripSettings_t(vorn_common_qt::remoteMisketDevice_t* proxy);
    ~misketUiNtripSettings_t() override;

private slots:
    void submit();
    void reset();
    void query();

private:
    struct private_t;
    private_t* d;
};

} // namespace vorn_common_qt_gui

#endif
