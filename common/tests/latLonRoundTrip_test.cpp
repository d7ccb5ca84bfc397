/*
 * Feeds printed coordinates back into the parser and checks that the angle survives within the
 * rounding of the last printed field. The samples mix hand-picked edge values with seeded random
 * ones, and the tolerance is derived from the layout and precision in use. The same sweep is
 * repeated under a C locale with a decimal comma, set and restored by a guard object, to show that
 * neither printing nor parsing follows the locale.
 */
#include "zqcommon/angle.h"
#include "zqcommon/latLonParser.h"
#include "zqcommon/latLonPrinter.h"
#include "zqcommon/math.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

using namespace zqcommon;

namespace {
using zqcommon::math::pi;

// The worst error of the printed last field, in degrees.
double tolerance(latLonPrinter_t::coordFormat_t format, unsigned precision)
{
    // Rounding is off by at most half a unit of the last decimal: 0.005 at precision 2. In a
    // minutes layout that is 0.005 / 60, about 0.000083 degrees.
    const double field = 0.5 * std::pow(10.0, -static_cast<double>(precision));
    const double scale = format == latLonPrinter_t::coordDegrees ? 1.0
                       : format == latLonPrinter_t::coordDegMin  ? 1.0 / 60.0
                                                                  : 1.0 / 3600.0;
    // The added 1e-9 covers floating-point conversion. It dominates for seconds at precision 7,
    // where rounding accounts for just 1.4e-11 degrees.
    return field * scale + 1e-9;
}

std::vector<double> sampleDegrees(double limit)
{
    // The limits must stay in range after conversion, limit - 1e-7 can round up to the limit
    // itself, 45.999999 and -10.99999 provoke carries, and the tiny values round to zero with
    // either sign.
    std::vector<double> values = {0.0, limit, -limit, 45.999999, -10.99999, 0.00001, -0.00001,
                                  limit - 1e-7, 12.5, -12.5, 5.5};
    // A fixed seed makes a failure repeatable with the same standard library.
    std::mt19937 random(20240521);
    std::uniform_real_distribution<double> any(-limit, limit);
    for (int i = 0; i < 60; ++i)
        values.push_back(any(random));
    return values;
}

// Prints every sample in every layout and reads it back with parseAuto.
void roundTripAll()
{
    using P = latLonPrinter_t;
    const P::coordFormat_t coords[] = {P::coordDegrees, P::coordDegMin, P::coordDegMinSec};
    const P::hemiFormat_t hemis[] = {P::hemiSignNegative, P::hemiSignAlways, P::hemiLetter};
    const P::sepFormat_t seps[] = {P::sepSpace, P::sepSymbol, P::sepSymbolSpace};
    const unsigned precisions[] = {0, 1, 2, 4, 7};
    // Shared by the whole sweep and const, so no parse can depend on a format set for an earlier
    // layout.
    const latLonParser_t parser;
    for (const bool latitude : {true, false}) {
        const std::vector<double> samples = sampleDegrees(latitude ? 90.0 : 180.0);
        for (const auto coord : coords)
            for (const auto hemi : hemis)
                for (const auto sep : seps)
                    for (const unsigned precision : precisions) {
                        P printer;
                        printer.coordFormat(coord);
                        printer.hemisphereFormat(hemi);
                        printer.separatorFormat(sep);
                        printer.precision(precision);
                        for (const double degrees : samples) {
                            const double radians = degrees * pi / 180.0;
                            const std::string text = latitude ? printer.printLatitude(radians)
                                                              : printer.printLongitude(radians);
                            // The ASSERT macros return from the enclosing function at the first
                            // failure, which is why the sweep is a void function.
                            ASSERT_FALSE(text.empty()) << degrees;
                            double back = 0.0;
                            const int n = latitude ? parser.parseLatitude(text, back)
                                                   : parser.parseLongitude(text, back);
                            // The whole text must be consumed; a smaller count would mean that a
                            // trailing field or hemisphere letter was left unread.
                            ASSERT_EQ(n, static_cast<int>(text.size()))
                                << '"' << text << "\" from " << degrees << " coord " << coord << " hemi "
                                << hemi << " sep " << sep << " precision " << precision;
                            EXPECT_NEAR(back * 180.0 / pi, degrees, tolerance(coord, precision))
                                << '"' << text << '"';
                        }
                    }
    }
}

// Switches the C locale to one that writes a decimal comma, for one test.
class commaLocale_t
{
public:
    commaLocale_t()
    {
        // A null name asks for the current locale without changing it.
        const char* previous = std::setlocale(LC_ALL, nullptr);
        // Copied at once, because a later setlocale call may overwrite the string it returned.
        m_previous = previous ? previous : "C";
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "nl_NL.UTF-8"})
            if (std::setlocale(LC_ALL, name)) {
                char text[16];
                // Formatting a number proves that the comma is really in effect, which the
                // acceptance of a locale name alone does not.
                std::snprintf(text, sizeof text, "%.1f", 45.5);
                if (std::string(text) == "45,5") {
                    m_active = true;
                    return;
                }
            }
        // A candidate may have been accepted without giving a comma, so the earlier locale is put
        // back before reporting inactive.
        std::setlocale(LC_ALL, m_previous.c_str());
    }
    ~commaLocale_t() { std::setlocale(LC_ALL, m_previous.c_str()); }
    bool active() const { return m_active; }

private:
    std::string m_previous;
    bool m_active = false;
};
} // namespace

TEST(LatLonRoundTrip, EveryLayoutReadsBackWhatWasPrinted)
{
    roundTripAll();
}

TEST(LatLonRoundTrip, CommaDecimalLocaleChangesNothing)
{
    // The locale belongs to the whole process, so the guard has to live until the end of the test;
    // its destructor also runs when the test is skipped.
    commaLocale_t locale;
    if (!locale.active())
        GTEST_SKIP() << "no locale with a decimal comma is installed (package locales-all)";
    roundTripAll();

    latLonParser_t parser;
    double radians = 0.0;
    EXPECT_EQ(parser.parseLatitude("45.5", radians), 4);
    EXPECT_NEAR(radians * 180.0 / pi, 45.5, 1e-12);
    // The comma stays invalid input even while the locale uses it as the decimal point.
    EXPECT_EQ(parser.parseLatitude("45,5", radians), -1);

    anglePrinter_t printer;
    printer.fieldWidth(3);
    printer.precision(2);
    EXPECT_EQ(printer.printAngle(pi / 4), "045.00");
    angleParser_t angles;
    EXPECT_EQ(angles.parseAngle("22.5", radians), 4);
    EXPECT_NEAR(radians, pi / 8, 1e-15);
}
