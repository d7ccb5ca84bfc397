#ifndef VORN_PROXY_COMMON_DEVICEMESSAGE_H
#define VORN_PROXY_COMMON_DEVICEMESSAGE_H

// Shorthands for a family's message classes (see wireWalk.h): each class
// holds its fields as public members and describes them once, in wire
// order, in fields(). A family writes
//
//     DEVICE_MSG(dalrekRtkXMsg_t, 26) { v.f(m.enabled); }
//     bool enabled = false;
//     };

#include "vorn-proxy-common/wireWalk.h"

#define DEVICE_MSG(cls, id)                                                                        \
    class cls : public vorn_common_qt::deviceMsg_t<id, cls> {                                      \
    public:                                                                                        \
        cls() = default;                                                                           \
        explicit cls(vorn_common_qt::msgDecoder_t& d) { d >> *this; }                              \
        template <class V, class M>                                                                \
        static void fields(V& v, M& m)

// A message without contents.
#define DEVICE_EMPTY_MSG(cls, id)                                                                  \
    DEVICE_MSG(cls, id) { (void)v; (void)m; }                                                      \
    }

// A message of one plain field.
#define DEVICE_ONE_FIELD_MSG(cls, id, type, name, init)                                            \
    DEVICE_MSG(cls, id) { v.f(m.name); }                                                           \
    type name init;                                                                                \
    }

// A message of one record, walked by walk(v, record).
#define DEVICE_RECORD_MSG(cls, id, type, name, walk)                                               \
    DEVICE_MSG(cls, id) { walk(v, m.name); }                                                       \
    type name;                                                                                     \
    }

#endif
