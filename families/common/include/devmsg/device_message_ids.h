#ifndef DEVMSG_DEVICE_MESSAGE_IDS_H
#define DEVMSG_DEVICE_MESSAGE_IDS_H

// The check every family's device message list meets: identifiers strictly
// ascending (so none is used twice) and each below the limit of the type
// the driver carries it in.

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

// X for a family's list that keeps the identifier alone, for the table the
// check reads.
#define DEVMSG_ID_ONLY(name, id) id,

#endif
