#ifndef ZQCONFIG_CODEC_H
#define ZQCONFIG_CODEC_H

// Text form of the values kept in a settings store. Numbers are written and
// read in the "C" locale whatever the process locale is. A decode returns
// false and leaves the value untouched when the text does not hold a whole
// value of the type.

#include <string>

namespace zqconfig {

std::string zqConfigEncode(bool value, int precision = 2);
std::string zqConfigEncode(int value, int precision = 2);
std::string zqConfigEncode(unsigned value, int precision = 2);
std::string zqConfigEncode(long value, int precision = 2);
std::string zqConfigEncode(unsigned long value, int precision = 2);
std::string zqConfigEncode(long long value, int precision = 2);
std::string zqConfigEncode(unsigned long long value, int precision = 2);
std::string zqConfigEncode(float value, int precision = 2);
// precision: digits after the decimal point (0 .. 17).
std::string zqConfigEncode(double value, int precision = 2);
std::string zqConfigEncode(const std::string& value, int precision = 2);
std::string zqConfigEncode(const char* value, int precision = 2);

bool zqConfigDecode(const std::string& text, bool& value);
bool zqConfigDecode(const std::string& text, int& value);
bool zqConfigDecode(const std::string& text, unsigned& value);
bool zqConfigDecode(const std::string& text, long& value);
bool zqConfigDecode(const std::string& text, unsigned long& value);
bool zqConfigDecode(const std::string& text, long long& value);
bool zqConfigDecode(const std::string& text, unsigned long long& value);
bool zqConfigDecode(const std::string& text, float& value);
bool zqConfigDecode(const std::string& text, double& value);
bool zqConfigDecode(const std::string& text, std::string& value);

} // namespace zqconfig

#endif
