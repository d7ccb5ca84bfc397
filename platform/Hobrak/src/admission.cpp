// Who gets a place on the server when all places are taken: the
// application, known by what it does at its start and not only by the name
// it gives, is never locked out by clients that sit idle, whatever names
// they gave; clients at work are never pushed out.

#include "server.h"

#include "log.h"

namespace hobrak {

using namespace vorn_wire;

namespace {

bool is_identified_client(const client_session_t& s) { return s.open() && s.identified(); }

} // namespace

bool server_t::holds_port_or_lock(const client_session_t& s) const
{
    for (const auto& [pid, p] : ports_)
        if ((p.host && p.loader == s.id()) || (p.lock != lock_none && p.lock_owner == s.id()))
            return true;
    return false;
}

bool server_t::gives_way(const client_session_t& other, const client_session_t& s) const
{
    if (other.application() || holds_port_or_lock(other))
        return false;
    // a name is no proof: anything that has not started as the application
    // does makes room for one that may
    if (s.claims_application())
        return !other.worked() || other.quiet_seconds() >= idle_give_way_s;
    // a client sent the server's events keeps its place against anyone but
    // an application
    return !other.initialized() && other.quiet_seconds() >= idle_give_way_s;
}

void server_t::send_away(client_session_t& s, const std::string& why)
{
    send_event(s, route_server, ev_error, error_ev_t{0, why});
    s.close(why);
}

bool server_t::admit_client(client_session_t& s)
{
    std::size_t clients = 0;
    client_session_t* quietest = nullptr;
    for (auto& [sid, other] : sessions_) {
        if (!is_identified_client(*other) || other.get() == &s)
            continue;
        ++clients;
        if (!gives_way(*other, s))
            continue;
        // those not sent the events go first, then the one quiet longest
        if (!quietest || (quietest->initialized() && !other->initialized())
            || (quietest->initialized() == other->initialized()
                && other->quiet_seconds() > quietest->quiet_seconds()))
            quietest = other.get();
    }
    if (clients < max_clients)
        return true;
    // a kept place that is free costs no one a place
    if (s.claims_application() && clients < max_clients + application_reserve) {
        s.set_kept_place(true);
        log(log_info,
            "client %u has an application's name: it takes a kept place and keeps it once it starts as the "
            "application does (%zu clients connected)",
            s.id(), clients);
        return true;
    }
    if (quietest) {
        log(log_info, "client %u gives way to client %u%s: %s for %.1f s, holding nothing", quietest->id(), s.id(),
            s.claims_application() ? " (an application's name)" : "",
            quietest->worked() ? "no request" : "no request of its own since its hello", quietest->quiet_seconds());
        send_away(*quietest, "the server is full: this client gave way to a new one (it held nothing and had "
                             "made no request for a while)");
        return true;
    }
    log(log_warning, "refused a client: %zu clients connected already, none of them idle and holding nothing",
        clients);
    return false;
}

void server_t::note_request(client_session_t& s, const frame_t& f)
{
    const bool was_application = s.application();
    if (f.key.category == cat_command) {
        switch (f.key.type) {
        case req_hello:
            return;
        case req_report_init_ui:
            s.note_start_step(client_session_t::start_events);
            break;
        case req_almanacs:
            s.note_start_step(client_session_t::start_almanacs);
            s.note_work();
            break;
        case req_rot_sample_size:
            s.note_start_step(client_session_t::start_rot_sample_size);
            s.note_work();
            break;
        default:
            s.note_work();
            break;
        }
    } else {
        s.note_work();
    }
    if (!was_application && s.application())
        log(log_info, "client %u started as the application does: it keeps its place", s.id());
}

void server_t::check_kept_places()
{
    std::size_t clients = 0;
    for (auto& [sid, s] : sessions_)
        clients += is_identified_client(*s) ? 1 : 0;
    for (auto& [sid, s] : sessions_) {
        if (!is_identified_client(*s) || !s->kept_place())
            continue;
        if (s->application() || clients <= max_clients) {
            s->set_kept_place(false);   // earned, or within the limit now
            continue;
        }
        if (s->seconds_since_hello() < application_start_s_)
            continue;
        log(log_info, "client %u took a kept place and did not start as the application does within %.0f s: closed",
            s->id(), application_start_s_);
        send_away(*s, "a kept place is for the application: this client did not start as the application does");
        --clients;
    }
}

} // namespace hobrak
