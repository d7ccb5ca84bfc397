#ifndef BRAMLET_USER_VALUES_H
#define BRAMLET_USER_VALUES_H

// The values the user set on a Hemisphere receiver (the engine's
// `devengine/user_settings.h` keeps them, marks them in the store and
// writes them over the receiver's answers at every save).
//
// The receiver acknowledges a setting with a bare "$>" that names no
// command, so the driver cannot tell which command it answers. A request
// of the application counts as accepted when the receiver's answer to the
// query that reads the setting back reports the value asked for: the
// request's handler names that query and the keys and values the store
// holds once the receiver took it. An answer that reports another value
// (a query already on its way before the command, or a refusal) has the
// query asked once more; a second one forgets the request. A new link
// forgets what waits; a later request of the same query replaces it.
//
// A request whose stored form is more than a value or two (an output list,
// the corrections, RAIM, the signals, the dynamic mode ...) names only its
// query (`expectChange`; every query an application request asks again
// does so, unless the request named its values): what the receive call
// that answers it changes in the handlers' save is the user's. An answer that changes nothing (the
// query on its way before the command, or a refusal) has it asked once
// more, as above; one not answered within `changeWait_s` is forgotten.

#include "bramlet/kinds.h"

#include "devengine/user_settings.h"

#include <ZQConfig.h>

#include <cstddef>
#include <map>
#include <vector>

namespace vorn::hemisphere::device {

class userValues_t {
public:
    // At most this many requests wait for their answer (a driver has
    // fewer query types).
    static constexpr std::size_t maxWaiting = 256;

    // An application request went out: once `readBack` is answered with
    // what `values` holds, those values are the user's.
    void expect(queryType_t readBack, const ZQConfig& values);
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
    // A new link: no request waits any more.
    void newLink();

    devengine::user_settings_t& settings() { return user; }
    const devengine::user_settings_t& settings() const { return user; }

private:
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

    std::map<queryType_t, waiting_t> waiting;
    std::size_t answeredCount = 0;
    devengine::user_settings_t user;
};

} // namespace vorn::hemisphere::device

#endif
