#ifndef VORN_MESSAGE_PANNIX_FAMILYWORDS_H
#define VORN_MESSAGE_PANNIX_FAMILYWORDS_H

// The pannix family's words on the application side: the prefix of its
// names (pannixPort_t, PANNIX_PORT_NAME_COM1), its proxy and device
// information classes and the namespace of its family data.
#define PXQ_WORD pannix
#define PXQ_UPPER PANNIX
#define PXQ_PROXY remotePannixDevice_t
#define PXQ_DEVICE_INFO deviceInfoPannix_t
#define PXQ_FAMILY_DATA pannix_family

#endif
