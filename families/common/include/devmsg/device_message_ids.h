#ifndef DEVMSG_DEVICE_MESSAGE_IDS_H
#define DEVMSG_DEVICE_MESSAGE_IDS_H

// What every family's device message list makes and meets: its constants,
// and identifiers strictly ascending (so none is used twice), each below the
// limit of the type they travel in.

#include <cstddef>

namespace devmsg {

constexpr bool ids_ascending_below(const unsigned* ids, std::size_t count, unsigned long long limit)
{
    for (std::size_t i = 0; i < count; ++i) {
        if (ids[i] >= limit || (i > 0 && ids[i] <= ids[i - 1]))
            return false;
    }
    return true;
}

template <std::size_t N>
constexpr bool ids_ascending_below(const unsigned (&ids)[N], unsigned long long limit)
{
    return ids_ascending_below(ids, N, limit);
}

} // namespace devmsg

// A family's constants made from its list LIST (X(name, id) per message):
// one constant per message named as in the list, query_all (0: a query for
// it asks for every message) and the identifiers in list order, which the
// check reads. Written once inside the family's namespace for its ids.
#define DEVMSG_ID_CONSTANT(name, id) constexpr unsigned name = id;
#define DEVMSG_ID_ONLY(name, id) id,
#define DEVMSG_DEVICE_MESSAGE_IDS(LIST)                                                            \
    constexpr unsigned query_all = 0;                                                              \
    LIST(DEVMSG_ID_CONSTANT)                                                                       \
    constexpr unsigned ids[] = {LIST(DEVMSG_ID_ONLY)};                                             \
    static_assert(::devmsg::ids_ascending_below(ids, 256), "one identifier per message, ascending, each fitting a byte");

#endif
