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
// the corrections, RAIM, the signals, the dynamic mode ...) names only its
// query (`expectChange`; every query an application request asks again
// does so, unless the request named its values): what the receive call
// that answers it changes in the handlers' save is the user's. An answer
// that changes nothing (the query on its way before the command, or a
// refusal) has it asked once more, as above; one not answered within
// `changeWait_s` is forgotten. These wait in memory only.
//
// A receiver that reports another value of the user's while nothing is
// open or asked has lost them (a power cycle): `lostValues` names them,
// and the device sets them again, once per link.

#include "bramlet/kinds.h"

#include "devengine/user_requests.h"
#include "devengine/user_settings.h"

#include <ZQConfig.h>

#include <cstddef>
#include <memory>
#include <utility>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace vorn::hemisphere::device {

class userValues_t {
public:
    // At most this many requests wait for their answer (a driver has
    // fewer query types).
    static constexpr std::size_t maxWaiting = 256;

    // An application request went out: once `readBack` is answered with
    // what `values` holds, those values are the user's. True: the store
    // is due at once (the request is open).
    bool expect(queryType_t readBack, const ZQConfig& values);
    // An application request went out whose read-back's changes are the
    // user's (at `now`, seconds).
    void expectChange(queryType_t readBack, double now);
    static constexpr double changeWait_s = 10.0;
    // Whether a receive call at `now` may answer such a request (its save
    // is then taken before, for `settle`).
    bool watchingChanges(double now);
    // The handler of `readBack` took an answer of it.
    void answered(queryType_t readBack);
    bool anyAnswered() const { return answeredCount != 0; }
    // After answers were taken, with what the receiver reported now
    // (`reported`, the handlers' save): the requests it meets become the
    // user's values (true: the store is due at once); those it does not
    // meet for the first time are put in `askAgain`.
    bool settle(const ZQConfig& reported, std::vector<queryType_t>& askAgain);
    // The same, for the requests that wait for a change: `before` is the
    // save at the start of the receive call, `reported` after it.
    bool settle(const ZQConfig& before, const ZQConfig& reported, std::vector<queryType_t>& askAgain);
    // A new link: the open requests wait for its replay, what waits for a
    // change is forgotten.
    void newLink();
    // The replay of the stored settings `cfg`: the open requests' values
    // written over it; they wait for their read-back again.
    void replay(ZQConfig& cfg);
    // The open requests into the store, and back from it (a text that does
    // not read as one is dropped, its key in `dropped`).
    void save(ZQConfig& cfg) const;
    void load(const ZQConfig& cfg, std::vector<std::string>& dropped);
    // The requests refused since the last call, each as its keys.
    std::vector<std::string> takeRefused() { return std::exchange(refused, {}); }
    // Nothing of the user's is open or waits for a change.
    bool idle() const { return requests.empty() && waiting.empty(); }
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
        queryType_t readBack = 0;
        ZQConfig values;
    };
    using requests_t = devengine::user_requests_t<request_t>;
    static std::string encode(const request_t& r);
    static std::unique_ptr<request_t> decode(const std::string& text);

    struct waiting_t {
        ZQConfig values;
        bool answered = false;
        bool askedAgain = false;
        bool change = false;   // the read-back's changes are the user's
        double until = 0.0;
    };
    // A request answered: taken (erased), asked again or forgotten.
    bool answer(std::map<queryType_t, waiting_t>::iterator& it, bool met, std::vector<queryType_t>& askAgain);
    static bool holds(const ZQConfig& reported, const ZQConfig& values);

    // the requests that named their values: each read back once (`accepted`
    // counts the answers of the sending, `readback_doubts` the read-backs of
    // another value)
    requests_t requests;
    std::map<queryType_t, waiting_t> waiting;
    std::size_t answeredCount = 0;
    std::vector<std::string> refused;
    std::set<queryType_t> readBacks;
    devengine::user_settings_t user;
};

} // namespace vorn::hemisphere::device

#endif
