#ifndef RXP_VIEW_CLASSES_H
#define RXP_VIEW_CLASSES_H

// A family's message classes, made from its message list. Inside the family's
// namespace (which holds family_t, msg_t, registered_t, the msg_id_ values and
// a namespace `views` that pulls in rxp::views and declares the family's own
// forms):
//
//     #define RXP_MSG RXP_VIEW_CLASS
//     #include "family/messages.def"
//     #undef RXP_MSG
//
// Each class is its view plus its registration (msg_name, msg_info).

#include "rxp/views_config.h"

#define RXP_VIEW_CLASS(stem, id, name, kind)                                                   \
    struct msg_##stem##_t : views::view_##stem<family_t>, registered_t<msg_id_##stem> {         \
        msg_##stem##_t() = default;                                                             \
        explicit msg_##stem##_t(const msg_t& m) : views::view_##stem<family_t>(m) {}            \
    };

// A family's form of a shared view: the shared getters and words plus its own.
#define RXP_VIEW_MORE(stem)                                                     \
    template <class F>                                                          \
    struct view_##stem : rxp::views::view_##stem<F> {                           \
        using rxp::views::view_##stem<F>::view_##stem;

#endif
