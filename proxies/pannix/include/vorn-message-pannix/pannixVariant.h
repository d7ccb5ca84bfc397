#ifndef VORN_MESSAGE_PANNIX_VARIANT_H
#define VORN_MESSAGE_PANNIX_VARIANT_H

// The pannix proxy library is built twice: as vorn-message-pannix2 and, with
// VORN_MESSAGE_TORVEL defined (the torvel target sets it for itself and its
// users), as vorn-message-torvel2. This header picks the family's words;
// code written once names the family's types through them:
//   PXQ_N(Port_t)            pannixPort_t or torvelPort_t
//   PXQ_U(_PORT_NAME_COM1)   PANNIX_PORT_NAME_COM1 or TORVEL_PORT_NAME_COM1
//   PXQ_PROXY                remotePannixDevice_t or remoteTorvelDevice_t
//   PXQ_DEVICE_INFO          deviceInfoPannix_t or deviceInfoTorvel_t
// PXQ_TORVEL_ONLY(x) and PXQ_PANNIX_ONLY(x) hold what only one family has.
#ifdef VORN_MESSAGE_TORVEL
#include "vorn-message-torvel/familyWords.h"
#define PXQ_TORVEL_ONLY(...) __VA_ARGS__
#define PXQ_PANNIX_ONLY(...)
#else
#include "vorn-message-pannix/familyWords.h"
#define PXQ_TORVEL_ONLY(...)
#define PXQ_PANNIX_ONLY(...) __VA_ARGS__
#endif

#define PXQ_CAT_(a, b) a##b
#define PXQ_CAT(a, b) PXQ_CAT_(a, b)
#define PXQ_N(x) PXQ_CAT(PXQ_WORD, x)
#define PXQ_U(x) PXQ_CAT(PXQ_UPPER, x)

// The library is built with hidden symbols: only what carries this mark is
// seen from outside, so family libraries loaded into one program that use
// the same helper names cannot bind to each other's copies.
#include <QtGlobal>
#if defined(VORN_MESSAGE_PANNIX_BUILD)
#define PXQ_EXPORT Q_DECL_EXPORT
#else
#define PXQ_EXPORT Q_DECL_IMPORT
#endif

#endif
