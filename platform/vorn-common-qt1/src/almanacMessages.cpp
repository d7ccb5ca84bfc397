// The server's almanac messages: u8 constellation, u32 count, the entries.
//   GPS:     u8 PRN, u8 health, u16 week, u32 toa, f64 m0, e, i0, omega,
//            sqrtA, omegaDot, omega0, af0, af1
//   GLONASS: u8 slot, bool healthy, u16 N4, u16 NA, f64 tau, lambda, i,
//            epsilon, omega, tLambda, T, dotDeltaT
//   Galileo, BeiDou, SBAS: u16 satellite, bool healthy (no orbit)

#include "almanacMessages.h"

#include "vorn-common-qt/almanac.h"

#include "vorn-wire/codec.h"

namespace vorn_common_qt {

namespace {
constexpr std::uint8_t constellationGps = 0;
constexpr std::uint8_t constellationGlonass = 1;
constexpr std::uint8_t constellationGalileo = 2;
constexpr std::uint8_t constellationBeidou = 3;
constexpr std::uint8_t constellationSbas = 4;
constexpr std::size_t gpsEntrySize = 1 + 1 + 2 + 4 + 9 * 8;
constexpr std::size_t glonassEntrySize = 1 + 1 + 2 + 2 + 8 * 8;
constexpr std::size_t simpleEntrySize = 2 + 1;

almMgrSimple_t* simpleStore(std::uint8_t constellation, const almanacStores_t& stores)
{
    switch (constellation) {
    case constellationGalileo: return stores.galileo;
    case constellationBeidou: return stores.beidou;
    case constellationSbas: return stores.sbas;
    default: return nullptr;
    }
}
} // namespace

void applyAlmanacMessage(const std::vector<std::uint8_t>& contents, const almanacStores_t& stores)
{
    vorn_wire::reader_t r(contents.data(), contents.size());
    const std::uint8_t constellation = r.get_u8();
    if (constellation == constellationGps) {
        const std::uint32_t n = r.get_count(gpsEntrySize);
        QList<almanacGps_t> list;
        for (std::uint32_t k = 0; k < n; ++k) {
            almanacGps_t a;
            a.prn = r.get_u8();
            a.health = r.get_u8();
            a.week = r.get_u16();
            a.toa = r.get_u32();
            a.m0 = r.get_double();
            a.e = r.get_double();
            a.i0 = r.get_double();
            a.omega = r.get_double();
            a.sqrtA = r.get_double();
            a.omegaDot = r.get_double();
            a.omega0 = r.get_double();
            a.af0 = r.get_double();
            a.af1 = r.get_double();
            list.append(a);
        }
        if (stores.gps)
            stores.gps->setAll(list);
    } else if (constellation == constellationGlonass) {
        const std::uint32_t n = r.get_count(glonassEntrySize);
        QList<almanacGlonass_t> list;
        for (std::uint32_t k = 0; k < n; ++k) {
            almanacGlonass_t a;
            a.slot = r.get_u8();
            a.healthy = r.get_bool();
            a.n4 = r.get_u16();
            a.na = r.get_u16();
            a.tau = r.get_double();
            a.lambda = r.get_double();
            a.i = r.get_double();
            a.epsilon = r.get_double();
            a.omega = r.get_double();
            a.tLambda = r.get_double();
            a.T = r.get_double();
            a.dotDeltaT = r.get_double();
            list.append(a);
        }
        if (stores.glonass)
            stores.glonass->setAll(list);
    } else if (almMgrSimple_t* store = simpleStore(constellation, stores)) {
        const std::uint32_t n = r.get_count(simpleEntrySize);
        QList<almanacSimple_t> list;
        for (std::uint32_t k = 0; k < n; ++k) {
            almanacSimple_t a;
            a.id = r.get_u16();
            a.healthy = r.get_bool();
            list.append(a);
        }
        store->setAll(list);
    }
}

} // namespace vorn_common_qt
