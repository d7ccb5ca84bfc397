/*
 * Keeps a block of bytes that is filled at the back and consumed at the front. A writer fills
 * freeArea and reports the count with markUsed; a reader takes bytes from usedArea and reports
 * them with markFree. Consumed bytes in front stay unusable until the buffer empties or the
 * remaining bytes are moved to the start. Pointers fetched earlier go stale when bytes or storage
 * move.
 */
#include "zqcommon/ioBuffer.h"

#include <cassert>
#include <cstdlib>
#include <cstring>

namespace zqcommon {

// The free area directly follows the used area, and their sizes together never exceed m_capacity.
struct ioBuffer_t::private_t
{
    unsigned m_capacity = 0;
    unsigned char* m_buffer = nullptr;
    unsigned m_usedSize = 0;
    unsigned char* m_usedArea = nullptr;
    unsigned m_freeSize = 0;
    unsigned char* m_freeArea = nullptr;

    // Storage that cannot be allocated leaves an empty buffer of capacity 0.
    void allocate(unsigned capacity)
    {
        m_buffer = capacity > 0 ? static_cast<unsigned char*>(std::malloc(capacity)) : nullptr;
        m_capacity = m_buffer ? capacity : 0;
        reset();
    }

    void reset()
    {
        m_usedSize = 0;
        m_usedArea = m_buffer;
        m_freeArea = m_buffer;
        m_freeSize = m_capacity;
    }

    void moveUsedToStart()
    {
        // The old and new ranges can overlap, hence memmove.
        if (m_usedSize > 0 && m_usedArea != m_buffer)
            std::memmove(m_buffer, m_usedArea, m_usedSize);
        m_usedArea = m_buffer;
        m_freeArea = m_buffer + m_usedSize;
    }
};

ioBuffer_t::ioBuffer_t()
    : ioBuffer_t(1024)
{
}

ioBuffer_t::ioBuffer_t(unsigned size)
    : m_d(new private_t)
{
    m_d->allocate(size);
}

ioBuffer_t::ioBuffer_t(const ioBuffer_t& other)
    : m_d(new private_t)
{
    *this = other;
}

ioBuffer_t& ioBuffer_t::operator=(const ioBuffer_t& other)
{
    if (this == &other)
        return *this;
    // allocate overwrites m_buffer without releasing it, so the old block has to go first.
    std::free(m_d->m_buffer);
    m_d->allocate(other.m_d->m_capacity);
    if (m_d->m_capacity < other.m_d->m_capacity)
        return *this;
    m_d->m_usedSize = other.m_d->m_usedSize;
    m_d->m_freeSize = other.m_d->m_freeSize;
    if (m_d->m_usedSize > 0)
        std::memcpy(m_d->m_buffer, other.m_d->m_usedArea, m_d->m_usedSize);
    m_d->m_freeArea = m_d->m_buffer + m_d->m_usedSize;
    return *this;
}

ioBuffer_t::~ioBuffer_t()
{
    std::free(m_d->m_buffer);
    delete m_d;
}

const unsigned char* ioBuffer_t::usedArea() const
{
    return m_d->m_usedArea;
}

unsigned ioBuffer_t::usedSize() const
{
    return m_d->m_usedSize;
}

unsigned char* ioBuffer_t::freeArea()
{
    return m_d->m_freeArea;
}

unsigned ioBuffer_t::freeSize() const
{
    return m_d->m_freeSize;
}

void ioBuffer_t::markUsed(unsigned size_)
{
    assert(m_d->m_freeSize >= size_);
    // With asserts compiled out, an oversized count is cut to what is free, so m_freeSize cannot
    // wrap below zero.
    const unsigned k = size_ < m_d->m_freeSize ? size_ : m_d->m_freeSize;
    m_d->m_usedSize += k;
    m_d->m_freeSize -= k;
    m_d->m_freeArea += k;
}

void ioBuffer_t::markFree(unsigned size_)
{
    assert(m_d->m_usedSize >= size_);
    const unsigned k = size_ < m_d->m_usedSize ? size_ : m_d->m_usedSize;
    m_d->m_usedSize -= k;
    m_d->m_usedArea += k;
    // An emptied buffer gets its whole capacity back without moving a byte.
    if (m_d->m_usedSize == 0)
        m_d->reset();
}

void ioBuffer_t::coalesceFree()
{
    m_d->moveUsedToStart();
    m_d->m_freeSize = m_d->m_capacity - m_d->m_usedSize;
}

bool ioBuffer_t::requestFree(unsigned size_)
{
    if (m_d->m_freeSize >= size_)
        return true;
    // With capacity 10, 6 bytes written and 4 read, 4 are free; a request for 7 moves the 2 left
    // to the front and finds 8.
    coalesceFree();
    return m_d->m_freeSize >= size_;
}

void ioBuffer_t::reserve(unsigned size_)
{
    assert(m_d->m_usedSize <= size_);
    const unsigned capacity = size_ > m_d->m_usedSize ? size_ : m_d->m_usedSize;
    // realloc keeps only the leading bytes, so the used ones must be in front before the block
    // shrinks.
    m_d->moveUsedToStart();
    if (capacity != m_d->m_capacity) {
        // A failed reallocation keeps the old storage and its capacity.
        void* resized = capacity > 0 ? std::realloc(m_d->m_buffer, capacity) : nullptr;
        if (resized || capacity == 0) {
            if (capacity == 0)
                std::free(m_d->m_buffer);
            m_d->m_buffer = static_cast<unsigned char*>(resized);
            m_d->m_capacity = capacity;
        }
    }
    // realloc may have moved the block, so both area pointers are derived again.
    m_d->m_usedArea = m_d->m_buffer;
    m_d->m_freeArea = m_d->m_buffer + m_d->m_usedSize;
    m_d->m_freeSize = m_d->m_capacity - m_d->m_usedSize;
}

void ioBuffer_t::clear()
{
    m_d->reset();
}

} // namespace zqcommon
