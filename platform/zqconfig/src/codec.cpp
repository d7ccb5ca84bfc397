#include "zqconfig/codec.h"

#include <cmath>
#include <iomanip>
#include <limits>
#include <locale>
#include <sstream>

namespace zqconfig {

namespace {

template <typename T>
std::string encodeNumber(T value)
{
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << value;
    return out.str();
}

std::string encodeFloating(double value, int precision)
{
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    if (precision < 0)
        precision = 0;
    if (precision > 17)
        precision = 17;
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << std::fixed << std::setprecision(precision) << value;
    return out.str();
}

// Whole-text parse in the "C" locale; no leading or trailing garbage.
template <typename T>
bool decodeNumber(const std::string& text, T& value)
{
    if (text.empty() || std::isspace(static_cast<unsigned char>(text.front())))
        return false;
    if (std::is_unsigned<T>::value && text.front() == '-')
        return false;
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    T v{};
    in >> v;
    if (in.fail() || in.peek() != std::char_traits<char>::eof())
        return false;
    value = v;
    return true;
}

template <typename T>
bool decodeFloating(const std::string& text, T& value)
{
    if (text == "nan") {
        value = std::numeric_limits<T>::quiet_NaN();
        return true;
    }
    if (text == "inf" || text == "-inf") {
        value = text[0] == '-' ? -std::numeric_limits<T>::infinity()
                               : std::numeric_limits<T>::infinity();
        return true;
    }
    return decodeNumber(text, value);
}

} // namespace

std::string zqConfigEncode(bool value, int) { return value ? "true" : "false"; }
std::string zqConfigEncode(int value, int) { return encodeNumber(value); }
std::string zqConfigEncode(unsigned value, int) { return encodeNumber(value); }
std::string zqConfigEncode(long value, int) { return encodeNumber(value); }
std::string zqConfigEncode(unsigned long value, int) { return encodeNumber(value); }
std::string zqConfigEncode(long long value, int) { return encodeNumber(value); }
std::string zqConfigEncode(unsigned long long value, int) { return encodeNumber(value); }
std::string zqConfigEncode(float value, int precision) { return encodeFloating(value, precision); }
std::string zqConfigEncode(double value, int precision) { return encodeFloating(value, precision); }
std::string zqConfigEncode(const std::string& value, int) { return value; }
std::string zqConfigEncode(const char* value, int) { return value ? value : ""; }

bool zqConfigDecode(const std::string& text, bool& value)
{
    if (text == "true" || text == "1") {
        value = true;
        return true;
    }
    if (text == "false" || text == "0") {
        value = false;
        return true;
    }
    return false;
}
bool zqConfigDecode(const std::string& text, int& value) { return decodeNumber(text, value); }
bool zqConfigDecode(const std::string& text, unsigned& value) { return decodeNumber(text, value); }
bool zqConfigDecode(const std::string& text, long& value) { return decodeNumber(text, value); }
bool zqConfigDecode(const std::string& text, unsigned long& value) { return decodeNumber(text, value); }
bool zqConfigDecode(const std::string& text, long long& value) { return decodeNumber(text, value); }
bool zqConfigDecode(const std::string& text, unsigned long long& value) { return decodeNumber(text, value); }
bool zqConfigDecode(const std::string& text, float& value) { return decodeFloating(text, value); }
bool zqConfigDecode(const std::string& text, double& value) { return decodeFloating(text, value); }
bool zqConfigDecode(const std::string& text, std::string& value)
{
    value = text;
    return true;
}

} // namespace zqconfig
