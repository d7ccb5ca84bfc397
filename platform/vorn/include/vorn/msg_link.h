#ifndef VORN_MSG_LINK_H
#define VORN_MSG_LINK_H

// The links of the out-list (msg.h), held inside each message: appending a
// message to a list takes no node and no allocation.

#include <cstddef>
#include <iterator>

namespace vorn {

class msg_t;
class msg_list_t;

// Where a message lies in an out-list: its neighbours, and the message
// itself, so that a link leads back to its message without pointer
// arithmetic on the message's layout. A list's head is a link with no
// message. A copy of a message lies in no list: copying or assigning a
// link leaves it as it was.
class msg_link_t {
public:
    msg_link_t() = default;
    msg_link_t(const msg_link_t&) noexcept {}
    msg_link_t& operator=(const msg_link_t&) noexcept { return *this; }
    ~msg_link_t() = default;

    // Whether the message lies in a list now.
    bool linked() const { return m_next != nullptr; }

private:
    friend class msg_list_t;
    template <class Link>
    friend class msg_list_iterator_t;

    msg_link_t* m_prev = nullptr;
    msg_link_t* m_next = nullptr;
    msg_t* m_self = nullptr;
};

// An out-list's iterator; reading it gives the message (a reference to the
// pointer the link keeps, as a list of pointers would give). Link is
// msg_link_t, or const msg_link_t for the const iterator.
template <class Link>
class msg_list_iterator_t {
public:
    using iterator_category = std::bidirectional_iterator_tag;
    using value_type = msg_t*;
    using difference_type = std::ptrdiff_t;
    using pointer = msg_t* const*;
    using reference = msg_t* const&;

    msg_list_iterator_t() = default;
    explicit msg_list_iterator_t(Link* link) : m_link(link) {}
    // the iterator becomes a const iterator
    template <class Other, class = decltype(static_cast<Link*>(static_cast<Other*>(nullptr)))>
    msg_list_iterator_t(const msg_list_iterator_t<Other>& o) : m_link(o.m_link)
    {
    }

    reference operator*() const { return m_link->m_self; }
    pointer operator->() const { return &m_link->m_self; }
    msg_list_iterator_t& operator++()
    {
        m_link = m_link->m_next;
        return *this;
    }
    msg_list_iterator_t operator++(int)
    {
        msg_list_iterator_t was = *this;
        m_link = m_link->m_next;
        return was;
    }
    msg_list_iterator_t& operator--()
    {
        m_link = m_link->m_prev;
        return *this;
    }
    msg_list_iterator_t operator--(int)
    {
        msg_list_iterator_t was = *this;
        m_link = m_link->m_prev;
        return was;
    }
    friend bool operator==(const msg_list_iterator_t& a, const msg_list_iterator_t& b) { return a.m_link == b.m_link; }
    friend bool operator!=(const msg_list_iterator_t& a, const msg_list_iterator_t& b) { return a.m_link != b.m_link; }

private:
    friend class msg_list_t;
    template <class Other>
    friend class msg_list_iterator_t;

    Link* m_link = nullptr;
};

} // namespace vorn

#endif
