#ifndef VORN_MESSAGE_HEMISPHERE_REMOTEBRAMLETDISPATCH_H
#define VORN_MESSAGE_HEMISPHERE_REMOTEBRAMLETDISPATCH_H

// Row shapes of the Hemisphere dispatch table beyond those of
// dispatchTable.h.

#include "remoteBramletPrivate.h"

namespace vorn_common_qt {
namespace hemisphere_rows {

using P = remoteBramlet_t::private_t;
using D = remoteBramlet_t;

// A member of a one-value family (the value sits in the family's base):
// item = value, valid bit set, then the signal.
template <typename M, typename T, typename Sig>
dispatchRow_t<P> storeValue(cachedItem_t<T> P::*item, Sig signal)
{
    return onMessage<M, P>([item, signal](P& p, M& m) {
        cachedItem_t<T>& it = p.*item;
        it.store(static_cast<T>(m.value));
        emitWith(p.owner(), signal, it.value());
    });
}

// An output report of one port: each entry replaces the rate of its
// identifier (the identifier's kind too), in order, with one signal each.
template <typename M, typename IdOf>
dispatchRow_t<P> storeOutputs(IdOf idOf)
{
    return onMessage<M, P>([idOf](P& p, M& m) {
        portOutputs_t& outputs = p.allOutputs[m.port];
        for (const auto& e : m.entries) {
            const hemisphereMessageId_t id = idOf(e);
            outputs.remove(id);
            outputs.insert(id, e.rate);
            emit p.owner()->outputConfigUpdated(m.port, id, e.rate);
        }
    });
}

} // namespace hemisphere_rows
} // namespace vorn_common_qt

#endif
