#ifndef VORN_PROXY_COMMON_LINKITEMS_H
#define VORN_PROXY_COMMON_LINKITEMS_H

// Helpers of the proxies of the misket line that depend on the link to the
// receiver and on the base's data items: the navigation rates a link can
// carry and the base's correction-satellite items, the user-defined one
// among them.

#include "vorn-common-qt/remoteController.h"
#include "vorn-common-qt/remoteDevice.h"
#include "vorn-common-qt/remotePort.h"

#include <algorithm>
#include <vector>

namespace vorn_common_qt {

// The configuration of the PC's serial port the device is on; null when the
// device has no port, the port is not a serial port of the controller or it
// has no configuration.
inline const serialPortCfg_t* pcSerialConfig(const remoteDevice_t& dev)
{
    remotePort_t* pcPort = dev.port();
    remoteSerialPort_t* sp =
        pcPort && pcPort->controller() ? pcPort->controller()->serialPort(static_cast<int>(pcPort->id())) : nullptr;
    return sp ? sp->serialPortConfig() : nullptr;
}

// The navigation rates in Hz, ascending, of a receiver whose active port is
// known (not none) and serial or not, among the family's monitor rates
// (Rate, whose values are the rates in Hz): 1 and 2 always; 5 and 10 from
// 115200 baud and 25 from 230400 on a serial link whose PC side is known,
// all five on a network link.
template <class Rate>
std::vector<unsigned> misketLineNavRates(bool portKnown, bool serial, const serialPortCfg_t* cfg)
{
    std::vector<unsigned> rates{Rate::hz1, Rate::hz2};
    if (!portKnown || (serial && !cfg))
        return rates;
    const unsigned baud = serial ? cfg->speed : 0;
    if (!serial || baud >= 230400)
        rates.push_back(Rate::hz25);
    if (!serial || baud >= 115200) {
        rates.push_back(Rate::hz10);
        rates.push_back(Rate::hz5);
    }
    std::sort(rates.begin(), rates.end());
    return rates;
}

// The base's correction-satellite items at time t from the satellite in
// use: its id, its signal-to-noise value and its network (1 when the
// satellite list marks it net 1, 2 for net 2, else 0).
template <class Sats>
void updateCorrSatItems(remoteDevice_t& dev, int satId, float snr, const Sats& sats, double t)
{
    dev.updateCorrSatId(satId, t);
    dev.updateCorrSatSnr(snr, t);
    int net = 0;
    const auto it = sats.constFind(static_cast<unsigned short>(satId));
    if (it != sats.cend())
        net = it->net1 ? 1 : it->net2 ? 2 : 0;
    dev.updateCorrNetNumber(net, t);
}

// A report of the user-defined correction satellite into the record's
// userSat item: only a definition (action 0) carries the satellite; a
// deletion keeps the last id and frequency.
template <class Record, class Msg>
void storeUserSat(Record& p, const Msg& m)
{
    auto sat = p.userSat.value();
    sat.defined = m.action == 0;
    if (sat.defined) {
        sat.id = m.satId;
        sat.frequency = m.frequency;
    }
    p.userSat.store(sat);
    emit p.owner()->userCorrectionSatUpdated();
}

} // namespace vorn_common_qt

#endif
