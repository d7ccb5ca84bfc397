#ifndef PANNIX_DRIVER_FAMILY_H
#define PANNIX_DRIVER_FAMILY_H

// One source tree, two drivers: the pannix sources are compiled a second
// time for the torvel receivers. The torvel protocol and message-set
// libraries define PNX_TORVEL for their users, and their headers then give
// the torvel names (the protocol's namespace `pnx`, the messages'
// PNX_N(datum_t) = vorn::torvel_datum_t). Everything in the driver that
// names the family goes through this header: `fam::` for the protocol,
// FAM_MSG(datum) for a device message, FAM_DEVICE for the device class,
// and the family's texts, from its own text header.

#include "pannix/builders.h"
#include "pannix/messages.h"
#include "pannix/msg.h"
#include "pannix/secrets.h"
#include "pannix_family/family_data.h"
#include "pannix_msg/device_info.h"
#include "pannix_msg/messages.h"

#ifdef PNX_TORVEL
#define FAM_IS_TORVEL 1
#include "torvel_texts.h"
#else
#define FAM_IS_TORVEL 0
#include "pannix_texts.h"
#endif

// vorn::<family>_<stem>_t
#define FAM_MSG(stem) vorn::PNX_N(stem##_t)
// The device class: pannix_device_t / torvel_device_t.
#define FAM_DEVICE PNX_N(device_t)
// The plug-in's factory class, in the core's namespace.
#if FAM_IS_TORVEL
#define FAM_FACTORY deviceFactoryTorvel_t
#else
#define FAM_FACTORY deviceFactoryPannix_t
#endif
// Only in the torvel build: the argument; in the pannix build nothing
// (FAM_PANNIX_ONLY the other way round).
#if FAM_IS_TORVEL
#define FAM_TORVEL_ONLY(...) __VA_ARGS__
#define FAM_PANNIX_ONLY(...)
#else
#define FAM_TORVEL_ONLY(...)
#define FAM_PANNIX_ONLY(...) __VA_ARGS__
#endif

namespace fam = pnx;
namespace famdata = PNX_FAMILY_DATA;

namespace famv {
using type_t = vorn::PNX_N(type_t);
using port_t = vorn::PNX_N(port_t);
using corr_t = vorn::PNX_N(corr_t);
using device_info_t = vorn::PNX_DEVICE_INFO;
} // namespace famv

#endif
