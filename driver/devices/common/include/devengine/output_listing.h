#ifndef DEVENGINE_OUTPUT_LISTING_H
#define DEVENGINE_OUTPUT_LISTING_H

// The receiver's listings of its ports' outputs, kept per port for the
// settings save (and the snapshot) only once a listing is whole. A listing
// is a burst of lines, one per output, or a NONE line alone for a port with
// none, with no end marker; a read of the link may end halfway through it,
// and a save (a user's export) may come before the next read. So the lines
// of a listing are gathered apart and replace the port's kept list when
// the listing has ended: at the first input that is no line of it (a
// stream's frame, another reply), at a line of another port's listing, or
// at a line of a message it listed already (the next listing of that port
// has begun). Until then the port keeps its last whole listing, or, none
// since the link came up, the store's entry. A NONE line is a whole
// listing by itself. A listing a new link cuts is dropped.
//
// The kept lists are the family's map (port -> output message with its
// `port` and `blocks`); the blocks gathered carry their `msg`.

#include <memory>
#include <string>
#include <utility>

namespace devengine {

class output_listing_t {
public:
    // A new link: the listing being read is dropped.
    void clear()
    {
        coming_.reset();
        line_now_ = false;
    }

    // One line of port `port`'s listing (`none`: its NONE line), for the
    // kept lists `kept`.
    template <class Map, class Block>
    void line(Map& kept, unsigned port, bool none, const Block& block)
    {
        line_now_ = true;
        auto* c = dynamic_cast<coming_t<Map>*>(coming_.get());
        if (coming_ && (!c || c->kept != &kept || c->port != port || none || c->lists(block.msg))) {
            close();
            c = nullptr;
        }
        if (none) {
            auto& entry = kept[port];
            entry.port = static_cast<decltype(entry.port)>(port);
            entry.blocks.clear();
            return;
        }
        if (!c) {
            auto fresh = std::make_unique<coming_t<Map>>(kept, port);
            c = fresh.get();
            coming_ = std::move(fresh);
        }
        c->entry.blocks.push_back(block);
    }
    // A line of a listing that could not be read: the listing goes on.
    void unreadable_line() { line_now_ = true; }

    // The end of one input (a frame or a sentence): one that was no line
    // of the listing being read ends it. (With none being read the flag
    // may stay set: the line that begins one sets it anyway.)
    void input_end()
    {
        if (!coming_ || std::exchange(line_now_, false))
            return;
        close();
    }

private:
    void close()
    {
        coming_->close();
        coming_.reset();
    }

    struct coming_base_t {
        virtual ~coming_base_t() = default;
        virtual void close() = 0;
    };
    template <class Map>
    struct coming_t final : coming_base_t {
        coming_t(Map& k, unsigned p) : kept(&k), port(p) { entry.port = static_cast<decltype(entry.port)>(p); }
        bool lists(const std::string& msg) const
        {
            for (const auto& b : entry.blocks)
                if (b.msg == msg)
                    return true;
            return false;
        }
        void close() override { (*kept)[port] = std::move(entry); }

        Map* kept;
        unsigned port;
        typename Map::mapped_type entry;
    };

    std::unique_ptr<coming_base_t> coming_;
    // the input being read is a line of a listing
    bool line_now_ = false;
};

} // namespace devengine

#endif
