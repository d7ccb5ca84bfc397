#ifndef DEVMSG_GOLDEN_SUPPORT_GOLDEN_H
#define DEVMSG_GOLDEN_SUPPORT_GOLDEN_H

// Test support: reads the golden byte files of a message set (format in
// README.md beside this file).

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct golden_field_t {
    std::string path;
    std::string value;  // as written: a number, or a string in double quotes
};

struct golden_case_t {
    std::string name;
    std::vector<std::uint8_t> bytes;
    std::vector<golden_field_t> fields;
};

struct golden_file_t {
    unsigned id = 0;
    std::string name;
    std::vector<golden_case_t> cases;
};

// Every golden file of the folder, by identifier. Throws std::runtime_error
// on a line that does not parse.
std::map<unsigned, golden_file_t> read_golden_dir(const std::string& dir);

#endif
