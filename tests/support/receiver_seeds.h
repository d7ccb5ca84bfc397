#ifndef HOBRAK_TEST_RECEIVER_SEEDS_H
#define HOBRAK_TEST_RECEIVER_SEEDS_H

// What a receiver of a model answers its driver's connection queries, as a
// table per family (family_seeds.cpp): product information, versions,
// navigation modes, ports, datum and the rest its driver asks for. The
// command-line emulator starts seeded; a test's receiver stays empty unless
// the test seeds it.

#include <cstddef>
#include <string>

namespace hobrak_test {

struct seed_t {
    const char* name;
    // The setting's body; with `query`, the answer's bodies, one per line.
    const char* body;
    // The query a scripted answer is for ("" for the plain query), or
    // null for a setting.
    const char* query = nullptr;
};

struct seed_table_t {
    const seed_t* rows;
    std::size_t size;
};

template <std::size_t N>
constexpr seed_table_t seed_table(const seed_t (&rows)[N])
{
    return {rows, N};
}

// The maker's receivers (misket, dalrek, pannix, torvel): the rows their
// drivers ask alike, then the family's own; null for another name.
const seed_table_t* maker_seeds();
const seed_table_t* family_seeds(const std::string& family);

// Seeds `receiver` (a stateful_receiver_t) with a table: settings are set,
// scripted answers answer their query with one frame per line.
template <class Receiver>
void seed(Receiver& receiver, const seed_table_t& table)
{
    for (std::size_t i = 0; i < table.size; ++i) {
        const seed_t& s = table.rows[i];
        if (!s.query) {
            receiver.set(s.name, s.body);
            continue;
        }
        std::string frames;
        const std::string body = s.body;
        for (std::size_t at = 0; at <= body.size();) {
            std::size_t nl = body.find('\n', at);
            if (nl == std::string::npos)
                nl = body.size();
            frames += Receiver::R::ascii(s.name, body.substr(at, nl - at));
            at = nl + 1;
        }
        receiver.answer_to(s.name, s.query, frames);
    }
}

// The maker's rows and the family's.
template <class Receiver>
bool seed_family(Receiver& receiver, const std::string& family)
{
    const seed_table_t* own = family_seeds(family);
    if (!own)
        return false;
    seed(receiver, *maker_seeds());
    seed(receiver, *own);
    return true;
}

} // namespace hobrak_test

#endif
