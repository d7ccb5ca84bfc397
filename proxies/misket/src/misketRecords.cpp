#include "vorn-message-misket/misketRecordFields.h"
#include "vorn-message-misket/misketWire.h"

namespace vorn_common_qt {

msgEncoder_t& operator<<(msgEncoder_t& e, const misketWiFiClientAp_t& v)
{
    encodeWalk_t w(e);
    misket_fields::wiFiClientAp(w, v);
    return e;
}
msgDecoder_t& operator>>(msgDecoder_t& d, misketWiFiClientAp_t& v)
{
    decodeWalk_t w(d);
    misket_fields::wiFiClientAp(w, v);
    return d;
}

} // namespace vorn_common_qt
