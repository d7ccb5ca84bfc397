#ifndef ZQCONFIG_H
#define ZQCONFIG_H

// The driver-side settings store: an ordered list of key=value entries.
//
// Writing an existing key replaces its value in place; a new key is
// appended, so a file keeps the order in which its keys were first written.
// Values are typed through set<T>/get<T>: numbers and bool in a
// locale-independent text form, texts as they are, other types through
// their stream output (operator<<(std::ostream&, T)) and their text reader
// (operator>>(const std::string&, T&)).
//
// File format: one "key=value" per line. A backslash escapes "\\", "=",
// newline ("\n"), carriage return ("\r") and other control bytes ("\xHH"),
// so no value can break a line or inject a key. Bytes from 0x80 pass
// unchanged (UTF-8 texts stay readable). Saving writes a temporary file in
// the same folder, syncs it and renames it over the old one, so a failed
// save leaves the old file whole. A file that does not parse is reported
// with its line number and changes nothing in the store.

#include <cstdint>
#include <limits>
#include <locale>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

struct ConfigEntry {
    std::string key;
    std::string value;
    bool operator==(const ConfigEntry& o) const { return key == o.key && value == o.value; }
};

class ZQConfig {
public:
    ZQConfig() = default;
    explicit ZQConfig(const std::string& path) : path_(path) {}

    const std::string& path() const { return path_; }
    void setPath(const std::string& path) { path_ = path; }

    // Reads the file at path(). A missing file is an empty store (true). On
    // any error the store is unchanged, false is returned and *error (when
    // given) says why.
    bool load(std::string* error = nullptr);
    // The largest settings file load reads (larger ones are refused).
    static constexpr std::size_t max_file_size = 4u << 20;
    // Writes the store to path() atomically. False and *error on failure;
    // the previous file is then untouched.
    bool save(std::string* error = nullptr) const;

    // The file text of the store, and the parser of such a text.
    std::string serialize() const;
    static bool parse(const std::string& text, std::vector<ConfigEntry>& out, std::string* error);

    // Raw access. An empty key is refused (false).
    bool setText(const std::string& key, const std::string& value);
    const std::string* findText(const std::string& key) const;
    bool has(const std::string& key) const { return findText(key) != nullptr; }
    bool remove(const std::string& key);
    void clear()
    {
        entries_.clear();
        dropped_.clear();
    }
    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }
    const std::vector<ConfigEntry>& entries() const { return entries_; }

    // Stores v under key (creating or replacing the entry). Returns true
    // unless the key is empty.
    template <typename T>
    bool set(const std::string& key, const T& v)
    {
        return setText(key, toText(v));
    }
    bool set(const std::string& key, const char* v) { return setText(key, v ? v : ""); }

    // Reads key into v: true when the key is present (v then holds what the
    // type's reader made of the text; a number that does not parse leaves v
    // unchanged), false when missing (v untouched).
    template <typename T>
    bool get(const std::string& key, T& v) const
    {
        const std::string* text = findText(key);
        if (!text)
            return false;
        fromText(*text, v);
        return true;
    }

    // Reads key into v only when its text is a value of T's form: an
    // integer must fit T, a bool is one of the store's bool words, a type
    // with its own text reader (an enumeration's words) a text that names
    // one of its values. False when the key is missing or its text does not
    // read (v untouched); such a text is noted in dropped(), so the caller
    // can say what it left out. Noting it changes the store: a reader holds
    // the store to itself (no const read, no readers on other threads).
    template <typename T>
    bool read(const std::string& key, T& v)
    {
        return readWith(key, v, [](const std::string& s, T& x) { return fromTextFitting(s, x); });
    }
    // read() with the caller's reader: parse(text, value) says whether the
    // text is a value it takes (a settings word of the caller's own table).
    template <typename T, typename Parse>
    bool readWith(const std::string& key, T& v, Parse&& parse)
    {
        const std::string* text = findText(key);
        if (!text)
            return false;
        T value = v;
        if (!parse(*text, value)) {
            noteDropped(key, *text);
            return false;
        }
        v = value;
        return true;
    }
    // The entries whose text read() refused since the store was loaded or
    // cleared, each once, in the order met.
    const std::vector<ConfigEntry>& dropped() const { return dropped_; }
    // Notes an entry its reader refused for a reason of its own (a value
    // outside its setting's range).
    void noteDropped(const std::string& key, const std::string& text);
    // How many times a read was refused (every time, where dropped() notes
    // an entry once): a reader of several keys compares it before and after.
    std::size_t refusals() const { return refusals_; }

    // Text forms of the store's own types.
    static std::string toText(bool v) { return v ? "true" : "false"; }
    static std::string toText(const std::string& v) { return v; }
    static std::string toText(double v) { return formatReal(v, 17); }
    static std::string toText(float v) { return formatReal(v, 9); }
    template <typename T>
    static std::string toText(const T& v)
    {
        if constexpr (std::is_integral_v<T>) {
            return std::to_string(v);
        } else {
            std::ostringstream os;
            os.imbue(std::locale::classic());
            os << v;
            return os.str();
        }
    }

    static bool fromText(const std::string& s, bool& v);
    static bool fromText(const std::string& s, std::string& v)
    {
        v = s;
        return true;
    }
    static bool fromText(const std::string& s, double& v);
    static bool fromText(const std::string& s, float& v);
    template <typename T>
    static bool fromText(const std::string& s, T& v)
    {
        if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
            long long n;
            if (!parseSigned(s, n))
                return false;
            v = static_cast<T>(n);
            return true;
        } else if constexpr (std::is_integral_v<T>) {
            unsigned long long n;
            if (!parseUnsigned(s, n))
                return false;
            v = static_cast<T>(n);  // only the low bits go into narrow fields
            return true;
        } else {
            s >> v;  // the type's own text reader
            return true;
        }
    }

    // fromText, with an integer refused unless it fits T, and a text of a
    // type with its own reader refused unless it names a value: the reader
    // turns a text that names none into a fallback value, whose text is not
    // the one read.
    template <typename T>
    static bool fromTextFitting(const std::string& s, T& v)
    {
        if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
            if constexpr (std::is_signed_v<T>) {
                long long n;
                if (!parseSigned(s, n) || n < static_cast<long long>(std::numeric_limits<T>::min())
                    || n > static_cast<long long>(std::numeric_limits<T>::max()))
                    return false;
                v = static_cast<T>(n);
            } else {
                unsigned long long n;
                if (!parseUnsigned(s, n) || n > static_cast<unsigned long long>(std::numeric_limits<T>::max()))
                    return false;
                v = static_cast<T>(n);
            }
            return true;
        } else if constexpr (std::is_same_v<T, bool> || std::is_floating_point_v<T>
                             || std::is_same_v<T, std::string>) {
            return fromText(s, v);
        } else {
            T read = v;
            fromText(s, read);
            if (toText(read) != s)
                return false;
            v = read;
            return true;
        }
    }

private:
    static std::string formatReal(double v, int digits);
    static bool parseSigned(const std::string& s, long long& v);
    static bool parseUnsigned(const std::string& s, unsigned long long& v);

    std::string path_;
    std::vector<ConfigEntry> entries_;
    // bounded by the entries: each is noted once
    std::vector<ConfigEntry> dropped_;
    std::size_t refusals_ = 0;
};

#endif
