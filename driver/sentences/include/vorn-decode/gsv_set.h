#ifndef VORN_DECODE_GSV_SET_H
#define VORN_DECODE_GSV_SET_H

// Gathers the sentences of one multi-sentence GSV group into one list of
// satellites by PRN.

#include "vorn-decode/nmea_sentences.h"

#include <map>

namespace vorn {

class gsvSet_t {
public:
    struct sat_t {
        double azimuth = 0.0;    // radians
        double elevation = 0.0;  // radians
        bool snrValid = false;
        double snr = 0.0;
    };

    gsvSet_t();
    gsvSet_t(const gsvSet_t& other);
    gsvSet_t& operator=(const gsvSet_t& other);
    ~gsvSet_t();

    // Adds one sentence; false (and the group unchanged) when it does not
    // decode or is out of sequence.
    bool decode(const gsvMsg_t& msg);
    bool isComplete() const;
    const std::map<unsigned, sat_t>& sats() const;
    void resetState();

private:
    struct privateData_t;
    privateData_t* d;
};

} // namespace vorn

#endif
