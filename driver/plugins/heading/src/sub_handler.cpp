// The steps every heading setting shares.

#include "heading/sub_handler.h"
#include "heading/attitude_handler.h"

#include "bramlet/bramlet.h"

namespace vorn::hemisphere::device {

subHandler_t::~subHandler_t() = default;

std::string subHandler_t::configKey() const { return record->configKey; }

bramlet_t* subHandler_t::device() const { return owner->device(); }

void subHandler_t::query(msg_list_t& out)
{
    ::hemisphere::jattWriter_t w;
    w.query(commandText());
    device()->pushCommand(w, out);
}

void subHandler_t::writeSetting(const ::hemisphere::jattWriter_t& command, msg_list_t& out)
{
    device()->pushCommand(command, out);
    query(out);
    device()->enableQuery(queryType());
    device()->requireSave();
}

void subHandler_t::reported(vorn::msg_t* msg, msg_list_t& out)
{
    setCacheValid(true);
    out.push_back(msg);
    device()->disableQuery(queryType());
}

} // namespace vorn::hemisphere::device
