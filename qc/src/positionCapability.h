#ifndef TARSEL_QC_POSITIONCAPABILITY_H
#define TARSEL_QC_POSITIONCAPABILITY_H

// The capability of devices that deliver positions, for the device
// selections of the position comparison.

namespace tarsel {
namespace qc {

constexpr int capabilityPosition = 2;

} // namespace qc
} // namespace tarsel

#endif
