/*
 * Loads a directory of golden text files into a map keyed by the number that starts each file
 * name. read_golden_dir picks the .hex files and read_file splits each into cases, whose lines add
 * both bytes and an expected field. An unopenable directory or a malformed line throws.
 */
#include "golden.h"

#include <dirent.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

golden_file_t read_file(const std::string& path, const std::string& base)
{
    golden_file_t file;
    file.id = static_cast<unsigned>(std::stoul(base.substr(0, 3)));
    // Drops three digits, a separator and the extension: "012_status.hex" gives id 12 and name
    // "status".
    file.name = base.substr(4, base.size() - 4 - 4);
    std::ifstream in(path);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty() || line[0] == '#')
            continue;
        if (line.rfind("case ", 0) == 0) {
            file.cases.push_back({line.substr(5), {}, {}});
            continue;
        }
        const auto semi = line.find(" ; ");
        // Searching from the semicolon on leaves any later " = " inside the value.
        const auto eq = line.find(" = ", semi == std::string::npos ? 0 : semi);
        if (file.cases.empty() || semi == std::string::npos || eq == std::string::npos)
            throw std::runtime_error(path + ":" + std::to_string(number) + ": bad line");
        golden_case_t& c = file.cases.back();
        std::istringstream hex(line.substr(0, semi));
        std::string byte;
        // Bytes of successive lines join up into the case's whole message.
        while (hex >> byte)
            c.bytes.push_back(static_cast<std::uint8_t>(std::stoul(byte, nullptr, 16)));
        c.fields.push_back({line.substr(semi + 3, eq - semi - 3), line.substr(eq + 3)});
    }
    return file;
}

} // namespace

std::map<unsigned, golden_file_t> read_golden_dir(const std::string& dir)
{
    std::map<unsigned, golden_file_t> files;
    DIR* d = opendir(dir.c_str());
    if (!d)
        throw std::runtime_error("cannot open " + dir);
    while (const dirent* e = readdir(d)) {
        const std::string base = e->d_name;
        if (base.size() > 8 && base.compare(base.size() - 4, 4, ".hex") == 0) {
            golden_file_t f = read_file(dir + "/" + base, base);
            files[f.id] = f;
        }
    }
    closedir(d);
    return files;
}
