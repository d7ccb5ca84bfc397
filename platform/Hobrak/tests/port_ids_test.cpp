#include "port_ids.h"

#include "file_util.h"
#include "server_process.h"

#include <gtest/gtest.h>

using namespace hobrak;

TEST(PortIds, RememberedAcrossInstancesAndNeverShared)
{
    hobrak_test::temp_dir_t dir;
    std::string file = dir.path() + "/ids";
    {
        port_ids_t ids(file);
        EXPECT_EQ(ids.id_for("PTY1", {}), 0u);
        EXPECT_EQ(ids.id_for("/dev/ttyUSB0", {0}), 1u);
        EXPECT_EQ(ids.id_for("PTY1", {}), 0u);
    }
    port_ids_t again(file);
    EXPECT_EQ(again.id_for("/dev/ttyUSB0", {}), 1u);
    // a network port took id 2; a new device skips it
    EXPECT_EQ(again.id_for("/dev/ttyACM0", {2}), 3u);
    // a remembered id that is busy now is given up for a free one
    EXPECT_EQ(again.id_for("PTY1", {0}), 2u);
}

TEST(PortIds, DamagedLinesAreSkipped)
{
    hobrak_test::temp_dir_t dir;
    std::string file = dir.path() + "/ids";
    ASSERT_EQ(write_file_atomic(file, "PTY1=0\ngarbage\n=5\nX=abc\nY=7\nZ=99999999999999\n"), "");
    port_ids_t ids(file);
    EXPECT_EQ(ids.table().size(), 2u);
    EXPECT_EQ(ids.id_for("Y", {}), 7u);
    EXPECT_EQ(ids.id_for("new", {}), 1u);
}
