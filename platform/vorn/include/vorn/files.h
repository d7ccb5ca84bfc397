#ifndef VORN_FILES_H
#define VORN_FILES_H

#include <string>

namespace vorn {

// Flushes a closed file to disk on a worker thread (fsync), so the main
// loop does not wait for the disk. Failures are reported on standard error.
void sync_file_async(const std::string& path);

// Blocks until every sync started by sync_file_async has finished.
void sync_file_wait();

} // namespace vorn

#endif
