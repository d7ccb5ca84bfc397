#ifndef NMEA_PARSE_MARINE_DECODERS_H
#define NMEA_PARSE_MARINE_DECODERS_H

// Decoders of the heading, turn, depth and wind sentences and of the
// proprietary sentences.

#include "nmea_parse/nmea_decoder.h"

#include <vorn-decode/proprietary.h>

namespace vorn {

class hdtDecoder_t : public nmeaMsgDecoder_t {
public:
    hdtDecoder_t();
    bool generatesRot() const { return nmeaMsgDecoder_t::generatesRot(); }
    void setGeneratesRot(unsigned n) override { nmeaMsgDecoder_t::setGeneratesRot(n); }
    void decode(const hdtMsg_t& msg, nmeaParser_t& parser, msg_list_t& out);
};

class thsDecoder_t : public nmeaMsgDecoder_t {
public:
    thsDecoder_t();
    bool generatesRot() const { return nmeaMsgDecoder_t::generatesRot(); }
    void setGeneratesRot(unsigned n) override { nmeaMsgDecoder_t::setGeneratesRot(n); }
    void decode(const thsMsg_t& msg, nmeaParser_t& parser, msg_list_t& out);
};

class rotDecoder_t : public nmeaMsgDecoder_t {
public:
    rotDecoder_t();
    void decode(const rotMsg_t& msg, nmeaParser_t& parser, msg_list_t& out);
};

class dbtDecoder_t : public nmeaMsgDecoder_t {
public:
    dbtDecoder_t();
    void decode(const dbtMsg_t& msg, nmeaParser_t& parser, msg_list_t& out);
};

class dptDecoder_t : public nmeaMsgDecoder_t {
public:
    dptDecoder_t();
    void decode(const dptMsg_t& msg, nmeaParser_t& parser, msg_list_t& out);
};

class mwdDecoder_t : public nmeaMsgDecoder_t {
public:
    mwdDecoder_t();
    void decode(const mwdMsg_t& msg, nmeaParser_t& parser, msg_list_t& out);
};

class mwvDecoder_t : public nmeaMsgDecoder_t {
public:
    mwvDecoder_t();
    void decode(const mwvMsg_t& msg, nmeaParser_t& parser, msg_list_t& out);
};

class pnctGgaDecoder_t : public nmeaMsgDecoder_t {
public:
    pnctGgaDecoder_t();
    void decode(const pnctGgaMsg_t& msg, nmeaParser_t& parser, msg_list_t& out);
};

class pnctGstDecoder_t : public nmeaMsgDecoder_t {
public:
    pnctGstDecoder_t();
    void decode(const pnctGstMsg_t& msg, nmeaParser_t& parser, msg_list_t& out);
};

class pnctMdeDecoder_t : public nmeaMsgDecoder_t {
public:
    pnctMdeDecoder_t();
    void decode(const pnctMdeMsg_t& msg, nmeaParser_t& parser, msg_list_t& out);
};

class psimLbpDecoder_t : public nmeaMsgDecoder_t {
public:
    psimLbpDecoder_t();
    void decode(const psimLbpMsg_t& msg, nmeaParser_t& parser, msg_list_t& out);
};

class psimSsbDecoder_t : public nmeaMsgDecoder_t {
public:
    psimSsbDecoder_t();
    void decode(const psimSsbMsg_t& msg, nmeaParser_t& parser, msg_list_t& out);
};

class ptpsrDecoder_t : public nmeaMsgDecoder_t {
public:
    ptpsrDecoder_t();
    void decode(const ptpsrMsg_t& msg, nmeaParser_t& parser, msg_list_t& out);
};

} // namespace vorn

#endif
