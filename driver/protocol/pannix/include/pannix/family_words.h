#ifndef PANNIX_FAMILY_WORDS_H
#define PANNIX_FAMILY_WORDS_H

// The pannix family's words in the protocol library: its namespace and the
// scanner members that carry the family word.
#define PNX_NS pannix
#define PNX_DECODE decodepannix
#define PNX_MESSAGE pannixMessage

#endif
