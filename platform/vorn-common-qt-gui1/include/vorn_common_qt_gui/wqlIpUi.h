#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <string>

class QComboBox;
class QLabel;

namespace vorn_common_qt {
class remoteController_t;
}

namespace vorn_common_qt_gui {

// Shows and selects how a receiver gets the maker's correction service: over
// the air (the L-band satellite) or over the Internet through the receiver's
// NTRIP client, and for the Internet the update rate, which is the service's
// mount point. Takes over two value labels and two combos of a page.
class wqlIpUi_t : public QObject
{
    Q_OBJECT

public:
    wqlIpUi_t(vorn_common_qt::remoteController_t *controller, QLabel *modeLabel, QLabel *rateLabel,
              QComboBox *modeCombo, QComboBox *rateCombo, QObject *parent = nullptr);
    ~wqlIpUi_t() override;

    // The receiver's current delivery in the two labels (the service's own
    // caster is always the one offered, so the host only comes along).
    void setLabels(bool oti, const std::string &host, const std::string &mountPoint);
    // The receiver's current delivery selected in the two combos.
    void reset(bool oti, const std::string &host, const std::string &mountPoint);
    // Labels show nothing, combos select nothing.
    void clear();
    bool isOtiSelected() const;
    // The selection: false when no mode is selected, or Internet delivery
    // without a rate. For over the air the host, port and mount point are
    // left as they are.
    bool getConfig(bool *useInternet, std::string *host, unsigned short *port, std::string *mountPoint) const;

    // The correction service's caster.
    static const char *serviceHost();
    static unsigned short servicePort();

private:
    int rateIndex(const std::string &mountPoint) const;
    QString rateText(const std::string &mountPoint) const;
    void checkMode();

    QPointer<vorn_common_qt::remoteController_t> m_controller;
    QPointer<QLabel> m_modeLabel;
    QPointer<QLabel> m_rateLabel;
    QPointer<QComboBox> m_modeCombo;
    QPointer<QComboBox> m_rateCombo;
};

} // namespace vorn_common_qt_gui
