#ifndef DEVENGINE_SETTINGS_TABLE_H
#define DEVENGINE_SETTINGS_TABLE_H

// A family's settings declared once each. A setting is a small struct:
//
//   struct dynamics_s {
//       using msg_t = ...;        // the device message (msg_t::id its type)
//       using view_t = ...;       // the reply frame's view
//       using builder_t = ...;    // the command that sets it (and, as it
//                                 // stands, queries it)
//       static constexpr unsigned row = ...;        // its query row, by name
//       static constexpr auto reply_id = ...;       // the reply frame
//       static constexpr bool profile_save = true;  // a change asks for a save
//       static constexpr bool queried = true;       // false: the row is only
//                                                   // re-armed, never sent
//       static constexpr const char* store_prefix = "";  // settings-store keys
//       static bool read(const view_t&, msg_t&);         // reply -> message
//       static bool write(const msg_t&, builder_t&);     // request -> command
//   };
//
// Optional members (absent: the default in brackets):
//   static constexpr bool stored;           // saved and loaded [true]
//   static constexpr bool save_after_next;  // the save writes it after the
//                                           // next entry [false]
//   static constexpr replay_t replayed;     // whether the load sends it back
//                                           // to the receiver [always]
//   template <class Dev, class List>
//   static void settled(Dev&, List&);       // after a reply was taken
//
// A setting whose reply and request are the family's own handlers (a reply
// frame shared by several settings, a request that touches more than its
// row) still has its place in the save and load order: `stored_only_t<Msg>`.
//
// `settings_table_t<S...>` generates from the list the query binding, the
// reply handling (settle: message appended, cached, row cleared; an
// unreadable reply logged and the row left pending), the request handling
// (command sent, row re-armed, profile save due) and the save and load of
// the settings store. Replies and requests go through one row descriptor
// per setting (devengine/setting_row.h), so the engine's handling of them
// is compiled once however long the table. A keyword <-> enumeration table
// (`keyword_row_t`) serves the reply (`value_of`) and the request
// (`word_of`) alike.

#include "devengine/replay_queue.h"
#include "devengine/setting_row.h"
#include "devengine/user_settings.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

class ZQConfig;

namespace devengine {

template <class E>
struct keyword_row_t {
    const std::string* word;
    E value;
};

// The value of a keyword; false for a word the table does not hold.
template <class E, std::size_t N, class V>
bool value_of(const keyword_row_t<E> (&table)[N], const std::string& word, V& out)
{
    for (const auto& r : table)
        if (*r.word == word) {
            out = static_cast<V>(r.value);
            return true;
        }
    return false;
}

// The keyword of a value; null for a value the table does not hold.
template <class E, std::size_t N, class V>
const std::string* word_of(const keyword_row_t<E> (&table)[N], V value)
{
    for (const auto& r : table)
        if (static_cast<long long>(r.value) == static_cast<long long>(value))
            return r.word;
    return nullptr;
}

// A setting kept in the table for its save and load only (`AfterNext`: the
// save writes it after the next entry).
template <class Msg, bool AfterNext = false>
struct stored_only_t {
    using msg_t = Msg;
    static constexpr bool handled = false;
    static constexpr bool save_after_next = AfterNext;
    static constexpr const char* store_prefix = "";
};

// Whether the load sends a stored setting back to the receiver: always
// (through its request: one the driver has no request for is dropped
// there); or only when the user set it (the store marks it,
// user_settings.h), for a setting the receiver keeps as it has it
// otherwise.
enum class replay_t { always, when_user_set };

// An entry with its `replayed` column set.
template <class Entry, replay_t Replayed>
struct replay_column_t : Entry {
    static constexpr replay_t replayed = Replayed;
};

namespace settings_detail {
template <class S, class = void>
struct replayed : std::integral_constant<replay_t, replay_t::always> {};
template <class S>
struct replayed<S, std::void_t<decltype(S::replayed)>> : std::integral_constant<replay_t, S::replayed> {};
template <class S, class = void>
struct handled : std::true_type {};
template <class S>
struct handled<S, std::void_t<decltype(S::handled)>> : std::bool_constant<S::handled> {};
template <class S, class = void>
struct stored : std::true_type {};
template <class S>
struct stored<S, std::void_t<decltype(S::stored)>> : std::bool_constant<S::stored> {};
template <class S, class = void>
struct save_after_next : std::false_type {};
template <class S>
struct save_after_next<S, std::void_t<decltype(S::save_after_next)>> : std::bool_constant<S::save_after_next> {};
template <class S, class Dev, class List, class = void>
struct has_settled : std::false_type {};
template <class S, class Dev, class List>
struct has_settled<S, Dev, List,
                   std::void_t<decltype(S::settled(std::declval<Dev&>(), std::declval<List&>()))>>
    : std::true_type {};
} // namespace settings_detail

// The row descriptor of entry S for device class Dev: with its request
// (`Request`), its reply (`Reply`) or both; an entry the table keeps only
// for the store's order has neither.
template <class S, class Dev, bool Request, bool Reply>
constexpr typename Dev::setting_row setting_row_of()
{
    using row_t = typename Dev::setting_row;
    row_t r;
    if constexpr (settings_detail::handled<S>::value) {
        using fns = setting_row_fns_t<S, row_t>;
        r.row = S::row;
        r.type = static_cast<typename row_t::type_t>(S::msg_t::id);
        r.reply_id = static_cast<typename row_t::reply_id_t>(S::reply_id);
        r.profile_save = S::profile_save;
        r.stored = settings_detail::stored<S>::value;
        if constexpr (Request) {
            r.command = &fns::command;
            r.copy = &fns::copy;
            r.keep = &fns::keep;
        }
        if constexpr (Reply) {
            r.reply_name = &S::view_t::msg_name;
            r.read = &fns::read;
            r.keep = &fns::keep;
            if constexpr (settings_detail::has_settled<S, typename row_t::dev_t, typename row_t::list_t>::value)
                r.settled = &fns::settled;
        }
    }
    return r;
}

template <class... S>
struct settings_table_t {
    // Every setting's query row sends its builder as it stands.
    template <class Dev>
    static void bind(Dev& d)
    {
        (bind_one<S>(d), ...);
    }

    // The reply of one of the settings: true when the table took it. (The
    // frame is told by comparisons the compiler sees whole; the handling
    // is the engine's one path over the row's descriptor.)
    template <class Dev, class Frame, class List>
    static bool reply(Dev& d, const Frame& m, List& out)
    {
        const auto id = m.msg_id();
        std::size_t i = 0;
        if (!((replies_to<S>(id) || (++i, false)) || ...))
            return false;
        d.settle_setting_row(reply_rows<Dev>[i], m, out);
        return true;
    }

    // A request (or replayed setting) of one of the settings.
    template <class Dev, class Msg, class List>
    static bool request(Dev& d, Msg& m, List& out)
    {
        const unsigned type = m.type();
        std::size_t i = 0;
        if (!((requests<S>(type) || (++i, false)) || ...))
            return false;
        d.apply_setting_row(request_rows<Dev>[i], static_cast<const typename Dev::request_t&>(m), out);
        return true;
    }

    // The settings the receiver reported, into the store, in table order
    // but for the entries that go after their next one.
    template <class Dev>
    static void save(Dev& d, ZQConfig& cfg)
    {
        using fn_t = void (*)(Dev&, ZQConfig&);
        fn_t fns[] = {&save_one<S, Dev>...};
        constexpr bool after_next[] = {settings_detail::save_after_next<S>::value...};
        for (std::size_t i = 0; i + 1 < sizeof...(S); ++i)
            if (after_next[i]) {
                std::swap(fns[i], fns[i + 1]);
                ++i;
            }
        for (fn_t f : fns)
            f(d, cfg);
    }

    // The stored settings, queued for replay in table order.
    template <class Base>
    static void load(ZQConfig& cfg, replay_queue_t<Base>& q)
    {
        (load_one<S>(cfg, q), ...);
    }

    static constexpr std::size_t size = sizeof...(S);

private:
    template <class One, class Dev>
    static void bind_one(Dev& d)
    {
        if constexpr (settings_detail::handled<One>::value) {
            if constexpr (One::queried)
                d.queries.bind(One::row, &Dev::template query_setting<One>);
        }
    }
    template <class One, class Id>
    static constexpr bool replies_to(Id id)
    {
        if constexpr (settings_detail::handled<One>::value)
            return id == One::reply_id;
        else
            return false;
    }
    template <class One>
    static constexpr bool requests(unsigned type)
    {
        if constexpr (settings_detail::handled<One>::value)
            return type == static_cast<unsigned>(One::msg_t::id);
        else
            return false;
    }
    // Every entry's row descriptor, in table order: for its request, and
    // for its reply (apart, so that a source with the one does not
    // generate the rows' functions of the other).
    template <class Dev>
    static constexpr std::array<typename Dev::setting_row, sizeof...(S)> request_rows = {
        setting_row_of<S, Dev, true, false>()...};
    template <class Dev>
    static constexpr std::array<typename Dev::setting_row, sizeof...(S)> reply_rows = {
        setting_row_of<S, Dev, false, true>()...};
    template <class One, class Dev>
    static void save_one(Dev& d, ZQConfig& cfg)
    {
        if constexpr (settings_detail::stored<One>::value)
            if (d.cache.received(One::msg_t::id))
                d.cache.template get<typename One::msg_t>().set_cfg(cfg, One::store_prefix);
    }
    template <class One, class Base>
    static void load_one(ZQConfig& cfg, replay_queue_t<Base>& q)
    {
        if constexpr (settings_detail::stored<One>::value) {
            // held as the queue holds it: no owner of the message's own
            // type is made for each row
            std::unique_ptr<Base> owned(new typename One::msg_t());
            auto& m = static_cast<typename One::msg_t&>(*owned);
            if (!m.load_cfg(cfg, One::store_prefix))
                return;
            if (settings_detail::replayed<One>::value == replay_t::when_user_set
                && !user_settings_t::marked(cfg, m, One::store_prefix))
                return;
            q.push(std::move(owned));
        }
    }
};

// One table of the entries of several, in order (a family whose save and
// load walk the same pieces in different orders).
template <class... Tables>
struct concat_tables;
template <class... A>
struct concat_tables<settings_table_t<A...>> {
    using type = settings_table_t<A...>;
};
template <class... A, class... B, class... Rest>
struct concat_tables<settings_table_t<A...>, settings_table_t<B...>, Rest...>
    : concat_tables<settings_table_t<A..., B...>, Rest...> {};
template <class... Tables>
using concat_tables_t = typename concat_tables<Tables...>::type;

} // namespace devengine

#endif
