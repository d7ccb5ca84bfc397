#ifndef VORN_PROXY_COMMON_DISPATCHTABLE_H
#define VORN_PROXY_COMMON_DISPATCHTABLE_H

// Dispatch of a driver's device messages by message id, from one table per
// family. A row decodes its whole message before it stores anything, so a
// short message (the decoder throws; the base logs and drops it) changes
// nothing. Ids without a row are ignored: nothing is read or emitted.
//
// Ctx is the proxy's private record. It gives owner(), the proxy whose
// signals the rows emit. Rows:
//   store<M>(&Ctx::item, &M::field, &Proxy::signal)
//       item = the field, valid bit set, then the signal with the stored
//       value (or without arguments when the signal takes none)
//   onMessage<M>(fn)      fn(ctx, message) for everything else
//   onId(id, fn)          fn(ctx) for a message without contents

#include "vorn-proxy-common/cachedItem.h"

#include "vorn-common-qt/msg.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace vorn_common_qt {

template <typename Ctx>
struct dispatchRow_t {
    std::uint32_t id;
    std::function<void(Ctx&, msgDecoder_t&)> run;
};

// Rows of a table that is written in parts, one source file each, so that
// no one file compiles every row.
template <typename Ctx>
using dispatchRows_t = std::vector<dispatchRow_t<Ctx>>;

template <typename Ctx>
class dispatchTable_t {
public:
    dispatchTable_t(std::initializer_list<dispatchRow_t<Ctx>> rows) { add(rows); }
    // A table from its two parts; two rows for one id fail here too.
    dispatchTable_t(const dispatchRows_t<Ctx>& first, const dispatchRows_t<Ctx>& second)
    {
        add(first);
        add(second);
    }

    bool handles(std::uint32_t id) const { return id < byId_.size() && byId_[id]; }

    // Runs the row of the message's id; false when there is none.
    bool dispatch(Ctx& ctx, msgDecoder_t& dec) const
    {
        if (!handles(dec.type()))
            return false;
        byId_[dec.type()](ctx, dec);
        return true;
    }

private:
    template <typename Rows>
    void add(const Rows& rows)
    {
        for (const auto& r : rows) {
            if (r.id >= byId_.size())
                byId_.resize(r.id + 1);
            if (byId_[r.id])
                throw std::logic_error("two dispatch rows for message " + std::to_string(r.id));
            byId_[r.id] = r.run;
        }
    }

    std::vector<std::function<void(Ctx&, msgDecoder_t&)>> byId_;
};

// A reported age in seconds as the unsigned the proxies cache: truncated
// toward zero, out-of-range values held at the ends rather than converted
// with undefined behaviour.
inline unsigned truncatedAge(double age)
{
    return !(age > 0) ? 0u : age >= 4294967295.0 ? 4294967295u : static_cast<unsigned>(age);
}

// Emits signal on owner with value when the signal takes it, else without.
template <typename Owner, typename Sig, typename T>
void emitWith(Owner* owner, Sig signal, const T& value)
{
    if constexpr (std::is_invocable_v<Sig, Owner*, const T&>)
        std::invoke(signal, owner, value);
    else
        std::invoke(signal, owner);
}

template <typename M, typename Ctx, typename Fn>
dispatchRow_t<Ctx> onMessage(Fn fn)
{
    return {M::messageId, [fn](Ctx& ctx, msgDecoder_t& dec) {
                M m;
                dec >> m;
                fn(ctx, m);
            }};
}

template <typename Ctx, typename Fn>
dispatchRow_t<Ctx> onId(std::uint32_t id, Fn fn)
{
    return {id, [fn](Ctx& ctx, msgDecoder_t&) { fn(ctx); }};
}

template <typename M, typename Ctx, typename T, typename F, typename Sig>
dispatchRow_t<Ctx> store(cachedItem_t<T> Ctx::*item, F M::*field, Sig signal)
{
    return onMessage<M, Ctx>([item, field, signal](Ctx& ctx, M& m) {
        cachedItem_t<T>& it = ctx.*item;
        it.store(static_cast<T>(m.*field));
        emitWith(ctx.owner(), signal, it.value());
    });
}

} // namespace vorn_common_qt

#endif
