#ifndef DEVENGINE_SETTING_ROW_H
#define DEVENGINE_SETTING_ROW_H

// One setting of a settings table (devengine/settings_table.h) as the
// driver engine handles its request and its reply: what differs from row
// to row, in one shape for every row. The engine's request and reply paths
// (receiver_t::apply_setting, settle_setting) are written once over this
// descriptor, so a table of many rows compiles them once, not once a row;
// a row brings only its own small functions, which know its message,
// view and builder.
//
// `Engine` is the driver engine's class (receiver_t<Derived, Traits>), its
// `derived_t` the family's device class.

#include <memory>
#include <string>

namespace devengine {

template <class Engine>
struct setting_row_t {
    using dev_t = typename Engine::derived_t;
    using request_t = typename Engine::request_t;
    using list_t = typename Engine::list_t;
    using frame_t = typename Engine::frame_t;
    using cache_t = typename Engine::cache_t;
    using type_t = typename Engine::type_t;
    using reply_id_t = typename Engine::family_t::msg_id_t;

    unsigned row = 0;             // its query row
    type_t type{};                // the device message of its request and reply
    reply_id_t reply_id{};        // the frame of its reply
    bool profile_save = false;    // a change sent asks for a profile save
    bool stored = false;          // the store keeps it (the value set is kept on its answer)
    const std::string* reply_name = nullptr;  // the reply frame's name, for the log
    // Builds the command from a request of the row's message and hands it
    // to the engine (send_setting); null for an entry kept only for
    // the store's order.
    void (*command)(dev_t&, const request_t&, list_t&, const setting_row_t&) = nullptr;
    // The reply read into a new message; null when it does not read.
    std::unique_ptr<request_t> (*read)(const frame_t&) = nullptr;
    // A copy of a message of the row, and a message of the row as the
    // driver's copy in the cache.
    std::unique_ptr<request_t> (*copy)(const request_t&) = nullptr;
    void (*keep)(cache_t&, const request_t&) = nullptr;
    // What follows a reply the table took (null: nothing).
    void (*settled)(dev_t&, list_t&) = nullptr;
};

// The functions of a row: those of entry S in rows of type Row.
template <class S, class Row>
struct setting_row_fns_t {
    using dev_t = typename Row::dev_t;
    using request_t = typename Row::request_t;
    using list_t = typename Row::list_t;
    using msg_t = typename S::msg_t;

    static void command(dev_t& d, const request_t& m, list_t& out, const Row& r)
    {
        typename S::builder_t b(&d);
        const bool written = S::write(static_cast<const msg_t&>(m), b);
        d.send_setting(r, b, written, m, out);
    }
    static std::unique_ptr<request_t> read(const typename Row::frame_t& m)
    {
        const typename S::view_t v(m);
        auto msg = std::make_unique<msg_t>();
        if (!S::read(v, *msg))
            return nullptr;
        return msg;
    }
    static std::unique_ptr<request_t> copy(const request_t& m)
    {
        return std::make_unique<msg_t>(static_cast<const msg_t&>(m));
    }
    static void keep(typename Row::cache_t& cache, const request_t& m) { cache.store(static_cast<const msg_t&>(m)); }
    static void settled(dev_t& d, list_t& out) { S::settled(d, out); }
};

} // namespace devengine

#endif
