#ifndef VORN_PROXY_COMMON_PROXYSEND_H
#define VORN_PROXY_COMMON_PROXYSEND_H

// The send side of a proxy's items. A setter builds one message with the
// message's defaults and the fields it names, and hands it to the base's
// sendMessage, which encodes it before it returns; the proxy's cache is not
// touched. A query is the family's query message with the id of the status
// message that reports the item (0 asks for everything).

#include <utility>

namespace vorn_common_qt {

// A default message with one field set to value.
template <typename M, typename T, typename V>
M withField(T M::*field, V&& value)
{
    M m;
    m.*field = std::forward<V>(value);
    return m;
}

// A default message with two fields set.
template <typename M, typename T1, typename V1, typename T2, typename V2>
M withFields(T1 M::*f1, V1&& v1, T2 M::*f2, V2&& v2)
{
    M m = withField(f1, std::forward<V1>(v1));
    m.*f2 = std::forward<V2>(v2);
    return m;
}

} // namespace vorn_common_qt

#endif
