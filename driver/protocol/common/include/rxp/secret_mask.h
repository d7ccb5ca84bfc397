#ifndef RXP_SECRET_MASK_H
#define RXP_SECRET_MASK_H

// The mask of the credentials in text frames, over a stream that comes in
// pieces (the raw log's writes).
//
// A frame carries a credential when its name is one of the table's and its
// fields hold the words the table asks for, in every form a receiver of
// the maker takes: names and words in any case, blanks inside the brackets
// and around the fields ("[btset] setpin ,\"1234\"").
//
// In a whole line that holds only frame text, the credential alone is
// masked; a frame a piece ends in is held back for the next piece, up to a
// bound. A frame that another frame cuts into (a byte no credential
// frame's text holds comes before its line end: a frame's start, a control
// or a non-ASCII byte), or whose line a piece leaves open, is masked up to
// its own line end: across pieces, and across every frame that cut in (each
// up to its own line end). The span is bounded: past span_limit bytes the
// mask stops at the next line end.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace rxp {

struct secret_field_t {
    const char* name;    // frame name, with its brackets
    unsigned field;      // field index after the name
    const char* prefix;  // the secret follows this text within the field
    // When set, only a frame whose first field is one of these words ('|'
    // between them) carries it.
    const char* first = nullptr;
};

// What stands in a masked secret's place.
inline const std::string mask_text{"********"};

namespace secrets_detail {

inline bool is_blank(char c) { return c == ' ' || c == '\t'; }
inline bool is_line_end(char c) { return c == '\r' || c == '\n'; }
inline char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
// A byte that no credential frame's text holds: another frame's start, a
// control byte (other than a blank and the line ends) or a non-ASCII one.
inline bool cuts_in(char ch)
{
    const auto c = static_cast<unsigned char>(ch);
    return c == '$' || c == '[' || c >= 0x7F || (c < 0x20 && !is_blank(ch) && !is_line_end(ch));
}

// The position after the last line end in s[0, n), 0 without one; a word
// at a time (the raw log's mask looks on every read).
inline std::size_t after_last_line_end(const char* s, std::size_t n)
{
    std::size_t from = 0;
    if (const void* lf = n ? memrchr(s, '\n', n) : nullptr)
        from = static_cast<std::size_t>(static_cast<const char*>(lf) - s) + 1;
    if (const void* cr = n > from ? memrchr(s + from, '\r', n - from) : nullptr)
        from = static_cast<std::size_t>(static_cast<const char*>(cr) - s) + 1;
    return from;
}

enum class name_match_t { no, part, whole };

// How s[0, n) (s[0] is '[') begins the frame name `name` (with brackets);
// for a whole name, `after` is the position after its ']'.
inline name_match_t match_name(const char* s, std::size_t n, const char* name, std::size_t& after)
{
    std::size_t i = 1;
    while (i < n && is_blank(s[i]))
        ++i;
    // the name's letters, between its brackets
    for (const char* c = name + 1; c[1] != '\0'; ++c, ++i) {
        if (i == n)
            return name_match_t::part;
        if (upper(s[i]) != *c)
            return name_match_t::no;
    }
    while (i < n && is_blank(s[i]))
        ++i;
    if (i == n)
        return name_match_t::part;
    if (s[i] != ']')
        return name_match_t::no;
    after = i + 1;
    return name_match_t::whole;
}

inline std::size_t skip_blanks(const std::string& s, std::size_t pos, std::size_t end)
{
    while (pos < end && is_blank(s[pos]))
        ++pos;
    return pos;
}

// The end of the field that starts at pos (a quoted field may hold commas).
inline std::size_t field_end(const std::string& s, std::size_t pos, std::size_t end)
{
    pos = skip_blanks(s, pos, end);
    if (pos < end && s[pos] == '"') {
        std::size_t close = s.find('"', pos + 1);
        pos = close == std::string::npos || close >= end ? end : close + 1;
    }
    std::size_t comma = s.find(',', pos);
    return comma == std::string::npos || comma > end ? end : comma;
}

// Where the text `prefix` (any case; a blank in it stands for any run of
// blanks) ends in s from pos; npos when s does not go on with it.
inline std::size_t after_prefix(const std::string& s, std::size_t pos, std::size_t stop, const char* prefix)
{
    for (const char* p = prefix; *p; ++p) {
        if (is_blank(*p)) {
            pos = skip_blanks(s, pos, stop);
            continue;
        }
        if (pos >= stop || upper(s[pos]) != *p)
            return std::string::npos;
        ++pos;
    }
    return pos;
}

// Masks the secret field of the frame whose body is [pos, end); true when
// it hid something.
inline bool mask_field(std::string& s, const secret_field_t& sf, std::size_t pos, std::size_t end)
{
    for (unsigned i = 0; i < sf.field; ++i) {
        pos = field_end(s, pos, end);
        if (pos >= end)
            return false;
        ++pos;  // the comma
    }
    pos = skip_blanks(s, pos, end);
    std::size_t stop = field_end(s, pos, end);
    // an unquoted last field ends at the checksum star
    if (pos < stop && s[pos] != '"') {
        std::size_t star = s.find('*', pos);
        if (star != std::string::npos && star < stop)
            stop = star;
    }
    while (stop > pos && is_blank(s[stop - 1]))
        --stop;
    pos = after_prefix(s, pos, stop, sf.prefix);
    if (pos == std::string::npos)
        return false;
    pos = skip_blanks(s, pos, stop);
    if (pos == stop || s.compare(pos, stop - pos, "\"\"") == 0)
        return false;  // nothing to hide
    s.replace(pos, stop - pos, mask_text);
    return true;
}

// Whether the frame whose body is [pos, end) carries sf's secret: its first
// field (blanks around it aside, any case) is one of the words sf asks for.
inline bool carries(const std::string& s, const secret_field_t& sf, std::size_t pos, std::size_t end)
{
    if (!sf.first)
        return true;
    std::size_t from = skip_blanks(s, pos, end);
    std::size_t to = field_end(s, pos, end);
    while (to > from && is_blank(s[to - 1]))
        --to;
    for (const char* word = sf.first;;) {
        const char* bar = std::strchr(word, '|');
        const std::size_t wlen = bar ? static_cast<std::size_t>(bar - word) : std::strlen(word);
        bool same = wlen == to - from;
        for (std::size_t k = 0; same && k < wlen; ++k)
            same = upper(s[from + k]) == word[k];
        if (same)
            return true;
        if (!bar)
            return false;
        word = bar + 1;
    }
}

} // namespace secrets_detail

class secret_mask_t {
public:
    // The most bytes a credential frame is followed across the frames that
    // cut into it (an ASCII frame's limit and then some).
    static constexpr std::size_t span_limit = 4096;

    template <std::size_t N>
    explicit secret_mask_t(const secret_field_t (&fields)[N]) : fields_(fields), count_(N)
    {
        for (const secret_field_t& f : fields) {
            const auto c = static_cast<unsigned char>(f.name[1]);
            firsts_[c / 64] |= std::uint64_t{1} << (c % 64);
        }
    }

    // The most of an unfinished frame held back for the next piece.
    static constexpr std::size_t max_held = 512;

    // Masks the next piece of the stream in place. When `hold`, a piece
    // that ends inside a frame that may carry a credential keeps that frame
    // back (up to max_held bytes) and gives it with the next piece, where
    // its line is whole; without, the piece is the stream's last.
    void mask(std::string& s, bool hold = true)
    {
        s.insert(0, held_);
        held_.clear();
        const std::size_t open = hold ? open_frame_at(s.data(), s.size()) : s.size();
        if (open < s.size() && s.size() - open <= max_held) {
            held_.assign(s, open, std::string::npos);
            s.erase(open);
        }
        std::size_t pos = follow(s, 0);
        for (std::size_t at = s.find('[', pos); at != std::string::npos; at = s.find('[', pos))
            pos = frame(s, at);
    }
    // Whether a frame is held back for the next piece.
    bool holding() const { return !held_.empty(); }
    // What comes next goes on inside a credential frame whose start was
    // never seen (dropped): it is masked up to that frame's line end.
    void mask_from_here()
    {
        state_ = span_t::body;
        span_ = 0;
        mark_ = true;
    }
    // Where s[0, n) ends inside a frame that carries (or, its name cut,
    // may carry) a credential: the frame's '['; n when it does not. Looked
    // at on every read: the last '[' first, as most reads hold none.
    std::size_t open_frame_at(const char* s, std::size_t n) const
    {
        const void* last = n ? memrchr(s, '[', n) : nullptr;
        if (!last)
            return n;
        return open_frame_in_last_line(s, n, static_cast<std::size_t>(static_cast<const char*>(last) - s));
    }

private:
    // open_frame_at, s[bracket] the last '[' of s[0, n).
    std::size_t open_frame_in_last_line(const char* s, std::size_t n, std::size_t bracket) const
    {
        std::size_t from = secrets_detail::after_last_line_end(s, n);
        if (from > bracket)
            return n;  // the last line holds no '['
        for (const char* p; (p = static_cast<const char*>(std::memchr(s + from, '[', n - from))) != nullptr;
             from = static_cast<std::size_t>(p - s) + 1) {
            const std::size_t open = static_cast<std::size_t>(p - s);
            if (!may_be_named(s + open, n - open))
                continue;
            std::size_t after = 0;
            for (std::size_t i = 0; i < count_; ++i)
                if (secrets_detail::match_name(s + open, n - open, fields_[i].name, after)
                    != secrets_detail::name_match_t::no)
                    return open;
        }
        return n;
    }

    // Whether s[0, n) (s[0] is '[') may begin one of the names: the piece
    // ends before the name's first letter, or that letter is one of theirs
    // (the binary frames of a read hold many a '[').
    bool may_be_named(const char* s, std::size_t n) const
    {
        std::size_t i = 1;
        while (i < n && secrets_detail::is_blank(s[i]))
            ++i;
        if (i == n)
            return true;
        const auto c = static_cast<unsigned char>(secrets_detail::upper(s[i]));
        return (firsts_[c / 64] >> (c % 64) & 1) != 0;
    }

    enum class span_t { none, body, cut_in, after_cut_in, to_line_end };

    // The body of the credential frame whose name starts at `open`: where
    // the scan goes on.
    std::size_t frame(std::string& s, std::size_t open)
    {
        using namespace secrets_detail;
        std::size_t body = std::string::npos;
        for (std::size_t i = 0; i < count_ && body == std::string::npos; ++i) {
            std::size_t after = 0;
            if (match_name(s.data() + open, s.size() - open, fields_[i].name, after) == name_match_t::whole)
                body = open + after;
        }
        if (body == std::string::npos)
            return open + 1;
        if (body == s.size()) {  // its body, in the next pieces
            state_ = span_t::body;
            span_ = 0;
            mark_ = true;
            return body;
        }
        std::size_t end = body;
        while (end < s.size() && !is_line_end(s[end]) && !cuts_in(s[end]))
            ++end;
        const bool whole = end < s.size() && is_line_end(s[end]);
        if (whole || end == s.size()) {
            bool hid = false;
            for (std::size_t i = 0; i < count_; ++i) {
                const secret_field_t& sf = fields_[i];
                std::size_t after = 0;
                if (match_name(s.data() + open, s.size() - open, sf.name, after) == name_match_t::whole
                    && carries(s, sf, body, end)) {
                    const std::size_t before = s.size();
                    hid = mask_field(s, sf, body, end) || hid;
                    end = end + s.size() - before;
                }
            }
            if (whole)
                return end;
            if (hid) {  // the line's rest, in the next pieces
                state_ = span_t::body;
                span_ = 0;
                return s.size();
            }
        }
        // cut into, or open before its secret: masked whole
        s.insert(body, mask_text);
        state_ = span_t::body;
        span_ = 0;
        return follow(s, body + mask_text.size());
    }

    // Goes on with an open span from `from`: its bytes leave the text; the
    // position where the scan goes on.
    std::size_t follow(std::string& s, std::size_t from)
    {
        using namespace secrets_detail;
        if (mark_ && state_ != span_t::none) {
            s.insert(from, mask_text);
            from += mask_text.size();
        }
        mark_ = false;
        std::size_t i = from;
        while (i < s.size() && state_ != span_t::none) {
            const char c = s[i];
            if (span_ >= span_limit && state_ != span_t::to_line_end && state_ != span_t::after_cut_in)
                state_ = span_t::to_line_end;
            switch (state_) {
            case span_t::body:
                if (is_line_end(c)) {
                    state_ = span_t::none;  // the frame's own line end stays
                    continue;
                }
                if (cuts_in(c))
                    state_ = span_t::cut_in;
                break;
            case span_t::cut_in:
                if (is_line_end(c))
                    state_ = span_t::after_cut_in;
                break;
            case span_t::after_cut_in:
                if (!is_line_end(c)) {
                    // the frame cut into goes on (or the limit is reached)
                    state_ = span_ >= span_limit ? span_t::to_line_end : span_t::body;
                    continue;
                }
                break;
            case span_t::to_line_end:
                if (is_line_end(c)) {
                    state_ = span_t::none;
                    continue;
                }
                break;
            case span_t::none:
                break;
            }
            ++i;
            ++span_;
        }
        s.erase(from, i - from);
        return from;
    }

    const secret_field_t* fields_;
    std::size_t count_;
    std::uint64_t firsts_[4] = {};  // the names' first letters, a bit each
    std::string held_;
    span_t state_ = span_t::none;
    std::size_t span_ = 0;
    bool mark_ = false;  // the span starts with the mask text
};

} // namespace rxp

#endif
