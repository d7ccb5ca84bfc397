#ifndef VORN_PROXY_COMMON_CORRECTIONSATROWS_H
#define VORN_PROXY_COMMON_CORRECTIONSATROWS_H

// Dispatch rows (dispatchTable.h) of the correction-satellite replies that
// the proxies of the misket protocol design store alike, for the family's
// message M and private record Ctx (its correctionSats,
// correctionSatSelection and correctionSatStats items).

#include "vorn-proxy-common/dispatchTable.h"

namespace vorn_common_qt {

// The satellites the correction receiver knows: the list replaced whole.
template <typename M, typename Ctx>
dispatchRow_t<Ctx> correctionSatListRow()
{
    return onMessage<M, Ctx>([](Ctx& p, M& m) {
        p.correctionSats.clear();
        for (const auto& s : m.sats)
            p.correctionSats.insert(s.satId, s);
        emit p.owner()->correctionSatsUpdated();
    });
}

// The satellite selection: a manual selection carries the satellite; the
// automatic one keeps the last selected id.
template <typename M, typename Ctx>
dispatchRow_t<Ctx> correctionSatSelectRow()
{
    return onMessage<M, Ctx>([](Ctx& p, M& m) {
        p.correctionSatSelection.store({!m.manual, m.manual ? m.satId : p.correctionSatSelection.value().selected});
        if (m.manual)
            emit p.owner()->correctionSatSelected(m.satId);
        else
            emit p.owner()->correctionSatAutoSelected();
    });
}

// The statistics of every satellite, replaced whole; the one on the hub's
// beam is handed to inUse(ctx, stats) (the proxy's satellite in use).
template <typename M, typename Ctx, typename InUse>
dispatchRow_t<Ctx> correctionSatStatsRow(InUse inUse)
{
    return onMessage<M, Ctx>([inUse](Ctx& p, M& m) {
        p.correctionSatStats.clear();
        for (const auto& s : m.stats) {
            p.correctionSatStats.insert(static_cast<unsigned short>(s.satId), s);
            if (s.beam == m.hubId)
                inUse(p, s);
        }
        emit p.owner()->correctionSatStatsUpdated();
    });
}

} // namespace vorn_common_qt

#endif
