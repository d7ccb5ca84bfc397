#ifndef MISKET_SENTENCE_H
#define MISKET_SENTENCE_H

// The NMEA line the scanner hands out: framing checked ('$' or '!' start,
// CR LF end, the optional "*hh" checksum), bytes left in the caller's buffer.

namespace misket {

class sentence_t {
public:
    bool init(const char* text, unsigned length);
    bool isValid() const { return m_valid; }
    const char* data() const { return m_text; }
    unsigned size() const { return m_len; }

private:
    const char* m_text = nullptr;
    unsigned m_len = 0;
    bool m_valid = false;
};

} // namespace misket

#endif
