/*
 * Keeps settings in a vector searched from front to back and converts them to and from escaped
 * text lines. Saving passes the serialized text to a file replacement helper. Loading parses into
 * a separate vector and swaps it in only after the whole text was accepted. The number and bool
 * readers at the end take a text only if all of it, apart from surrounding blanks, is a value, and
 * they leave the caller's variable alone otherwise.
 */
#include "ZQConfig.h"

#include "vorn-wire/regular_file.h"
#include "vorn-wire/replace_file.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char HEX[] = "0123456789abcdef";

// parse splits a line at its first unescaped '=', so only keys need that sign escaped. Key "k=ey"
// with value "a=b" becomes k\=ey=a=b.
void escapeInto(std::string& out, const std::string& s, bool isKey)
{
    // The bytes must be unsigned: as negative chars, those from 0x80 up would pass the c < 0x20
    // test and index HEX below its start.
    for (unsigned char c : s) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '=':
            if (isKey)
                out += "\\=";
            else
                out += '=';
            break;
        default:
            // keys also escape what would read as a comment or blank
            if (c < 0x20 || c == 0x7f || (isKey && (c == ' ' || c == '#' || c == ';'))) {
                // Always two digits, as unescape expects: byte 0x1f gives HEX[1] and HEX[15],
                // written \x1f.
                out += "\\x";
                out += HEX[c >> 4];
                out += HEX[c & 15];
            } else {
                out += static_cast<char>(c);
            }
        }
    }
}

// Takes upper case digits too, though escapeInto writes lower case. -1 marks a character that is
// no digit.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Unescapes s[from, to); false on a broken escape.
bool unescape(const std::string& s, std::size_t from, std::size_t to, std::string& out)
{
    out.clear();
    for (std::size_t i = from; i < to; ++i) {
        char c = s[i];
        if (c != '\\') {
            out += c;
            continue;
        }
        // Moves on to the character after the backslash. A backslash at the end of the range has
        // nothing to escape.
        if (++i >= to)
            return false;
        switch (s[i]) {
        case '\\': out += '\\'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case '=': out += '='; break;
        case 'x': {
            // Both digits must lie inside the range. For the value in a=\x4, i is 3 and to is 5,
            // so the second digit is missing and the escape is refused.
            if (i + 2 >= to)
                return false;
            int hi = hexValue(s[i + 1]), lo = hexValue(s[i + 2]);
            if (hi < 0 || lo < 0)
                return false;
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
            break;
        }
        default: return false;
        }
    }
    return true;
}

std::string trimmed(const std::string& s)
{
    std::size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t'))
        ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t'))
        --e;
    return s.substr(b, e - b);
}

void setError(std::string* error, const std::string& text)
{
    if (error)
        *error = text;
}

} // namespace

// Keeps each key unique, which lets findText and remove stop at the first match.
bool ZQConfig::setText(const std::string& key, const std::string& value)
{
    if (key.empty())
        return false;   // no line could hold it: the whole file would be refused
    for (ConfigEntry& e : entries_) {
        if (e.key == key) {
            e.value = value;
            return true;
        }
    }
    entries_.push_back(ConfigEntry{key, value});
    return true;
}

// The pointer leads into entries_, so it must not be used after the store is changed.
const std::string* ZQConfig::findText(const std::string& key) const
{
    for (const ConfigEntry& e : entries_)
        if (e.key == key)
            return &e.value;
    return nullptr;
}

bool ZQConfig::remove(const std::string& key)
{
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->key == key) {
            // erase invalidates the iterator, so the loop must not go on after it.
            entries_.erase(it);
            return true;
        }
    }
    return false;
}

std::string ZQConfig::serialize() const
{
    std::string out;
    for (const ConfigEntry& e : entries_) {
        escapeInto(out, e.key, true);
        out += '=';
        escapeInto(out, e.value, false);
        out += '\n';
    }
    return out;
}

// Entries collect in result and reach out only at the end, so a failure on a late line leaves the
// caller's vector as it was.
bool ZQConfig::parse(const std::string& text, std::vector<ConfigEntry>& out, std::string* error)
{
    std::vector<ConfigEntry> result;
    std::size_t pos = 0;
    unsigned lineNo = 0;
    while (pos < text.size()) {
        ++lineNo;
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(pos, end - pos);
        // Without a final newline this goes one past the size, which also ends the loop.
        pos = end + 1;
        // Accepts CR LF files. No value loses a byte here, since serialize writes a carriage
        // return as an escape.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // The trimmed copy only decides whether the line is blank or a comment. Key and value are
        // cut from the untrimmed line, so " a = b " gives " a " and " b ".
        std::string t = trimmed(line);
        if (t.empty() || t[0] == '#' || t[0] == ';')
            continue;
        if (line.find('\0') != std::string::npos) {
            setError(error, "line " + std::to_string(lineNo) + ": NUL byte");
            return false;
        }
        // the first '=' that is not escaped separates key and value
        std::size_t eq = std::string::npos;
        for (std::size_t i = 0; i < line.size(); ++i) {
            // Steps over the escaped character as well: in k\=ey=v the sign at index 2 is passed
            // and the one at index 5 separates.
            if (line[i] == '\\') {
                ++i;
                continue;
            }
            if (line[i] == '=') {
                eq = i;
                break;
            }
        }
        if (eq == std::string::npos) {
            setError(error, "line " + std::to_string(lineNo) + ": no '=' in \"" + line + "\"");
            return false;
        }
        ConfigEntry e;
        if (!unescape(line, 0, eq, e.key) || !unescape(line, eq + 1, line.size(), e.value)) {
            setError(error, "line " + std::to_string(lineNo) + ": bad escape sequence");
            return false;
        }
        if (e.key.empty()) {
            setError(error, "line " + std::to_string(lineNo) + ": empty key");
            return false;
        }
        // For a repeated key the last value wins but the first position stays: b=1, a=2, b=3 gives
        // b=3, a=2.
        bool replaced = false;
        for (ConfigEntry& old : result) {
            if (old.key == e.key) {
                old.value = e.value;
                replaced = true;
                break;
            }
        }
        if (!replaced)
            result.push_back(std::move(e));
    }
    out.swap(result);
    return true;
}

bool ZQConfig::load(std::string* error)
{
    if (path_.empty()) {
        setError(error, "no file name");
        return false;
    }
    std::string text, why;
    if (!vorn_wire::read_regular_file(path_, max_file_size, text, why)) {
        // Relies on errno still being the one from the failed read, so no call that may change it
        // can be put in between.
        if (errno == ENOENT) {
            entries_.clear();
            dropped_.clear();
            return true;
        }
        setError(error, path_ + ": " + why);
        return false;
    }
    std::vector<ConfigEntry> parsed;
    if (!parse(text, parsed, &why)) {
        setError(error, path_ + ": " + why);
        return false;
    }
    entries_.swap(parsed);
    // The notes belong to the replaced entries. refusals_ is not reset and keeps counting across
    // loads.
    dropped_.clear();
    return true;
}

void ZQConfig::noteDropped(const std::string& key, const std::string& text)
{
    // Counted before the search, so a repeated refusal counts even though its key is already
    // noted. The text noted first is kept.
    ++refusals_;
    for (const ConfigEntry& e : dropped_)
        if (e.key == key)
            return;
    dropped_.push_back({key, text});
}

bool ZQConfig::save(std::string* error) const
{
    if (path_.empty()) {
        setError(error, "no file name");
        return false;
    }
    const std::string text = serialize();
    // never a temporary under a name a crash would leave in the folder
    const std::string err = vorn_wire::replace_file(path_, text, 0600);
    if (!err.empty()) {
        setError(error, path_ + ": " + err);
        return false;
    }
    return true;
}

std::string ZQConfig::formatReal(double v, int digits)
{
    // the shortest form (of at most `digits` significant digits) that reads
    // back as the same value: 0.1 stays "0.1"
    std::string text;
    // Tries 14 to 17 digits for a double and 6 to 9 for a float. 0.1 is done at the first try,
    // while 1.0 / 3.0 needs 16.
    for (int p = digits - 3; p <= digits; ++p) {
        std::ostringstream os;
        os.imbue(std::locale::classic());
        os.precision(p);
        os << v;
        text = os.str();
        double back;
        if (!fromText(text, back))
            break;  // inf / nan: as written
        // A float is compared after narrowing: 0.1f widened to double is not equal to the 0.1 read
        // back, though both are the same float.
        if (digits <= 9 ? static_cast<float>(back) == static_cast<float>(v) : back == v)
            break;
    }
    return text;
}

// The words are case-sensitive: " yes " is taken, "True" is not.
bool ZQConfig::fromText(const std::string& s, bool& v)
{
    std::string t = trimmed(s);
    if (t == "true" || t == "1" || t == "yes" || t == "on") {
        v = true;
        return true;
    }
    if (t == "false" || t == "0" || t == "no" || t == "off") {
        v = false;
        return true;
    }
    return false;
}

bool ZQConfig::fromText(const std::string& s, double& v)
{
    std::istringstream is(trimmed(s));
    // The classic locale keeps '.' as the decimal point whatever the program's global locale is.
    is.imbue(std::locale::classic());
    double d;
    if (!(is >> d))
        return false;
    is >> std::ws;
    // Anything left after the number refuses the text, so "1.5x" does not pass as 1.5.
    if (!is.eof())
        return false;
    v = d;
    return true;
}

bool ZQConfig::fromText(const std::string& s, float& v)
{
    double d;
    if (!fromText(s, d))
        return false;
    v = static_cast<float>(d);
    return true;
}

bool ZQConfig::parseSigned(const std::string& s, long long& v)
{
    std::string t = trimmed(s);
    // strtoll would return 0 for an empty text with end at its terminator, which the test below
    // would accept.
    if (t.empty())
        return false;
    // strtoll sets errno on overflow but does not clear it on success, so an older error would
    // look like a failure.
    errno = 0;
    char* end = nullptr;
    long long n = std::strtoll(t.c_str(), &end, 10);
    if (errno != 0 || *end != '\0')
        return false;
    v = n;
    return true;
}

bool ZQConfig::parseUnsigned(const std::string& s, unsigned long long& v)
{
    std::string t = trimmed(s);
    // strtoull accepts a minus sign and wraps the result, so "-1" would become the largest value.
    if (t.empty() || t[0] == '-')
        return false;
    errno = 0;
    char* end = nullptr;
    unsigned long long n = std::strtoull(t.c_str(), &end, 10);
    if (errno != 0 || *end != '\0')
        return false;
    v = n;
    return true;
}
