/*
 * Runs the controls that choose between satellite and internet delivery and, for the internet, an
 * update rate. Each rate entry carries its mount point as item data, so the combo itself serves to
 * translate between the two. setLabels and reset show given settings as text and as selections,
 * and getConfig reads the user's choice back. The rate can be chosen only while internet is
 * selected.
 */
#include "vorn_common_qt_gui/wqlIpUi.h"

#include <vorn-common-qt/remoteController.h>

#include <QComboBox>
#include <QLabel>

namespace vorn_common_qt_gui {

namespace {

struct rate_t
{
    const char *text;
    const char *mountPoint;
};

// The service's streams, one per update rate.
constexpr rate_t rates[] = {
    {"1 Hz", "WQL_1HZ"},
    {"0.2 Hz", "WQL_5S"},
    {"0.1 Hz", "WQL_10S"},
};

} // namespace

wqlIpUi_t::wqlIpUi_t(vorn_common_qt::remoteController_t *controller, QLabel *modeLabel, QLabel *rateLabel,
                     QComboBox *modeCombo, QComboBox *rateCombo, QObject *parent)
    : QObject(parent), m_controller(controller), m_modeLabel(modeLabel), m_rateLabel(rateLabel),
      m_modeCombo(modeCombo), m_rateCombo(rateCombo)
{
    // A mount point the receiver reports is shown as it stands.
    m_modeLabel->setTextFormat(Qt::PlainText);
    m_rateLabel->setTextFormat(Qt::PlainText);
    m_modeCombo->clear();
    m_modeCombo->addItems({QStringLiteral("OTA (Satellite)"), QStringLiteral("OTI (Internet)")});
    m_rateCombo->clear();
    for (const rate_t &r : rates)
        m_rateCombo->addItem(QString::fromLatin1(r.text), QString::fromLatin1(r.mountPoint));
    // Filling an empty combo selects its first entry, so both are set back to no choice. The
    // signal is connected only afterwards, hence the direct call to checkMode.
    m_modeCombo->setCurrentIndex(-1);
    m_rateCombo->setCurrentIndex(-1);
    connect(m_modeCombo, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { checkMode(); });
    checkMode();
}

wqlIpUi_t::~wqlIpUi_t() = default;

const char *wqlIpUi_t::serviceHost() { return "wql.vorn-gnss.net"; }
unsigned short wqlIpUi_t::servicePort() { return 2101; }

int wqlIpUi_t::rateIndex(const std::string &mountPoint) const
{
    return m_rateCombo->findData(QString::fromStdString(mountPoint));
}

QString wqlIpUi_t::rateText(const std::string &mountPoint) const
{
    // "WQL_5S" gives "0.2 Hz"; a mount point not in the list is returned unchanged.
    const int i = rateIndex(mountPoint);
    return i >= 0 ? m_rateCombo->itemText(i) : QString::fromStdString(mountPoint);
}

void wqlIpUi_t::setLabels(bool oti, const std::string &, const std::string &mountPoint)
{
    // Index 0 is satellite and 1 is internet, as the constructor adds them; isOtiSelected and
    // getConfig depend on this order too.
    m_modeLabel->setText(m_modeCombo->itemText(oti ? 1 : 0));
    m_rateLabel->setText(oti ? rateText(mountPoint) : QString());
}

void wqlIpUi_t::reset(bool oti, const std::string &, const std::string &mountPoint)
{
    m_modeCombo->setCurrentIndex(oti ? 1 : 0);
    // A mount point not in the list leaves the rate unselected, and getConfig then fails until one
    // is picked.
    m_rateCombo->setCurrentIndex(oti ? rateIndex(mountPoint) : -1);
    // Needed when the mode index did not change, as the combo then sends no signal.
    checkMode();
}

void wqlIpUi_t::clear()
{
    m_modeLabel->clear();
    m_rateLabel->clear();
    m_modeCombo->setCurrentIndex(-1);
    m_rateCombo->setCurrentIndex(-1);
}

bool wqlIpUi_t::isOtiSelected() const { return m_modeCombo->currentIndex() == 1; }

void wqlIpUi_t::checkMode() { m_rateCombo->setEnabled(isOtiSelected()); }

bool wqlIpUi_t::getConfig(bool *useInternet, std::string *host, unsigned short *port, std::string *mountPoint) const
{
    const int mode = m_modeCombo->currentIndex();
    if (mode < 0)
        return false;
    const bool oti = mode == 1;
    // Both checks come before any output is written, so a false return leaves the caller's values
    // untouched.
    if (oti && m_rateCombo->currentIndex() < 0)
        return false;
    if (useInternet)
        *useInternet = oti;
    // For satellite, useInternet is the one value written; host, port and mountPoint keep what
    // they held. Any of the pointers may be null.
    if (!oti)
        return true;
    if (host)
        *host = serviceHost();
    if (port)
        *port = servicePort();
    if (mountPoint)
        *mountPoint = m_rateCombo->currentData().toString().toStdString();
    return true;
}

} // namespace vorn_common_qt_gui
