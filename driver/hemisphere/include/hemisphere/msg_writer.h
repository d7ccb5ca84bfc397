#ifndef HEMISPHERE_MSG_WRITER_H
#define HEMISPHERE_MSG_WRITER_H

// Command writers: "$J", the command word and comma-separated fields, no
// checksum and no line end. A caller builds a writer, calls its setters and
// streams it; the caller appends CR LF.
//
// Numbers must be finite, and texts that the caller passes through to the receiver unchecked by the
// protocol (relayed text, file and antenna names) are refused when they could
// break the sentence: a refused writer fails the stream it is written to, so
// the command is dropped like one that overflows its buffer.

#include <cstddef>
#include <ostream>
#include <string>

namespace hemisphere {

class msgWriter_t {
public:
    msgWriter_t() {}
    virtual ~msgWriter_t();

    virtual const std::string& id() const = 0;
    virtual void writeContents(std::ostream& os) const;
    // How many '$' the whole line holds: its own, and one more in a writer
    // that carries a sentence for another port.
    virtual unsigned sentenceStarts() const { return 1; }
    // Whether the command asks the receiver something: a question is
    // answered with a reply that starts with its own text after "$>" (a
    // setting with the bare "$>"), or, for a list, with several such lines.
    virtual bool question() const { return false; }

    // The longest text field the writers pass on (an output or port name).
    static constexpr std::size_t fieldMaxLength = 32;

    // A text that can stand as one field: printable ASCII without '$', ',',
    // '*', '"', '#' or '\', at most maxLength characters.
    static bool isSafeField(const std::string& text, std::size_t maxLength = fieldMaxLength);

protected:
    // Marks the command as not to be sent.
    static void refuse(std::ostream& os);
    // Clears fixed and scientific: the stream's default notation.
    static void defaultNotation(std::ostream& os);
    // Writes a number field; NaN or infinity refuses the command.
    static void number(std::ostream& os, double value);
};

} // namespace hemisphere

// Writes the command word, sets fixed notation (the stream keeps it) and
// writes the contents.
std::ostream& operator<<(std::ostream& os, const hemisphere::msgWriter_t& writer);

// The command word of a writer class, held in its source file.
#define HEMISPHERE_WRITER_ID(cls, word) \
    namespace { const std::string msgId_##cls(word); } \
    const std::string& cls::id() const { return msgId_##cls; }

#endif
