#ifndef HOBRAK_TEST_RECEIVER_POWER_H
#define HOBRAK_TEST_RECEIVER_POWER_H

// The power of an emulated receiver as a test cuts it: switched off as a
// command that sets a chosen word arrives (a receiver switched off in the
// middle of a replay), it takes neither that command nor anything after
// it, and answers and streams nothing until the test switches it on
// again; what came meanwhile is lost.

#include <string>

namespace hobrak_test {

class receiver_power_t {
public:
    // Off at the next command that sets `word`.
    void off_at(const std::string& word) { word_ = word; }
    bool off() const { return off_; }
    void on()
    {
        off_ = false;
        word_.clear();
    }
    // A command of `word` arrives (`sets`: it carries a value): whether
    // the receiver is off from it on.
    bool cut_at(const std::string& word, bool sets)
    {
        if (sets && !word_.empty() && word == word_)
            off_ = true;
        return off_;
    }

private:
    std::string word_;
    bool off_ = false;
};

} // namespace hobrak_test

#endif
