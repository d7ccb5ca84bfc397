#ifndef VORN_DECODE_TEXT_H
#define VORN_DECODE_TEXT_H

// Text helpers shared by the sentence readers and the command builders:
// the whole-text number rule, the upper-case copy, a never-failing output
// stream over a caller's buffer, and the dotted IPv4 text form.

#include <cstdint>
#include <ostream>
#include <streambuf>
#include <string>

namespace vorn {

// Reads the whole text as one number. Integer overloads take base 8, 10 or
// 16 (any other base fails at once). Leading blanks are skipped, a '+' is
// accepted (and '-' for the signed types); base 16 accepts a 0x prefix.
// True only when the number ends exactly at the end of the text and fits.
bool decode(const std::string& text, unsigned int& out, int base);
bool decode(const std::string& text, unsigned short& out, int base);
bool decode(const std::string& text, short& out, int base);
bool decode(const std::string& text, int& out, int base);
bool decode(const std::string& text, unsigned long long& out, int base);
bool decode(const std::string& text, long long& out, int base);
bool decode(const std::string& text, float& out);
bool decode(const std::string& text, double& out);

// The same rule over a character range (no copy); the overloads above forward here.
bool decodeChars(const char* text, std::size_t length, unsigned long long& out, int base);
bool decodeChars(const char* text, std::size_t length, long long& out, int base);
bool decodeChars(const char* text, std::size_t length, double& out);

std::string toUpper(const std::string& text);

// Stream buffer over [buffer, buffer + length): characters that do not fit are
// counted, never stored, and the stream stays good.
class bufferStreambuf_t : public std::streambuf {
public:
    bufferStreambuf_t(void* buffer, unsigned length);
    ~bufferStreambuf_t() override;

    int overflow(int c) override;
    unsigned validLength() const;
    unsigned overflowLength() const;

private:
    unsigned m_overflow = 0;
};

class bufferStream_t : public std::ostream {
public:
    bufferStream_t(void* buffer, unsigned length);
    ~bufferStream_t() override;

    bufferStreambuf_t& bufferStreambuf();

private:
    bufferStreambuf_t m_buf;
};

class ipAddress_t {
public:
    explicit ipAddress_t(std::uint32_t address);
    ~ipAddress_t();
    std::uint32_t address() const;

private:
    std::uint32_t m_address;
};

std::ostream& operator<<(std::ostream& os, const ipAddress_t& address);

namespace portability {
// Standard input without line-end translation; POSIX makes no difference, 0.
int set_stdin_binary();
}

} // namespace vorn

#endif
