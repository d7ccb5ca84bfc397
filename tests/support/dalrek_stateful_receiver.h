#ifndef HOBRAK_TEST_DALREK_STATEFUL_RECEIVER_H
#define HOBRAK_TEST_DALREK_STATEFUL_RECEIVER_H

// The stateful receiver (stateful_receiver.h) of the dalrek family: its
// bootloaders and web loader (dalrek_loaders.h), the misket frame layouts of
// PVT1B, MBRTK1B and CHNLSTATUS1B, and the StarFire status SFSTATUS1B that
// the dalrek driver's watchdog also waits for. The receiver starts on its
// profile "DEFAULT".

#include "dalrek_loaders.h"
#include "misket_receiver.h"
#include "stateful_receiver.h"

namespace hobrak_test {

// A receiver without a bootloader or web loader: nothing is taken as a
// loader frame.
struct no_loaders_t {
    static bool takes(const std::string&) { return false; }
    static std::size_t frame_length(const std::string&, std::size_t) { return 0; }
    std::string binary(const std::string&, const std::string&) { return {}; }
    bool ascii(const std::string&, const std::string&, std::string&) { return false; }
    bool rebooting() const { return false; }
};

struct dalrek_family_table_t {
    using loaders_t = dalrek_loaders_t;
    static bool streamed(const std::string& msg)
    {
        return msg == "PVT1B" || msg == "MBRTK1B" || msg == "CHNLSTATUS1B" || msg == "SFSTATUS1B";
    }
    static std::string frame(const std::string& msg, unsigned ms)
    {
        if (msg == "PVT1B")
            return misket_receiver_t::pvt1b(ms);
        if (msg == "MBRTK1B")
            return misket_receiver_t::mbrtk1b(ms);
        if (msg == "SFSTATUS1B")
            return misket_receiver_t::bin("SFSTATUS1B", std::string(24, '\0'), 2300, ms);
        return misket_receiver_t::chnlstatus1b(ms);
    }
};

class dalrek_stateful_receiver_t : public stateful_receiver_t<dalrek_family_table_t> {
public:
    explicit dalrek_stateful_receiver_t(const std::string& port_name = "USB1")
        : stateful_receiver_t<dalrek_family_table_t>(port_name)
    {
        set("USEPROFILE", "DEFAULT");
    }
};

} // namespace hobrak_test

#endif
