#include "vorn/block_pool.h"

namespace vorn {
namespace block_pool {

// The one copy of each thread's free lists in the process, whichever
// library allocates or frees a block.
thread_local cache_t thread_cache VORN_POOL_TLS_MODEL = {};

namespace {
struct thread_end_t {
    ~thread_end_t()
    {
        thread_cache.gone = true;
        thread_cache.drain();
    }
};
} // namespace

void arm_thread_end()
{
    static thread_local thread_end_t guard;
    thread_cache.armed = true;
}

} // namespace block_pool
} // namespace vorn
