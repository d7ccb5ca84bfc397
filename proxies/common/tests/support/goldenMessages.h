#ifndef VORN_PROXY_COMMON_TESTS_GOLDENMESSAGES_H
#define VORN_PROXY_COMMON_TESTS_GOLDENMESSAGES_H

// Test support: a family's messages against the driver end's golden byte
// files (devmsg_golden): each case decodes to the listed values in wire
// order, encodes back to the same bytes, and every shorter prefix is
// refused.

#include "proxyTestSupport.h"

#include "golden.h"

#include <QString>

#include <functional>
#include <map>
#include <random>
#include <stdexcept>

// Decodes contents (throws on bad input) and returns the message's fields
// and, when again is given, its re-encoding.
using goldenRoundTrip_t =
    std::function<std::vector<dumpedField_t>(const std::vector<std::uint8_t>&, std::vector<std::uint8_t>* again)>;

template <typename M>
goldenRoundTrip_t goldenRoundTrip()
{
    return [](const std::vector<std::uint8_t>& bytes, std::vector<std::uint8_t>* again) {
        vorn_common_qt::msgDecoder_t d(vorn_common_qt::msgKey_t{4, M::messageId, 255}, bytes.data(), bytes.size());
        M m(d);
        if (!d.atEnd())
            throw vorn_common_qt::msgError_t("bytes left over");
        if (m.key().type != M::messageId || m.key().category != 4 || m.key().reserved != 255)
            throw vorn_common_qt::msgError_t("wrong key");
        if (again)
            *again = m.encoded();
        return dumpFields(m);
    };
}

// goldenRoundTrip of message class M compiled once in a family's test
// support library, declared extern for its tests.
#define GOLDEN_ROUND_TRIP(M) template goldenRoundTrip_t goldenRoundTrip<M>();
#define GOLDEN_EXTERN_ROUND_TRIP(M) extern template goldenRoundTrip_t goldenRoundTrip<M>();

inline dumpedField_t goldenValue(const golden_field_t& f, bool f32)
{
    if (!f.value.empty() && f.value.front() == '"')
        return {true, false, f.value.substr(1, f.value.size() - 2), 0};
    const double v = std::stod(f.value);
    return {false, f32, std::string(), f32 ? static_cast<double>(static_cast<float>(v)) : v};
}

// The bytes of one golden case of message id; empty when there is none.
inline std::vector<std::uint8_t> goldenCase(const char* dir, unsigned id, const std::string& name)
{
    const auto files = read_golden_dir(dir);
    for (const auto& c : files.at(id).cases)
        if (c.name == name)
            return c.bytes;
    return {};
}

// The bytes of one golden case of message id in dir, each directory read
// once; throws when there is no such case.
inline std::vector<std::uint8_t> goldenBytesIn(const std::string& dir, unsigned id, const std::string& name)
{
    static std::map<std::string, std::map<unsigned, golden_file_t>> dirs;
    auto d = dirs.find(dir);
    if (d == dirs.end())
        d = dirs.emplace(dir, read_golden_dir(dir)).first;
    const auto f = d->second.find(id);
    if (f != d->second.end())
        for (const auto& c : f->second.cases)
            if (c.name == name)
                return c.bytes;
    throw std::runtime_error("no golden case " + std::to_string(id) + " " + name);
}

// What is wrong with one golden case, empty when nothing is.
inline QString goldenCaseFault(const goldenRoundTrip_t& roundTrip, const golden_case_t& c)
{
    std::vector<std::uint8_t> again;
    std::vector<dumpedField_t> got;
    try {
        got = roundTrip(c.bytes, &again);
    } catch (const std::exception& e) {
        return e.what();
    }
    if (again != c.bytes)
        return "re-encoding differs";
    if (got.size() != c.fields.size())
        return QString::fromStdString("fields " + describe(got));
    for (std::size_t i = 0; i < got.size(); ++i)
        if (!(got[i] == goldenValue(c.fields[i], got[i].isF32)))
            return QString::fromStdString("field " + c.fields[i].path);
    for (std::size_t n = 0; n < c.bytes.size(); ++n) {
        try {
            roundTrip(std::vector<std::uint8_t>(c.bytes.begin(), c.bytes.begin() + long(n)), nullptr);
            return QString("prefix of %1 bytes accepted").arg(n);
        } catch (const vorn_common_qt::msgError_t&) {
        }
    }
    return QString();
}

// Every file of dir against the family's classes by id; the first fault.
inline QString goldenDirFault(const char* dir, const std::map<unsigned, goldenRoundTrip_t>& kinds,
                              std::size_t* casesRun = nullptr)
{
    const auto files = read_golden_dir(dir);
    std::size_t cases = 0;
    for (const auto& [id, file] : files) {
        const auto k = kinds.find(id);
        if (k == kinds.end())
            return QString("no class for message %1").arg(id);
        for (const auto& c : file.cases) {
            ++cases;
            const QString why = goldenCaseFault(k->second, c);
            if (!why.isEmpty())
                return QString::fromStdString(file.name + " " + c.name + ": ") + why;
        }
    }
    if (casesRun)
        *casesRun = cases;
    return QString();
}

// Random contents through one message's round trip: never a crash nor a
// read past the buffer (ASan builds check the latter), and what decodes
// re-encodes to bytes that decode to the same fields. Empty when all
// hold, else the round that failed.
inline QString randomContentsFault(const goldenRoundTrip_t& roundTrip, std::mt19937& rng, int rounds = 300)
{
    for (int round = 0; round < rounds; ++round) {
        std::vector<std::uint8_t> bytes(rng() % 48);
        for (auto& b : bytes)
            b = static_cast<std::uint8_t>(rng() % 4 == 0 ? rng() : rng() % 3);
        try {
            std::vector<std::uint8_t> again;
            const auto fields = roundTrip(bytes, &again);
            if (!(roundTrip(again, nullptr) == fields))
                return QString("round %1: the re-encoding decodes to other fields").arg(round);
        } catch (const vorn_common_qt::msgError_t&) {
        }
    }
    return QString();
}

#endif
