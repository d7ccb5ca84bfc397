#ifndef VORN_THREAD_H
#define VORN_THREAD_H

// Worker threads and the messages they send to the main loop.

#include <atomic>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

namespace vorn {

// A free-text description (of an error, usually), created on first use.
class desc_t {
public:
    desc_t() = default;
    desc_t(const desc_t& o);
    desc_t& operator=(const desc_t& o);
    // Slots: destructor, deleting destructor, get_desc, get_desc_stream,
    // clear_desc.
    virtual ~desc_t();
    virtual std::string get_desc() const;
    virtual std::ostringstream& get_desc_stream();
    virtual std::ostringstream& clear_desc();

private:
    std::unique_ptr<std::ostringstream> desc_;
};

// A worker thread running run(). stop() asks it to end (signalled() turns
// true; run() must poll it) and waits for it.
class thread_t : public desc_t {
public:
    thread_t() = default;
    thread_t(const thread_t&) = delete;
    thread_t& operator=(const thread_t&) = delete;
    // The destructor stops the thread; a derived class must call stop() in
    // its own destructor before its members go.
    ~thread_t() override;

    // Starts the worker; false when it is running already or cannot start.
    bool start();
    void stop();
    bool is_running() const { return running_.load(); }
    bool signalled() const { return stop_requested_.load(); }

protected:
    virtual void run() = 0;

private:
    std::thread thread_;
    std::atomic<bool> running_{false};
    std::atomic<bool> stop_requested_{false};
};

// A message from a worker to a listener on the main loop.
class tmsg_t {
public:
    virtual ~tmsg_t();
};

class tmsg_listener_t {
public:
    // Slots: destructor (unregisters), deleting destructor, tmsg_receive.
    virtual ~tmsg_listener_t();
    // Called on the main loop. Return true to keep the message (the
    // listener then deletes it), false to let the core delete it.
    virtual bool tmsg_receive(unsigned id, tmsg_t* msg) = 0;
};

// Registers a listener; returns its id (never 0), or 0 when l is null.
unsigned tmsg_listen(tmsg_listener_t* l);
// Removes a listener; messages still on their way to it are deleted.
void tmsg_unlisten(unsigned id);
// From any thread: delivers msg to listener `id` on the default main
// context. Takes ownership; false (msg deleted) for an unknown id.
bool tmsg_send(unsigned id, tmsg_t* msg);

} // namespace vorn

#endif
