// The application's query message: which query rows each type re-arms.

#include "device_fixture.h"

#include <vector>

namespace {

using namespace misket_test;
using T = vorn::misket_type_t;

// Since no row is pending when a test starts, pending_rows() after ask() gives exactly the rows
// that the query re-armed. A test that asks more than once must clear the rows in between.
struct query_fixture : device_fixture {
    // Connected, with every row answered, so that only what a query re-arms is pending.
    query_fixture()
    {
        connect();
        clear_rows();
        out.clear_and_delete();
    }
    void ask(T type)
    {
        vorn::misket_query_t q;
        q.requested = type;
        request(q);
    }
};

TEST_F(query_fixture, EachTypeReArmsItsRowsOnly)
{
    struct case_t {
        T type;
        std::vector<unsigned> rows;
    };
    // An empty row list means that the query must leave pending_rows() empty, so a type without
    // rows is checked as strictly as one with them.
    const case_t cases[] = {
        {T::datum, {14}},
        {T::correction_enable, {69, 70, 71}},
        {T::correction_max_age, {72, 73, 74}},
        {T::ethernet_vcom, {21, 22, 23, 24, 25, 26, 27, 28}},
        {T::ntrip_state, {41, 43}},
        {T::serial_port_config, {65, 66, 67, 68}},
        {T::serial_rs232_mode, {86, 87}},
        {T::profile, {99}},
        {T::profile_list, {76}},
        {T::wql_almanac_info, {94}},
        {T::vertical_mode, {1}},
        {T::pps_config, {0}},
        {T::wrapped_corr_output, {106}},
        // statuses and types without rows change nothing
        {T::query, {}},
        {T::wifi_version, {}},
        {T::restart, {}},
    };
    for (const auto& c : cases) {
        ask(c.type);
        EXPECT_EQ(pending_rows(), c.rows) << "type " << static_cast<unsigned>(c.type);
        EXPECT_TRUE(commands(out).empty());
        // The next case compares the whole pending list, so rows left over from this one would
        // make it fail.
        for (unsigned r : c.rows)
            dev.remove_query(r);
        out.clear_and_delete();
    }
}

TEST_F(query_fixture, OutputReArmsTheSeventeenPortRowsButNotTheNtripPorts)
{
    // The rows run from 44 to 60 with both ends included, which makes 60 - 44 + 1 = 17.
    ask(T::output);
    std::vector<unsigned> expected;
    for (unsigned r = 44; r <= 60; ++r)
        expected.push_back(r);
    EXPECT_EQ(pending_rows(), expected);
    EXPECT_EQ(expected.size(), 17u);
}

TEST_F(query_fixture, AllTypesMarksEveryRowAndActivePortPingsAtOnce)
{
    // This type goes first because it must leave no row pending, which could not be checked after
    // type_all has marked them all.
    ask(T::active_port);
    EXPECT_EQ(commands(out), std::vector<std::string>{"[PING]\r\n"});
    EXPECT_TRUE(pending_rows().empty());
    out.clear_and_delete();

    ask(T::type_all);
    EXPECT_EQ(pending_rows().size(), misket_device_t::query_rows);
}

} // namespace
