#pragma once
// The bytes the allocator hands out now, in its heap and in blocks of their
// own; -1 where it does not say.

#include <QtGlobal>

#ifdef __GLIBC__
#include <malloc.h>
#endif

inline qint64 heapInUse()
{
#ifdef __GLIBC__
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks) + qint64(info.hblkhd);
#else
    return -1;
#endif
}
