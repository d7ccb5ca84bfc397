#ifndef BRAMLET_SBAS_HANDLER_H
#define BRAMLET_SBAS_HANDLER_H

// Satellite-based augmentation: which SBAS satellites the receiver may use
// ("$JWAASPRN": automatic or a fixed list), the one it selected with its
// frequencies and every SBAS satellite in view ("$JGEO").

#include "bramlet/msg_handler.h"

#include "hemisphere_uimsg/status_records.h"

#include <cstdint>
#include <map>
#include <vector>

namespace hemisphere {
class jwaasprnMsg_t;
class jgeoMsg_t;
} // namespace hemisphere

namespace vorn::hemisphere::device {

class sbasHandler_t : public msgHandler_t {
public:
    explicit sbasHandler_t(bramlet_t* device);
    ~sbasHandler_t() override;

    BRAMLET_HANDLER_OVERRIDES

private:
    enum : unsigned { queryPrnsId = 4, querySelectedId = 76, queryAllSatsId = 77 };

    void queryPrns(msg_list_t& out);
    void querySelectedSat(msg_list_t& out);
    void queryAllSats(msg_list_t& out);
    void decode(const ::hemisphere::jwaasprnMsg_t& msg, msg_list_t& out);
    void decode(const ::hemisphere::jgeoMsg_t& msg, msg_list_t& out);
    void decodeSelectedSat(const ::hemisphere::jgeoMsg_t& msg, msg_list_t& out);
    void decodeSatInfo(const ::hemisphere::jgeoMsg_t& msg, msg_list_t& out);
    void handleSbasPrnSettings(bool automatic, const std::vector<std::uint32_t>& prns, msg_list_t& out);

    bool prnsKnown = false;
    bool automatic = false;
    std::vector<std::uint32_t> prns;
    sbasSelectedSatInfo_t selected;
    std::map<unsigned, sbasSatInfo_t> satellites;
};

} // namespace vorn::hemisphere::device

#endif
