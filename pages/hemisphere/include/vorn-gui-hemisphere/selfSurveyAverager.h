#ifndef VORN_GUI_HEMISPHERE_SELFSURVEYAVERAGER_H
#define VORN_GUI_HEMISPHERE_SELFSURVEYAVERAGER_H

#include <cstdint>

namespace vorn_common_qt_gui {

// Running averages of a base-station self survey. Latitude and longitude
// (radians) are averaged as directions, so a survey across the antimeridian
// does not jump to 0; heights are a plain running mean. Positions and
// heights are counted apart.
class selfSurveyAverager_t {
public:
    selfSurveyAverager_t() = default;

    void reset();
    void addPosition(double latitude, double longitude);
    void addHeight(double height);

    std::uint32_t positionCount() const { return numPositions; }
    // Applying a survey needs a height as well as a position.
    std::uint32_t heightCount() const { return numHeights; }
    double latitude() const { return meanLatitude; }
    double longitude() const { return meanLongitude; }
    double height() const { return meanHeight; }

private:
    std::uint32_t numPositions = 0;
    double meanLatitude = 0.0;
    double meanLongitude = 0.0;
    std::uint32_t numHeights = 0;
    double meanHeight = 0.0;
};

} // namespace vorn_common_qt_gui

#endif
