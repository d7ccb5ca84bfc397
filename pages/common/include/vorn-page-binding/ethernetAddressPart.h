#ifndef VORN_PAGE_BINDING_ETHERNETADDRESSPART_H
#define VORN_PAGE_BINDING_ETHERNETADDRESSPART_H

// The IPv4 configuration group of a receiver's Ethernet interface, for one
// configuration source: mode ("Manual" / "DHCP") and the five addresses,
// each with its current-value label. Every report of the configuration
// rewrites the inputs, not only the first; the address edits are on only
// for "Manual"; a DHCP mode sends only the DHCP request, a manual one the
// five addresses when all of them are valid.
//
// Family gives the proxy (device_t: ethernetConfig, ethernetConfigDhcp,
// setEthernetConfig, setEthernetConfigDhcp by source), ethernetSource_t and
// the tables (addressErrors); Form has ethernetConfigGroup, modeLabel,
// modeCombo and the address labels and line edits.

#include "vorn-page-binding/pageBinding.h"
#include "vorn-common-qt/portConfig.h"
#include "vorn-common-qt/strings.h"
#include "vorn_common_qt_gui/errorText.h"
#include "vorn_common_qt_gui/ipEdits.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <array>
#include <cstdint>

namespace vorn_common_qt_gui {

template <typename Family, typename Form>
class ethernetAddressPart_t {
public:
    using device_t = typename Family::device_t;
    using tables = typename Family::tables;
    using source_t = typename Family::ethernetSource_t;

    ethernetAddressPart_t(QWidget* page, device_t* p, Form& f, QObject* context) : proxy(p), form(f)
    {
        for (std::size_t i = 0; i < edits.size(); ++i)
            edits[i] = new ipAddressEdit_t(lineEdits()[i], page);
        QObject::connect(f.modeCombo, qOverload<int>(&QComboBox::currentIndexChanged), context,
                         [this] { checkDhcp(); });
    }

    // The labels show the source's configuration (NoDataString while there
    // is none) and the inputs are rewritten; true when there is one.
    bool update(source_t source)
    {
        const std::array<QLabel*, 5> labels{form.ipAddressLabel, form.netmaskLabel, form.gatewayLabel,
                                            form.dns1Label, form.dns2Label};
        const auto* c = proxy->ethernetConfig(source);
        if (!c) {
            form.modeLabel->setText(vorn_common_qt::NoDataString);
            for (QLabel* l : labels)
                l->setText(vorn_common_qt::NoDataString);
            return false;
        }
        form.modeLabel->setText(comboItemText(form.modeCombo, proxy->ethernetConfigDhcp(source) ? 1 : 0));
        const auto values = addresses(*c);
        for (std::size_t i = 0; i < labels.size(); ++i)
            labels[i]->setText(QHostAddress(values[i]).toString());
        reset(source);
        return true;
    }

    // The inputs show the source's configuration; without one they stay.
    void reset(source_t source)
    {
        const auto* c = proxy->ethernetConfig(source);
        if (!c)
            return;
        form.modeCombo->setCurrentIndex(proxy->ethernetConfigDhcp(source) ? 1 : 0);
        const auto values = addresses(*c);
        for (std::size_t i = 0; i < edits.size(); ++i)
            edits[i]->setAddress(values[i]);
    }

    void checkDhcp()
    {
        const bool manual = form.modeCombo->currentIndex() == 0;
        for (QLineEdit* e : lineEdits())
            e->setEnabled(manual);
    }

    // Nothing while the group is off; true when a setting was sent.
    bool submit(source_t source, errorText_t& errors)
    {
        if (!form.ethernetConfigGroup->isEnabled())
            return false;
        if (form.modeCombo->currentIndex() != 0) {
            proxy->setEthernetConfigDhcp(source);
            return true;
        }
        std::array<std::uint32_t, 5> values{};
        bool ok = true;
        for (std::size_t i = 0; i < edits.size(); ++i) {
            unsigned v = 0;
            if (edits[i]->getAddress(v)) {
                values[i] = v;
                continue;
            }
            errors << QWidget::tr(tables::addressErrors[i]) << Qt::endl;
            ok = false;
        }
        if (!ok)
            return false;
        vorn_common_qt::ethernetConfig_t c;
        c.ipAddress = values[0];
        c.netmask = values[1];
        c.gateway = values[2];
        c.dns1 = values[3];
        c.dns2 = values[4];
        proxy->setEthernetConfig(source, c);
        return true;
    }

private:
    std::array<QLineEdit*, 5> lineEdits() const
    {
        return {form.ipAddressLineEdit, form.netmaskLineEdit, form.gatewayLineEdit, form.dns1LineEdit,
                form.dns2LineEdit};
    }
    static std::array<std::uint32_t, 5> addresses(const vorn_common_qt::ethernetConfig_t& c)
    {
        return {c.ipAddress, c.netmask, c.gateway, c.dns1, c.dns2};
    }

    device_t* proxy;
    Form& form;
    std::array<ipAddressEdit_t*, 5> edits{};
};

} // namespace vorn_common_qt_gui

#endif
