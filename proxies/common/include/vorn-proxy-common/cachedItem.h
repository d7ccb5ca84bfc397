#ifndef VORN_PROXY_COMMON_CACHEDITEM_H
#define VORN_PROXY_COMMON_CACHEDITEM_H

// One cached item of a device proxy: the last value the driver reported and
// its valid bit. The bit goes from false to true at the item's first report;
// a later report overwrites the value and keeps the bit. Only a report that
// says the item is gone (a removed drive, a closed file) clears it again,
// through invalidate().
// The item's change signal, setter and query belong to the proxy (see
// dispatchTable.h for the report side and proxySend.h for the send side):
// a setter sends at once and never touches the item, so the value changes
// only when the driver reports it again.

#include <utility>

namespace vorn_common_qt {

template <typename T>
class cachedItem_t {
public:
    using value_type = T;

    bool valid() const { return valid_; }
    const T& value() const { return value_; }

    // A report: the new value, then the valid bit.
    void store(const T& v)
    {
        value_ = v;
        valid_ = true;
    }
    void store(T&& v)
    {
        value_ = std::move(v);
        valid_ = true;
    }
    // The value in place, for reports that change part of it (a list that
    // grows element by element); the valid bit is the caller's to set.
    T& edit() { return value_; }
    void markValid() { valid_ = true; }
    // The item is gone: the value given (its "nothing" value), bit clear.
    void invalidate(const T& v = T{})
    {
        value_ = v;
        valid_ = false;
    }

private:
    T value_{};
    bool valid_ = false;
};

} // namespace vorn_common_qt

#endif
