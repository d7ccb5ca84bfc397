#ifndef VORN_MSG_H
#define VORN_MSG_H

// Base of everything a driver exchanges with the device server: device
// messages, data records, write commands and feedback.

#include "vorn/block_pool.h"
#include "vorn-wire/frame.h"

#include <cstdint>
#include <iosfwd>
#include <list>
#include <new>

namespace vorn {

class msg_encoder_t;
class msg_decoder_t;

class msg_t {
public:
    // Message categories (the first key word).
    enum category_t : std::uint32_t {
        CATEGORY_COMMAND = 1,  // server commands (write 24, time sync 25, ...)
        CATEGORY_EVENT = 2,    // server events and feedback
        CATEGORY_DATA = 3,     // data records, type = data_type_t
        CATEGORY_DEVICE = 4,   // device messages of a family's message set
    };
    static constexpr std::uint32_t RESERVED_DEFAULT = 255;

    msg_t(std::uint32_t category, std::uint32_t type, std::uint32_t reserved = RESERVED_DEFAULT)
    {
        msg_key.category = category;
        msg_key.type = type;
        msg_key.reserved = reserved;
    }
    msg_t(const msg_t&) = default;
    msg_t& operator=(const msg_t&) = default;

    // Messages are made and freed for every value received: their blocks
    // are reused (block_pool.h). new and delete work as usual.
    VORN_POOLED_ALLOCATION

    // Virtual slots, in order: destructor, deleting destructor,
    // encodeContents, decodeContents, dump. The destructor and constructor
    // are inline (a message is made and freed for every value received);
    // encodeContents, defined in the core library, places the class's
    // type information there once.
    virtual ~msg_t() = default;
    // Writes the fields after the key. The base writes nothing.
    virtual void encodeContents(msg_encoder_t& enc) const;
    // Reads them back. The base reads nothing.
    virtual void decodeContents(msg_decoder_t& dec);
    // Readable one-line form for diagnostics: the key and the encoded size.
    virtual void dump(std::ostream& os) const;

    std::uint32_t category() const { return msg_key.category; }
    std::uint32_t type() const { return msg_key.type; }
    std::uint32_t reserved() const { return msg_key.reserved; }
    void set_reserved(std::uint32_t r) { msg_key.reserved = r; }
    const vorn_wire::msg_key_t& key() const { return msg_key; }

    // The header triple: category, type, reserved.
    vorn_wire::msg_key_t msg_key;
};

std::ostream& operator<<(std::ostream& os, const msg_t& m);

// The out-list. Every driver operation appends what it produces; the list
// owns its elements: whatever is still in it when it is destroyed or
// cleared with clear_and_delete() is deleted. To keep an element, take it
// out of the list first (pop_front, splice into another list). Its nodes
// come from the block pool, which keeps freed nodes for the next ones.
class msg_list_t : public std::list<msg_t*, block_pool::allocator_t<msg_t*>> {
public:
    msg_list_t() = default;
    msg_list_t(const msg_list_t&) = delete;
    msg_list_t& operator=(const msg_list_t&) = delete;
    msg_list_t(msg_list_t&& o) noexcept;
    msg_list_t& operator=(msg_list_t&& o) noexcept;
    ~msg_list_t();

    // Appends an element; the list owns it from here, also when there is
    // no memory for its node (it is deleted and bad_alloc thrown).
    void push_back(msg_t* m)
    {
        try {
            base_t::push_back(m);
        } catch (...) {
            delete m;
            throw;
        }
    }
    // The same at the front.
    void push_front(msg_t* m)
    {
        try {
            base_t::push_front(m);
        } catch (...) {
            delete m;
            throw;
        }
    }

    // Deletes every element and empties the list. Each element is unlinked
    // before it is deleted, so that the list is whole whatever a destructor
    // does, and anything a destructor appends is deleted too.
    void clear_and_delete()
    {
        while (!empty()) {
            msg_t* const m = front();
            pop_front();
            delete m;
        }
    }
    // Moves every element of o to the end of this list.
    void append(msg_list_t& o) { splice(end(), o); }

private:
    using base_t = std::list<msg_t*, block_pool::allocator_t<msg_t*>>;
};

} // namespace vorn

#endif
