#ifndef VORN_MESSAGE_TORVEL_FAMILYWORDS_H
#define VORN_MESSAGE_TORVEL_FAMILYWORDS_H

// The torvel family's words on the application side (the library is built
// from the pannix sources): the prefix of its names (torvelPort_t,
// TORVEL_PORT_NAME_COM1), its proxy and device information classes and the
// namespace of its family data.
#define PXQ_WORD torvel
#define PXQ_UPPER TORVEL
#define PXQ_PROXY remoteTorvelDevice_t
#define PXQ_DEVICE_INFO deviceInfoTorvel_t
#define PXQ_FAMILY_DATA torvel_family

#endif
