#ifndef TORVEL_MSG_FAMILY_WORDS_H
#define TORVEL_MSG_FAMILY_WORDS_H

// The torvel family's words in the device message set (built from the
// pannix sources): the prefix of its class names (vorn::torvel_datum_t), its
// device information class and the namespace of its family data.
#define PNX_MSG_WORD torvel
#define PNX_DEVICE_INFO deviceInfoTorvel_t
#define PNX_FAMILY_DATA torvel_family

#endif
