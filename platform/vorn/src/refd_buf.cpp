/*
 * A byte buffer that copies its input and is shared through an atomic reference count.
 */
#include "vorn/refd_buf.h"

#include <glib.h>

namespace vorn {

refd_buf_t::refd_buf_t(const void* data, std::size_t n)
    : bytes_(static_cast<const std::uint8_t*>(data), static_cast<const std::uint8_t*>(data) + n)
{
}

void refd_buf_t::ref() { g_atomic_int_inc(&refs_); }

void refd_buf_t::unref()
{
    // The last unref() deletes the object, so a caller must not use the buffer after giving up its
    // reference.
    if (g_atomic_int_dec_and_test(&refs_))
        delete this;
}

int refd_buf_t::ref_count() const { return g_atomic_int_get(&refs_); }

} // namespace vorn
