#ifndef BRAMLET_INFO_HANDLER_H
#define BRAMLET_INFO_HANDLER_H

// What receiver is attached: its type code (engine and operating mode),
// identity and versions, boot loader, model name and menu version.

#include "bramlet/msg_handler.h"

#include "hemisphere_uimsg/status_records.h"

#include <string>

namespace vorn::hemisphere::device {

class infoHandler_t : public msgHandler_t {
public:
    explicit infoHandler_t(bramlet_t* device);

    BRAMLET_HANDLER_RECEIVER_OVERRIDES

    // The table entry of a type code; engine 6 and mode 8 for an unknown code.
    static receiverTypeInfo_t typeInfo(const std::string& code);

private:
    enum : unsigned { queryType = 21, queryInfo = 22, queryBootLoader = 23, queryVersion = 53 };
    void sendQuery(queryType_t type, msg_list_t& out);

    unsigned received = 0;
    std::string typeCode;
    receiverInfo_t info;
    std::uint32_t bootLoaderVersion = 0;
    std::string modelName;
    std::string menuVersion;
};

} // namespace vorn::hemisphere::device

#endif
