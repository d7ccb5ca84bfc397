#ifndef TARSEL_FRAMEWORK_ANGLES_H
#define TARSEL_FRAMEWORK_ANGLES_H

// The angle constant of the framework's dialogs (positions in radians).

namespace tarsel {

constexpr double pi = 3.14159265358979323846;

} // namespace tarsel

#endif
