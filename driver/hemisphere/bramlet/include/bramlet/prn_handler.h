#ifndef BRAMLET_PRN_HANDLER_H
#define BRAMLET_PRN_HANDLER_H

// The GPS and GLONASS satellites the receiver leaves out of its solution
// ("$JPRN,EXCLUDE"): the application's lists become commands, the
// receiver's reply becomes the lists again.

#include "bramlet/msg_handler.h"

#include "hemisphere/simple_replies.h"

#include <cstdint>
#include <vector>

namespace vorn::hemisphere::device {

class prnHandler_t : public msgHandler_t {
public:
    explicit prnHandler_t(bramlet_t* device);
    ~prnHandler_t() override;

    BRAMLET_HANDLER_OVERRIDES

    void queryPrnsExcluded(msg_list_t& out);
    // Clears the flagged lists in the receiver, then sets them (bit 0 GPS,
    // bit 1 GLONASS); then reads them back.
    void handlePrnsExcluded(std::uint8_t flags, const std::vector<std::uint8_t>& gps,
                            const std::vector<std::uint8_t>& glonass, msg_list_t& out);

private:
    void decode(const ::hemisphere::jprnMsg_t& msg, msg_list_t& out);

    std::uint32_t valid = 0;
    std::vector<std::uint8_t> gpsPrns;
    std::vector<std::uint8_t> glonassPrns;
};

} // namespace vorn::hemisphere::device

#endif
