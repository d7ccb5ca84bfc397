#ifndef ZQCOMMON_PRIVATERECORD_H
#define ZQCOMMON_PRIVATERECORD_H

// The owned private record of a zqcommon class: created with the object,
// duplicated by a copy, released with the object. The record type may be
// incomplete where the owning class is declared; the owner defines its
// constructors, assignment and destructor where the record is complete.

namespace zqcommon {

template <typename T>
class privateRecord_t
{
public:
    privateRecord_t() : m_record(new T) {}
    privateRecord_t(const privateRecord_t& other) : m_record(new T(*other.m_record)) {}
    privateRecord_t& operator=(const privateRecord_t& other)
    {
        if (this != &other)
            *m_record = *other.m_record;
        return *this;
    }
    ~privateRecord_t() { delete m_record; }

    T* operator->() const { return m_record; }
    T& operator*() const { return *m_record; }

private:
    T* m_record;
};

} // namespace zqcommon

#endif
