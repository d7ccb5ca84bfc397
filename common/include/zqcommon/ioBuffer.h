#ifndef ZQCOMMON_IOBUFFER_H
#define ZQCOMMON_IOBUFFER_H

// A byte buffer for streaming: a producer writes into the free area at the
// back and marks the bytes used, a consumer reads the used area at the front
// and marks them free. It never grows by itself; it compacts on request.

namespace zqcommon {

class ioBuffer_t
{
public:
    ioBuffer_t();
    explicit ioBuffer_t(unsigned size);
    ioBuffer_t(const ioBuffer_t& other);
    ioBuffer_t& operator=(const ioBuffer_t& other);
    virtual ~ioBuffer_t();

    const unsigned char* usedArea() const;
    unsigned usedSize() const;
    unsigned char* freeArea();
    unsigned freeSize() const;

    void markUsed(unsigned size_);
    void markFree(unsigned size_);
    void coalesceFree();
    bool requestFree(unsigned size_);
    void reserve(unsigned size_);
    void clear();

private:
    struct private_t;
    private_t* m_d;
};

} // namespace zqcommon

#endif
