#ifndef BRAMLET_KINDS_H
#define BRAMLET_KINDS_H

// The codes the Hemisphere device keys its tables with: the kind of every
// input (the key of the input-time table) and the numbered periodic queries.

namespace vorn::hemisphere::device {

enum inputKind_t : unsigned {
    inputGga = 0,
    inputGsa = 1,
    inputGst = 2,
    inputGsv = 3,
    inputHdt = 4,
    inputRot = 5,
    inputVtg = 6,
    inputZda = 7,
    inputTss = 8,
    inputRd1 = 9,
    inputBin1 = 10,
    inputBin94 = 11,
    inputBin209 = 12,
    inputOther = 13,
};

// A periodic query; each handler registers the numbers it answers.
typedef unsigned queryType_t;

} // namespace vorn::hemisphere::device

#endif
