#include "client_session.h"

#include "log.h"

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <unistd.h>

namespace hobrak {

client_session_t::client_session_t(unsigned id, int fd, frame_cb_t on_frame, closed_cb_t on_closed)
    : id_(id), fd_(fd), on_frame_(std::move(on_frame)), on_closed_(std::move(on_closed))
{
    update_watch();
}

client_session_t::~client_session_t()
{
    watch_.stop();
    if (fd_ >= 0)
        ::close(fd_);
}

void client_session_t::update_watch()
{
    if (fd_ < 0)
        return;
    auto cond = GIOCondition(G_IO_IN | G_IO_HUP | G_IO_ERR | (out_.empty() ? 0 : G_IO_OUT));
    if (watch_.active() && watch_.condition() == cond)
        return;
    watch_.start(fd_, cond, [this](GIOCondition c) { on_io(c); });
}

bool client_session_t::send(const std::vector<std::uint8_t>& bytes)
{
    if (fd_ < 0 || bytes.empty())
        return fd_ >= 0;
    if (queued_ + bytes.size() > max_queued) {
        close("client does not read its messages");
        return false;
    }
    out_.push_back(bytes);
    queued_ += bytes.size();
    if (out_.size() == 1)
        write_some();
    update_watch();
    return fd_ >= 0;
}

void client_session_t::on_io(GIOCondition cond)
{
    if (fd_ >= 0 && (cond & G_IO_OUT))
        write_some();
    if (fd_ >= 0 && (cond & (G_IO_IN | G_IO_HUP | G_IO_ERR)))
        read_some();
    if (fd_ >= 0)
        update_watch();
}

void client_session_t::read_some()
{
    std::uint8_t buf[65536];
    for (int rounds = 0; rounds < 16 && fd_ >= 0; ++rounds) {
        ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
        if (n == 0) {
            close("disconnected");
            return;
        }
        if (n < 0) {
            if (errno == EINTR)
                continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK)
                close(std::string("read error: ") + std::strerror(errno));
            return;
        }
        reader_.feed(buf, static_cast<std::size_t>(n));
        while (fd_ >= 0) {
            auto f = reader_.next();
            if (!f)
                break;
            on_frame_(*this, *f);
        }
        if (fd_ >= 0 && !reader_.error().empty()) {
            log(log_error, "client %u: %s; closing it", id_, reader_.error().c_str());
            close(reader_.error());
            return;
        }
        if (static_cast<std::size_t>(n) < sizeof buf)
            return;
    }
}

void client_session_t::write_some()
{
    while (fd_ >= 0 && !out_.empty()) {
        auto& front = out_.front();
        ssize_t n = ::send(fd_, front.data() + out_offset_, front.size() - out_offset_, MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK)
                close(std::string("write error: ") + std::strerror(errno));
            return;
        }
        out_offset_ += static_cast<std::size_t>(n);
        if (out_offset_ == front.size()) {
            queued_ -= front.size();
            out_.pop_front();
            out_offset_ = 0;
        }
    }
}

void client_session_t::close(const std::string& why)
{
    if (fd_ < 0)
        return;
    watch_.stop();
    ::close(fd_);
    fd_ = -1;
    out_.clear();
    queued_ = 0;
    if (on_closed_)
        on_closed_(*this, why);
}

} // namespace hobrak
