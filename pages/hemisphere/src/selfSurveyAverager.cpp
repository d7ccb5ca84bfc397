/*
 * Keeps running means of position and height without storing the samples. Positions and heights
 * have separate counts, so either may be added without the other.
 */
#include "vorn-gui-hemisphere/selfSurveyAverager.h"

#include <cmath>

namespace vorn_common_qt_gui {

namespace {

// The direction of the weighted sum of the unit vectors at mean and sample.
double averagedAngle(double mean, double sample, double oldWeight, double newWeight)
{
    return std::atan2(oldWeight * std::sin(mean) + newWeight * std::sin(sample),
                      oldWeight * std::cos(mean) + newWeight * std::cos(sample));
}

} // namespace

void selfSurveyAverager_t::reset()
{
    *this = selfSurveyAverager_t();
}

void selfSurveyAverager_t::addPosition(double latitude, double longitude)
{
    const double n = double(numPositions);
    const double m = n + 1.0;
    // Angles are in radians. Averaging directions handles the wrap: equal weights on 179 and -179
    // degrees give 180, not 0. The first sample has weights 0 and 1, so the initial mean has no
    // influence.
    meanLatitude = averagedAngle(meanLatitude, latitude, n / m, 1.0 / m);
    meanLongitude = averagedAngle(meanLongitude, longitude, n / m, 1.0 / m);
    ++numPositions;
}

void selfSurveyAverager_t::addHeight(double height)
{
    const double n = double(numHeights);
    const double m = n + 1.0;
    ++numHeights;
    meanHeight = (n / m) * meanHeight + (1.0 / m) * height;
}

} // namespace vorn_common_qt_gui
