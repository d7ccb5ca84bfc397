#ifndef ZQCOMMON_KEYVALUELIST_H
#define ZQCOMMON_KEYVALUELIST_H

// Key-value lists: typed values under small unsigned keys, in one byte string:
//   2 bytes  N, the length of the key bitmap, most significant byte first
//   N bytes  the key bitmap (see keyList_t)
//   rest     the values in ascending key order, big-endian, without tags
// Writer and reader agree on the type of each key.

#include "zqcommon/privateRecord.h"
#include "zqcommon/keyList.h"

#include <string>
#include <vector>

namespace zqcommon {

class keyValueListEncoder_t
{
public:
    keyValueListEncoder_t();
    keyValueListEncoder_t(const keyValueListEncoder_t& other);
    keyValueListEncoder_t& operator=(const keyValueListEncoder_t& other);
    virtual ~keyValueListEncoder_t();

    // Keys above keyListEncoder_t::maxKey are not added.
    template <typename T>
    void add(unsigned key, const T& value);

    // Builds the byte string. When the values could not be stored (memory
    // ran out, or more than 4 GiB of values), nothing is built.
    void build();
    void clear();

    const unsigned char* data() const;
    unsigned size() const;
    const unsigned char* keyData() const;
    unsigned keyDataSize() const;
    const unsigned char* valueData() const;
    unsigned valueDataSize() const;

private:
    struct private_t;
    privateRecord_t<private_t> m_d;
};

// Reads a key-value list: visit the present keys in ascending order and
// decode each as many times as values were stored under it, with the type
// it was written with. A buffer that is null, shorter than 2 bytes or whose
// bitmap length passes its end reads as an empty list; a value cut short by
// the end of the buffer reads as T() and consumes nothing.
class keyValueList_t
{
public:
    keyValueList_t();
    keyValueList_t(const unsigned char* data, unsigned size);
    keyValueList_t(const keyValueList_t& other);
    keyValueList_t& operator=(const keyValueList_t& other);
    virtual ~keyValueList_t();

    void init(const unsigned char* data, unsigned size);
    void init(const unsigned char* keyData, unsigned keySize,
              const unsigned char* valueData, unsigned valueSize);
    void initDecode();

    const keyList_t& keyList() const;
    std::vector<unsigned> getKeys() const;

    template <typename T>
    T decode(unsigned key_);

private:
    struct private_t;
    privateRecord_t<private_t> m_d;
};

} // namespace zqcommon

#endif
