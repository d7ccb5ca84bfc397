#include "zqconfig/config.h"

#include "vorn-wire/replace_file.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zqconfig {

namespace {

std::string lower(const std::string& s)
{
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

void escapeInto(std::string& out, const std::string& s)
{
    for (char c : s) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '=': out += "\\="; break;
        default: out += c;
        }
    }
}

} // namespace

config_t::config_t(const std::string& path) : path_(path) {}

std::string config_t::encodeLine(const std::string& key, const std::string& value)
{
    std::string line;
    // a key starting with '#' would read back as a comment line
    if (!key.empty() && key[0] == '#')
        line += '\\';
    escapeInto(line, key);
    line += '=';
    escapeInto(line, value);
    return line;
}

bool config_t::decodeLine(const std::string& line, std::string& key, std::string& value)
{
    std::string parts[2];
    int part = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (c == '\\') {
            if (++i == line.size())
                return false;
            switch (line[i]) {
            case '\\': parts[part] += '\\'; break;
            case 'n': parts[part] += '\n'; break;
            case 'r': parts[part] += '\r'; break;
            case '=': parts[part] += '='; break;
            case '#':
                if (part != 0 || i != 1)
                    return false;
                parts[part] += '#';
                break;
            default: return false;
            }
        } else if (c == '=' && part == 0) {
            part = 1;
        } else if (c == '=' || c == '\n' || c == '\r') {
            return false;
        } else {
            parts[part] += c;
        }
    }
    if (part != 1 || parts[0].empty())
        return false;
    key = lower(parts[0]);
    value = parts[1];
    return true;
}

bool config_t::read(const std::string& path)
{
    const std::string& file = path.empty() ? path_ : path;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    std::map<std::string, std::string> values;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        std::string key, value;
        if (!decodeLine(line, key, value))
            continue;   // a damaged line loses itself, never the rest
        values[key] = value;
    }
    if (in.bad())
        return false;
    values_.swap(values);
    return true;
}

bool config_t::write(const std::string& path) const
{
    const std::string& file = path.empty() ? path_ : path;
    if (file.empty())
        return false;
    std::string data;
    for (const auto& kv : values_) {
        if (kv.first.empty())
            continue;   // could not be read back
        data += encodeLine(kv.first, kv.second);
        data += '\n';
    }
    // the whole file or the old one; no temporary a crash would leave
    return vorn_wire::replace_file(file, data, 0644).empty();
}

bool config_t::getValue(const std::string& key, std::string& value) const
{
    auto it = values_.find(lower(key));
    if (it == values_.end())
        return false;
    value = it->second;
    return true;
}

void config_t::setValue(const std::string& key, const std::string& value)
{
    if (key.empty())
        return;   // no line could hold it
    values_[lower(key)] = value;
}

bool config_t::contains(const std::string& key) const
{
    return values_.count(lower(key)) != 0;
}

void config_t::remove(const std::string& key)
{
    values_.erase(lower(key));
}

std::vector<std::string> config_t::keys() const
{
    std::vector<std::string> out;
    out.reserve(values_.size());
    for (const auto& kv : values_)
        out.push_back(kv.first);
    return out;
}

} // namespace zqconfig
