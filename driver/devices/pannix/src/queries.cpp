// The query table: one function per row, bound in table order from
// query_rows.def (the torvel build has four rows more).

#include "corr_names.h"
#include "device.h"

using namespace fam;
using D = FAM_DEVICE;
using list_t = D::list_t;
using fn_t = void (D::*)(list_t&);

namespace {

template <unsigned N>
void ethvcom(D& d, list_t& out)
{
    d.send_cmd<build_ethvcom_t>(out, [](build_ethvcom_t& b) { b.set_virtual_port("ETH" + std::to_string(N)); });
}
template <unsigned N>
void port(D& d, list_t& out)
{
    d.send_cmd<build_port_t>(out, [](build_port_t& b) { b.set_port(N); });
}
using family_corr::corr_names;
template <unsigned N>
void pr_dgps_mode(D& d, list_t& out)
{
    d.send_cmd<build_pr_dgps_mode_t>(out, [](build_pr_dgps_mode_t& b) { b.set_query(*corr_names[N]); });
}
template <unsigned N>
void pr_dgps_timeout(D& d, list_t& out)
{
    d.send_cmd<build_pr_dgps_timeout_t>(out, [](build_pr_dgps_timeout_t& b) { b.set_query(*corr_names[N]); });
}
void profile_list(D& d, list_t& out)
{
    d.send_cmd<build_profile_t>(out, [](build_profile_t& b) { b.set_list_all(); });
}

#define simple(stem) &D::query_simple<build_##stem##_t>
#define with(fn) &D::query_with<fn>
#define member(fn) &D::fn
#define output(port) &D::query_output_port<port>
const fn_t row_fns[] = {
#define ROW(name, query) query,
#define TORVEL_ROW(name, query) FAM_TORVEL_ONLY(query, )
#include "query_rows.def"
#undef ROW
#undef TORVEL_ROW
};
#undef simple
#undef with
#undef member
#undef output
static_assert(std::size(row_fns) == D::query_rows, "one query function per row");

} // namespace

// The Iridium modem's state is asked every 30 s (its reply leaves the row
// pending, so once armed it repeats while the receiver is connected).
void FAM_DEVICE::bind_query_rows()
{
    for (unsigned row = 0; row < query_rows; ++row)
        queries.bind(row, row_fns[row]);
    queries.set_min_spacing(row_irdmstat, 30 * timing.query_resend_s);
}
