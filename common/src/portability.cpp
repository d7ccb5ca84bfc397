/*
 * Wraps POSIX and C library calls for paths, sleeping, time, the environment and sockets, fixing
 * what each returns on null or failing input. The two path queries, basename and dirname, work on
 * a copy of their argument: trimTrailing cleans it, splitPath cuts it up, and result parks the
 * answer in a static string whose address goes to the caller. Both sleep calls convert their unit
 * and end in sleepMilliseconds.
 */
#include "zqcommon/portability.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sched.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace zqportability {

int mkdir(const char* path, int mode)
{
    if (!path)
        return -1;
    // The leading :: reaches the C function; the bare name would call this function again without
    // end.
    return ::mkdir(path, static_cast<mode_t>(mode)) == 0 ? 0 : -1;
}

// Creates missing parents first by calling itself on the path up to the last slash: for "a/b/c" it
// makes a, then a/b, then a/b/c. The parents' results are ignored, because the last mkdir fails
// anyway if its parent is absent.
int mkdirp(const char* path, int mode)
{
    if (!path)
        return -1;
    const std::string copy(path);
    const std::size_t cut = copy.rfind('/');
    // A path with no slash has the existing "." as its parent, and "/x" has an empty one; both end
    // the recursion.
    const std::string parent = cut == std::string::npos ? std::string(".") : copy.substr(0, cut);
    struct stat status;
    if (!parent.empty() && ::stat(parent.c_str(), &status) != 0)
        mkdirp(parent.c_str(), mode);
    return mkdir(path, mode);
}

namespace {

bool isSeparator(char c)
{
    return c == '/' || c == '\\';
}

// A path taken apart as the platform's path splitter does: an optional drive
// (a character and a colon), the directory up to the last separator, and the
// file name with its extension.
struct splitPath_t
{
    std::string drive;
    std::string directory;
    std::string file;
};

splitPath_t splitPath(const std::string& path)
{
    splitPath_t parts;
    std::size_t start = 0;
    if (path.size() >= 2 && path[1] == ':') {
        parts.drive = path.substr(0, 2);
        start = 2;
    }
    std::size_t last = std::string::npos;
    for (std::size_t i = start; i < path.size(); ++i)
        if (isSeparator(path[i]))
            last = i;
    if (last == std::string::npos) {
        parts.file = path.substr(start);
    } else {
        // The directory keeps its last separator: "C:\dir\f.txt" splits into "C:", "\dir\" and
        // "f.txt".
        parts.directory = path.substr(start, last + 1 - start);
        parts.file = path.substr(last + 1);
    }
    return parts;
}

// The copy of the argument with one trailing separator removed; true when the
// path is that one separator alone.
bool trimTrailing(const char* path, std::string& copy)
{
    // Null is treated as an empty path, for which basename and dirname both give ".".
    copy = path ? path : "";
    if (!copy.empty() && isSeparator(copy.back())) {
        if (copy.size() == 1)
            return true;
        copy.pop_back();
    }
    return false;
}

char* result(std::string& storage, const std::string& text)
{
    storage = text;
    return &storage[0];
}

} // namespace

char* basename(char* path)
{
    // The returned pointer holds until the next basename call. dirname has its own string, so both
    // results can be held together.
    static std::string storage;
    std::string copy;
    if (trimTrailing(path, copy))
        return result(storage, copy);
    const splitPath_t parts = splitPath(copy);
    return result(storage, parts.file.empty() ? std::string(".") : parts.file);
}

char* dirname(char* path)
{
    static std::string storage;
    std::string copy;
    if (trimTrailing(path, copy))
        return result(storage, copy);
    const splitPath_t parts = splitPath(copy);
    if (parts.drive.empty() && parts.directory.empty())
        return result(storage, ".");
    std::string text = parts.drive + parts.directory;
    if (!text.empty() && isSeparator(text.back()))
        text.pop_back();
    return result(storage, text);
}

namespace {
void sleepMilliseconds(unsigned long long milliseconds)
{
    if (milliseconds == 0) {
        sched_yield();
        return;
    }
    struct timespec remaining;
    // 1500 ms becomes 1 s and 500000000 ns, which keeps tv_nsec below one second as nanosleep
    // requires.
    remaining.tv_sec = static_cast<time_t>(milliseconds / 1000);
    remaining.tv_nsec = static_cast<long>(milliseconds % 1000) * 1000000L;
    // A signal ends nanosleep early with the unslept time written back, so the loop sleeps just
    // the rest.
    while (nanosleep(&remaining, &remaining) != 0 && errno == EINTR) {
    }
}
}

unsigned sleep(unsigned seconds)
{
    // The ull factor widens the product; 5000000 seconds would overflow 32 bits as milliseconds.
    sleepMilliseconds(seconds * 1000ull);
    return 0;
}

int usleep(unsigned microseconds)
{
    // Fractions of a millisecond are dropped: 2500 sleeps 2 ms, and 999 becomes 0, which just
    // yields the processor.
    sleepMilliseconds(microseconds / 1000);
    return 0;
}

struct tm* gmtime_r(const std::int64_t* time, struct tm* out)
{
    if (!out)
        return out;
    const time_t seconds = time ? static_cast<time_t>(*time) : 0;
    // A null time or a failed conversion leaves zeroed fields instead of stale ones.
    if (!time || !::gmtime_r(&seconds, out))
        std::memset(out, 0, sizeof *out);
    return out;
}

int isatty(int descriptor)
{
    return ::isatty(descriptor);
}

int setenv(const char* name, const char* value, int overwrite)
{
    // Failure is reported as the error number itself, not as -1 with errno.
    if (!name || !value)
        return EINVAL;
    if (!overwrite && std::getenv(name))
        return 0;
    return ::setenv(name, value, 1) == 0 ? 0 : errno;
}

int isdigit(int c)
{
    // std::isdigit is undefined for negative values other than EOF and for those above 255, so
    // they are answered here.
    if (c < 0 || c > 255)
        return 0;
    return std::isdigit(c);
}

// Standard input has no text mode here: it is binary already.
int set_stdin_binary()
{
    return 0;
}

} // namespace zqportability

namespace zqcommon {

void disableNagle(int socket)
{
    const int on = 1;
    ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

bool setupErrorLog(const std::string&)
{
    return false;
}

void daemonize()
{
}

} // namespace zqcommon
