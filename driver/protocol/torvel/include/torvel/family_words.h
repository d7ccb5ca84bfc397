#ifndef TORVEL_FAMILY_WORDS_H
#define TORVEL_FAMILY_WORDS_H

// The torvel family's words in the protocol library (built from the pannix
// sources): its namespace and the scanner members that carry the family word.
#define PNX_NS torvel
#define PNX_DECODE decodetorvel
#define PNX_MESSAGE torvelMessage

#endif
