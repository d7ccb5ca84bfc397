#include "vorn-decode/command_text.h"

#include <gtest/gtest.h>

#include <string>

using namespace vorn;

// Every byte that can start, end or split a command, every control byte and
// every byte above 0x7E is refused at its position; the family's frame bytes
// only where the family gives them.
TEST(CommandText, RefusesWhatCanBreakACommand)
{
    struct row_t {
        std::string text;
        std::string_view frame;
        std::size_t max;
        commandTextFault_t fault;
        std::size_t position;
    };
    using F = commandTextFault_t;
    const row_t rows[] = {
        {"BASE-1 (roof)", "[]", 20, F::none, 0},
        {"", "", 0, F::none, 0},
        {"~ !%&'()+-./:;<=>?@^_`{|}", "", 40, F::none, 0},
        {"[x]", "", 8, F::none, 0},
        {"A$JRESET", "", 31, F::reserved, 1},
        {"$JBOOT", "", 31, F::reserved, 0},
        {"a*b", "", 8, F::reserved, 1},
        {"a,b", "", 8, F::reserved, 1},
        {"a\"b", "", 8, F::reserved, 1},
        {"a#b", "", 8, F::reserved, 1},
        {"a\\b", "", 8, F::reserved, 1},
        {"a[b", "[]", 8, F::reserved, 1},
        {"ab]", "[]", 8, F::reserved, 2},
        {"A\rB", "", 8, F::control, 1},
        {"A\nB", "", 8, F::control, 1},
        {std::string("A\0B", 3), "", 8, F::control, 1},
        {"A\tB", "", 8, F::control, 1},
        {"A\x1b", "", 8, F::control, 1},
        {"A\x7f", "", 8, F::control, 1},
        {"A\xff", "", 8, F::nonAscii, 1},
        {"caf\xC3\xA9", "", 8, F::nonAscii, 3},
        {"ABCDEFGHI", "", 8, F::badLength, 8},
        {std::string(300, 'A'), "", 31, F::badLength, 31},
        {std::string(31, 'A'), "", 31, F::none, 0},
    };
    for (const row_t& r : rows) {
        const commandTextCheck_t c = checkCommandText(r.text, r.frame, r.max);
        EXPECT_EQ(c.fault, r.fault) << r.text;
        EXPECT_EQ(isCommandText(r.text, r.frame, r.max), r.fault == F::none) << r.text;
        if (r.fault != F::none) {
            EXPECT_EQ(c.position, r.position) << r.text;
        }
        EXPECT_EQ(commandTextFaultText(c, r.text, r.max).empty(), r.fault == F::none) << r.text;
    }
}

// The log line names the fault and the place, never the text (a password).
TEST(CommandText, FaultTextNamesThePlace)
{
    const std::string secret = "pa$$word";
    const commandTextCheck_t c = checkCommandText(secret, "", 80);
    EXPECT_EQ(commandTextFaultText(c, secret, 80), "holds the character '$' at 2");
    EXPECT_EQ(commandTextFaultText(checkCommandText(std::string(40, 'x'), "", 31), std::string(40, 'x'), 31),
              "longer than 31 characters (40)");
}
