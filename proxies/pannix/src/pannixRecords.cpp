/*
 * Gives the Wi-Fi client record its stream operators, both running one field walk so written and
 * read order agree.
 */
#include "vorn-message-pannix/pannixRecordFields.h"

namespace vorn_common_qt {

msgEncoder_t& operator<<(msgEncoder_t& e, const PXQ_N(WiFiClientAp_t)& v)
{
    encodeWalk_t w(e);
    pannix_fields::wiFiClientAp(w, v);
    return e;
}
msgDecoder_t& operator>>(msgDecoder_t& d, PXQ_N(WiFiClientAp_t)& v)
{
    decodeWalk_t w(d);
    pannix_fields::wiFiClientAp(w, v);
    return d;
}

} // namespace vorn_common_qt
