#ifndef ZQCOMMON_KEYLIST_H
#define ZQCOMMON_KEYLIST_H

// The key bitmap of a key-value list: key k is present when bit 0x80 >> (k % 8)
// is set in byte k / 8. keyList_t reads a bitmap owned elsewhere;
// keyListEncoder_t builds one. Keys go up to 8 * 65535 - 1, the most a 16-bit
// bitmap length can describe; larger keys are not added.

#include "zqcommon/privateRecord.h"

#include <vector>

namespace zqcommon {

class keyList_t
{
public:
    keyList_t();
    keyList_t(const unsigned char* data, unsigned size);
    keyList_t(const keyList_t& other);
    keyList_t& operator=(const keyList_t& other);
    virtual ~keyList_t();

    void init(const unsigned char* data, unsigned size);

    bool isSet(unsigned key) const;
    int nextKey(int key) const;
    int maxKey() const;
    const unsigned char* data() const;
    unsigned size() const;
    std::vector<unsigned> getKeys() const;

private:
    struct private_t;
    privateRecord_t<private_t> m_d;
};

class keyListEncoder_t
{
public:
    static constexpr unsigned maxKey = 8u * 65535u - 1u;

    keyListEncoder_t();
    keyListEncoder_t(const keyListEncoder_t& other);
    keyListEncoder_t& operator=(const keyListEncoder_t& other);
    virtual ~keyListEncoder_t();

    void addKey(unsigned key);
    void removeKey(unsigned key);
    void clear();
    void build();

    const unsigned char* data() const;
    unsigned size() const;

private:
    struct private_t;
    privateRecord_t<private_t> m_d;
};

} // namespace zqcommon

#endif
