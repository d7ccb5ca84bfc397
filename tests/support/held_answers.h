#ifndef HOBRAK_TEST_HELD_ANSWERS_H
#define HOBRAK_TEST_HELD_ANSWERS_H

// The answers an emulated receiver holds back for the words a test chose,
// in the order they were made, to let them go later in any order or lose
// them (the receiver takes the commands as ever).

#include <cstddef>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace hobrak_test {

class held_answers_t {
public:
    void hold(const std::string& word) { words_.insert(word); }
    bool holds(const std::string& word) const { return words_.count(word) != 0; }
    void keep(std::string frame) { frames_.push_back(std::move(frame)); }
    std::size_t size() const { return frames_.size(); }
    // The held frames in `order` (indexes, oldest first; a frame not named
    // is lost). Nothing is held from here on.
    std::vector<std::string> release(const std::vector<std::size_t>& order)
    {
        std::vector<std::string> out;
        for (std::size_t i : order)
            if (i < frames_.size())
                out.push_back(frames_[i]);
        frames_.clear();
        words_.clear();
        return out;
    }

private:
    std::set<std::string> words_;
    std::vector<std::string> frames_;
};

} // namespace hobrak_test

#endif
