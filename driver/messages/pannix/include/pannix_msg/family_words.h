#ifndef PANNIX_MSG_FAMILY_WORDS_H
#define PANNIX_MSG_FAMILY_WORDS_H

// The pannix family's words in the device message set: the prefix of its
// class names (vorn::pannix_datum_t), its device information class and the
// namespace of its family data.
#define PNX_MSG_WORD pannix
#define PNX_DEVICE_INFO deviceInfoPannix_t
#define PNX_FAMILY_DATA pannix_family

#endif
