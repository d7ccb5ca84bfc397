#ifndef VORN_GUI_DALREK_DALREKUINTRIPSETTINGS_H
#define VORN_GUI_DALREK_DALREKUINTRIPSETTINGS_H

#include <QWidget>

namespace vorn_common_qt {
class remoteDalrekDevice_t;
}

namespace vorn_common_qt_gui {

// The receiver's NTRIP client: its settings and status, connect and
// disconnect, and the caster's mount points to browse and select.
class Q_DECL_EXPORT dalrekUiNtripSettings_t : public QWidget {
    Q_OBJECT
public:
    explicit dalrekUiNtripSettings_t(vorn_common_qt::remoteDalrekDevice_t* proxy);
    ~dalrekUiNtripSettings_t() override;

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
