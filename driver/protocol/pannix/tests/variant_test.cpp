// The pannix and torvel libraries are one source tree built twice: their
// tables, words and frames are the same, and only the namespace and the
// scanner members that carry the family word differ.

#include <gtest/gtest.h>

#include "variant_dump.h"

TEST(PannixTorvel, SameTablesWordsAndFramesUnderTheirOwnNames)
{
    const auto pannix = pannix_protocol_dump();
    const auto torvel = torvel_protocol_dump();
    ASSERT_EQ(pannix.size(), torvel.size());
    EXPECT_EQ(pannix[0], "namespace pannix");
    EXPECT_EQ(torvel[0], "namespace torvel");
    EXPECT_EQ(pannix[1], "scanner decodepannix pannixMessage");
    EXPECT_EQ(torvel[1], "scanner decodetorvel torvelMessage");
    for (std::size_t i = 2; i < pannix.size(); ++i)
        EXPECT_EQ(pannix[i], torvel[i]) << "line " << i;
    EXPECT_EQ(pannix[2 + 44], "id 44 LEAPSECONDS");
    EXPECT_EQ(pannix[2 + 76], "id 76 PVT1B b");
    EXPECT_EQ(pannix.back(), "[PING]\r\n");
}
