/*
 * Shows two lights, one for SBAS and one for the correction satellite signal, and provides two
 * functions that judge from a device's data whether each signal is present. The widget does not
 * call those functions itself: their results have to be passed to its setters. Its constructor
 * builds a row of labels, replaces two of them with lights and then sets both to no quality.
 */
#include "tarsel/qc/signalStatusWidget.h"

#include "tarsel/device.h"

#include "vorn-common-qt/remoteDevice.h"
#include "vorn-common-qt/strings.h"
#include "vorn-common-qt/units.h"
#include "vorn_common_qt_gui/qualityWidgets.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>

namespace tarsel {
namespace qc {

namespace {
// Correction satellites, as the constellation names count them.
const int correctionConstellation = 5;

// The two "LightLabel" members only mark where the lights go; lightOn replaces them after setupUi
// has run.
struct Ui_signalStatusWidget
{
    QHBoxLayout *horizontalLayout;
    QLabel *sbasLightLabel;
    QLabel *label_2;
    QLabel *wqlLightLabel;
    QLabel *wqlLabel;

    void setupUi(QWidget *form)
    {
        form->setObjectName(QStringLiteral("signalStatusWidget"));
        form->resize(465, 38);
        horizontalLayout = new QHBoxLayout(form);
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        // Captures the form so that each label has a parent from the start and is deleted with it.
        auto label = [form](const char *name, const char *text) {
            auto *l = new QLabel(QCoreApplication::translate("signalStatusWidget", text), form);
            l->setObjectName(QLatin1String(name));
            return l;
        };
        sbasLightLabel = label("sbasLightLabel", "--");
        label_2 = label("label_2", "SBAS");
        wqlLightLabel = label("wqlLightLabel", "--");
        wqlLabel = label("wqlLabel", "WQL");
        for (QLabel *l : {sbasLightLabel, label_2, wqlLightLabel, wqlLabel})
            horizontalLayout->addWidget(l);
        // Pushes the lights and names to the left when the widget is wider than they need.
        horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        form->setWindowTitle(QCoreApplication::translate("signalStatusWidget", "Signal Status"));
    }
};

// The light takes the place of its label in the row.
vorn_common_qt_gui::qualityLight_t *lightOn(QLabel *label, QHBoxLayout *row, QWidget *parent)
{
    auto *light = new vorn_common_qt_gui::qualityLight_t(QString(), parent);
    light->setObjectName(label->objectName() + QStringLiteral("Light"));
    // replaceWidget hands back the layout item that held the label, and the caller must delete it.
    // The label itself survives as a child of the form, so it has to be hidden or it would still
    // be drawn.
    delete row->replaceWidget(label, light);
    label->hide();
    return light;
}
} // namespace

// True as soon as one SBAS satellite has a valid, recent signal strength of at least 1.0 on
// frequency index 0. Null entries, other constellations and stale readings are passed over without
// ending the search; an empty list gives false.
bool sbasSignalAvailable(const vorn_common_qt::remoteDevice_t &device, double now)
{
    const int sbasConstellation = 4;
    for (const vorn_common_qt::remoteNavSat_t *sat : device.allNavSats()) {
        if (!sat || sat->constellation() != sbasConstellation)
            continue;
        const auto *f = sat->freq(0);
        if (f && f->valid && vorn_common_qt::isSatDataRecent(f->time, now) && f->value.snr >= 1.0f)
            return true;
    }
    return false;
}

bool wqlSignalAvailable(const vorn_common_qt::remoteDevice_t &device, double now)
{
    const auto &snr = device.corrSatSnr();
    // A strength of exactly 1.0 does not count here, whereas the SBAS test accepts it.
    return snr.valid && vorn_common_qt::isDataRecent(snr.time, now, 3.0) && snr.value > 1.0f;
}

struct signalStatusWidget_t::private_t
{
    Ui_signalStatusWidget ui;
    vorn_common_qt_gui::qualityLight_t *sbasLight = nullptr;
    vorn_common_qt_gui::qualityLight_t *wqlLight = nullptr;
};

signalStatusWidget_t::signalStatusWidget_t(QWidget *parent) : QWidget(parent), d(new private_t)
{
    // The order matters: setupUi creates the labels that lightOn replaces, and clear() at the end
    // dereferences both lights.
    d->ui.setupUi(this);
    d->sbasLight = lightOn(d->ui.sbasLightLabel, d->ui.horizontalLayout, this);
    d->wqlLight = lightOn(d->ui.wqlLightLabel, d->ui.horizontalLayout, this);
    // The device is used only to choose the name shown beside the second light. Without a suitable
    // parent or device, the name is the one for a receiver where vornReceiver() is false.
    auto *window = qobject_cast<tarsel::device_t *>(parent);
    const vorn_common_qt::remoteDevice_t *dev = window ? window->remoteDevice() : nullptr;
    d->ui.wqlLabel->setText(vorn_common_qt::toString(correctionConstellation, dev && dev->vornReceiver()));
    clear();
}

signalStatusWidget_t::~signalStatusWidget_t() { delete d; }

void signalStatusWidget_t::setSbasSignalAvailable(bool available)
{
    d->sbasLight->setQuality(available ? vorn_common_qt_gui::qualityGood : vorn_common_qt_gui::qualityNone);
}

void signalStatusWidget_t::setWqlSignalAvailable(bool available)
{
    d->wqlLight->setQuality(available ? vorn_common_qt_gui::qualityGood : vorn_common_qt_gui::qualityNone);
}

void signalStatusWidget_t::clear()
{
    setSbasSignalAvailable(false);
    setWqlSignalAvailable(false);
}

int signalStatusWidget_t::sbasQuality() const { return d->sbasLight->quality(); }
int signalStatusWidget_t::wqlQuality() const { return d->wqlLight->quality(); }

} // namespace qc
} // namespace tarsel
