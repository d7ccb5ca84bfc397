// Fuzz target: the two settings stores. Whatever a file holds, reading it
// is clean; whatever keys and values are stored, the file written reads back
// to the same store (the driver-side ZQConfig and the application's
// zqconfig::config_t).

#include "fuzz_input.h"

#include "ZQConfig.h"
#include "zqconfig/config.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::string temp_file()
{
    static const std::string path = fuzz::temp_dir() + "/settings-fuzz-" + std::to_string(getpid()) + ".cfg";
    return path;
}

void driver_store(fuzz::input_t& in)
{
    // a file's text: parsed or refused
    std::vector<ConfigEntry> parsed;
    std::string error;
    const std::string text = in.chunk(256);
    if (ZQConfig::parse(text, parsed, &error)) {
        ZQConfig again;
        for (const auto& e : parsed)
            again.setText(e.key, e.value);
        std::vector<ConfigEntry> reread;
        if (!ZQConfig::parse(again.serialize(), reread, &error))
            fuzz::fail("driver store: a parsed file does not parse once written: " + error);
    }
    // keys and values set: what is serialised parses to the same entries
    ZQConfig cfg;
    const unsigned n = in.byte() % 8;
    for (unsigned i = 0; i < n && !in.empty(); ++i) {
        std::string key = in.chunk(24);
        std::string value = in.chunk(48);
        cfg.setText(key, value);
    }
    std::vector<ConfigEntry> back;
    if (!ZQConfig::parse(cfg.serialize(), back, &error))
        fuzz::fail("driver store: its own text does not parse: " + error);
    if (back != cfg.entries())
        fuzz::fail("driver store: entries read back different");
}

// The application store's rule for keys (zqconfig/config.h): they are kept
// lower-case, so keys that differ only in case are one key, the last value
// written wins; an empty key is refused.
std::string folded(const std::string& key)
{
    std::string out(key);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

void application_store(fuzz::input_t& in)
{
    zqconfig::config_t cfg(temp_file());
    std::map<std::string, std::string> expected;
    const unsigned n = in.byte() % 8;
    for (unsigned i = 0; i < n && !in.empty(); ++i) {
        std::string key = in.chunk(24);
        std::string value = in.chunk(48);
        cfg.setValue(key, value);
        if (!key.empty())
            expected[folded(key)] = value;
    }
    if (!cfg.write())
        return;   // no room on the disk: nothing to compare
    zqconfig::config_t back(temp_file());
    if (!back.read())
        fuzz::fail("application store: its own file does not read");
    std::vector<std::string> keys;
    for (const auto& kv : expected)
        keys.push_back(kv.first);
    if (back.keys() != keys)
        fuzz::fail("application store: keys read back different");
    for (const auto& [key, value] : expected) {
        std::string v;
        if (!back.getValue(key, v) || v != value)
            fuzz::fail("application store: a value read back different");
    }
    // a damaged file loses lines, never the read as a whole
    std::string text = in.rest();
    std::ofstream(temp_file(), std::ios::binary | std::ios::trunc) << text;
    if (!back.read())
        fuzz::fail("application store: a file with bad lines is unreadable");
    std::remove(temp_file().c_str());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::input_t in(data, size);
    driver_store(in);
    application_store(in);
    return 0;
}
