#ifndef VORN_MESSAGE_HEMISPHERE_EXPORT_H
#define VORN_MESSAGE_HEMISPHERE_EXPORT_H

// The library is built with hidden symbols: only what carries this mark is
// seen from outside, so family libraries loaded into one program that use
// the same helper names cannot bind to each other's copies.

#include <QtGlobal>

#if defined(VORN_MESSAGE_HEMISPHERE_BUILD)
#define HEMI_EXPORT Q_DECL_EXPORT
#else
#define HEMI_EXPORT Q_DECL_IMPORT
#endif

#endif
