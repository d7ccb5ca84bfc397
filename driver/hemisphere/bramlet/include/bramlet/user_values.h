#ifndef BRAMLET_USER_VALUES_H
#define BRAMLET_USER_VALUES_H

// The values the user set on a Hemisphere receiver, under the engine's
// rule for what the store holds (`devengine/user_requests.h`; the values
// themselves in `devengine/user_settings.h`, marked in the store and
// written over the receiver's answers at every save).
//
// The receiver acknowledges a setting with a bare "$>" that names no
// command: no answer can be told apart, so a request of the application
// is decided by the receiver's answer to the query that reads the setting
// back. The request's handler names that query (its slot) and the keys and
// values the store holds once the receiver took it. Such a request is open
// until then: written to the store at once (`save`, `load`: a kill loses
// none), kept over a new link, and sent again by that link's replay in
// place of the stored values of its keys (`replay`). A read-back that
// reports its values makes them the user's and closes it; one that
// reports another value (a query on its way before the command) has the
// query asked once more, and a second one is the receiver's refusal: the
// request is closed, the user told. A later request of the same query
// replaces an open one (the receiver takes them in order).
//
// A request whose stored form is more than a value or two (an output list,
// the corrections, RAIM, the signals, the dynamic mode ...) names only the
// queries it asks again (`expectChanges`; every query an application
// request asks again does so, unless the request named its values). It is
// open, and in the store at once, the same way: as the application's
// request itself (its wire form), which a new link's replay hands to its
// handler again after the stored settings. It is decided once all of its
// queries were answered: the save as it went out (`before`; after a
// replay, the stored settings it followed) with what its queries'
// handlers hold now written over it is what the store would hold. A key
// of `before` that this changes or drops is a change (one `before` lacked
// is a first report, no change), and then every key it changes is the
// user's. Answers that change nothing (the query on its way before the
// command) have its queries asked once more, and a second such round is
// the receiver's refusal (or a request of what it held already): the
// request is closed and the user told. One whose queries are not all
// answered within `changeWait_s` of its sending is closed and logged.
//
// On a slow link the answers of commands sent before a request's (a query
// goes out again every query period until answered; the link's set-up, a
// load or a setting again of lost values asks too) may come after it. They
// say nothing of the request: a reply that answers a command sent before
// the request went out (`asksOut_t`) is passed over and the query asked
// again. A request taken replaces what the user set before in its
// handlers' area: the save as it went out may not know the user's values
// yet (their answers still on their way), and a shorter list leaves no
// tail of a longer one.
//
// A request made while the link is down is not sent: it waits for the
// link's replay as one a new link overtook (`overtakenSince`), or, when
// its handler could open nothing without the link (a list of another
// port, before the link names its own), in its wire form (`waitForLink`).
//
// A receiver that reports another value of the user's while nothing is
// open or asked has lost them (a power cycle): `lostValues` names them,
// and the device sets them again, once per link.

#include "bramlet/asks_out.h"
#include "bramlet/kinds.h"

#include "devengine/user_requests.h"
#include "devengine/user_settings.h"

#include <ZQConfig.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vorn::hemisphere::device {

class userValues_t {
public:
    // At most this many queries read back the user's values (a driver has
    // fewer query types).
    static constexpr std::size_t maxWaiting = 256;

    // An application request went out at `now` (seconds): once `readBack`
    // is answered with what `values` holds, those values are the user's. True: the store
    // is due at once (the request is open).
    bool expect(queryType_t readBack, const ZQConfig& values, double now);
    // An application request went out that names only the queries that
    // read it back (`queries`): `message` is its stored form (the
    // request's wire text, devengine/request_text.h), `label` how the
    // user is told of it, `before` the handlers' save as it went out (at
    // `now`, seconds). True: the store is due at once (the request is open).
    bool expectChanges(const std::string& message, const std::string& label, const std::set<queryType_t>& queries,
                       const ZQConfig& before, double now);
    static constexpr double changeWait_s = 10.0;
    // The requests of that kind whose queries were not all answered within
    // `changeWait_s` of their sending are closed: their labels (the store
    // is then due).
    std::vector<std::string> expireChanges(double now);
    // The questions out to the receiver (the device notes each it sends).
    asksOut_t& asks() { return questions; }
    // A reply with the leading fields `fields` (the first `count`; `whole`
    // all of them) came at
    // `now`, and is in the handlers' hands until `replyDone`: for the open
    // requests that went out after the question it answers, it is no
    // read-back.
    void replyCame(const asksOut_t::replyFields_t& fields, std::size_t count, std::string_view whole, double now);
    void replyDone() { inHandAsked.reset(); }
    // When the question the reply in hand answers went out (none: it
    // answers no question counted, or no reply is in hand).
    std::optional<double> replyAsked() const { return inHandAsked; }
    // The handler of `readBack` took an answer of it (the reply in hand).
    // True: an open request passed it over: the query is to be asked
    // again.
    bool answered(queryType_t readBack) { return answered(readBack, inHandAsked); }
    // The same for an answer of the question that went out at `asked`
    // (one whose lines closed after their reply: a listing).
    bool answered(queryType_t readBack, std::optional<double> asked);
    bool anyAnswered() const { return answeredCount != 0; }
    // Writes what the handlers of the queries hold over a save.
    using areaSave_t = std::function<void(const std::set<queryType_t>&, ZQConfig&)>;
    // After answers were taken, with what the receiver reported now
    // (`reported`, the handlers' save): the requests it meets become the
    // user's values (true: the store is due at once); those it does not
    // meet for the first time have their queries put in `askAgain`.
    bool settle(const ZQConfig& reported, const areaSave_t& areaSave, std::vector<queryType_t>& askAgain);
    // A new link: the open requests wait for its replay.
    void newLink();
    // The id of the last request opened; those opened after `id` went out
    // on a link that is not up: they wait for its replay.
    std::uint64_t lastRequest() const { return requests.last_id(); }
    void overtakenSince(std::uint64_t id);
    // A request made while the link is down that opened nothing (`message`
    // its stored form): it waits for the link's replay, which hands it to
    // its handler (`resending` then keeps it open or closes it).
    void waitForLink(const std::string& message, const std::string& label);
    // The replay of the stored settings `cfg`: the open requests' values
    // written over it; they wait for their read-back again.
    void replay(ZQConfig& cfg);
    // The open requests that name only their queries and wait for the
    // replay, in the order the user sent them: each id and stored form.
    std::vector<std::pair<std::uint64_t, std::string>> changesToReplay() const;
    // Request `id` of those went out again (after the stored settings
    // `before`); with no queries it sent nothing and is closed.
    void resending(std::uint64_t id, const std::string& label, const std::set<queryType_t>& queries,
                   const ZQConfig& before, double now);
    // The open requests into the store, and back from it (a text that does
    // not read as one is dropped, its key in `dropped`; `validMessage`
    // tells whether the wire bytes of a stored request are one the device
    // takes).
    void save(ZQConfig& cfg) const;
    void load(const ZQConfig& cfg, std::vector<std::string>& dropped,
              const std::function<bool(const std::vector<std::uint8_t>&)>& validMessage);
    // The requests refused since the last call, each as the user is told it.
    std::vector<std::string> takeRefused() { return std::exchange(refused, {}); }
    // Nothing of the user's is open.
    bool idle() const { return requests.empty(); }
    // The queries that read back a value the user set.
    const std::set<queryType_t>& userQueries() const { return readBacks; }
    // The user's keys `reported` holds with another value.
    std::vector<std::string> lostValues(const ZQConfig& reported) const { return user.differing(reported); }
    // A reset to the receiver's defaults: nothing of the user's any more.
    void clear();

    devengine::user_settings_t& settings() { return user; }
    const devengine::user_settings_t& settings() const { return user; }

private:
    struct request_t {
        // a request that named its values: the query that reads them back
        queryType_t readBack = 0;
        ZQConfig values;
        // one that names only its queries: its wire text (not empty)
        std::string message;
        // ... and, while it waits (not stored): how the user is told of
        // it, its queries and those answered on this sending, the save as
        // it went out
        std::string label;
        std::set<queryType_t> queries, answered;
        ZQConfig before;
        bool touched = false;  // answered in this receive call
        // when this sending went out (a reply to a question sent before
        // is no read-back of it)
        double sentAt = 0.0;
    };
    using requests_t = devengine::user_requests_t<request_t>;
    static std::string encode(const request_t& r);
    static std::unique_ptr<request_t> decode(const std::string& text);
    static bool holds(const ZQConfig& reported, const ZQConfig& values);

    bool settleValues(const ZQConfig& reported, std::vector<queryType_t>& askAgain, std::vector<std::uint64_t>& closed);
    bool settleChanges(const areaSave_t& areaSave, std::vector<queryType_t>& askAgain,
                       std::vector<std::uint64_t>& closed);
    // of `queries`, those no open request that named its values reads
    std::set<queryType_t> ownQueries(const std::set<queryType_t>& queries) const;
    // a request that names its queries went out (again)
    void sendingChanges(requests_t::request_t& r, const std::string& label, const std::set<queryType_t>& queries,
                        const ZQConfig& before, double now);

    // the open requests (`accepted` counts a request's answers of the
    // sending, `readback_doubts` its read-backs of another value or of no
    // change)
    requests_t requests;
    // requests that name their queries get slots of their own, from here
    static constexpr unsigned changeSlots = 1u << 24;
    unsigned nextChangeSlot = changeSlots;
    // A slot of its own for a request that names only its queries.
    unsigned changeSlot();
    std::size_t answeredCount = 0;
    asksOut_t questions;
    // when the question the reply in hand answers went out: no read-back of
    // a request sent after it
    std::optional<double> inHandAsked;
    std::vector<std::string> refused;
    std::set<queryType_t> readBacks;
    devengine::user_settings_t user;
};

} // namespace vorn::hemisphere::device

#endif
