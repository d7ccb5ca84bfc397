#ifndef ZQCOMMON_PORTABILITY_H
#define ZQCOMMON_PORTABILITY_H

// POSIX-style helpers, and three process helpers.

#include <cstdint>
#include <ctime>
#include <string>

namespace zqportability {

// Creates the missing parents (split on '/'), then the directory, each with
// mode (less the umask). The result of the last creation: 0 or -1.
int mkdirp(const char* path, int mode);
int mkdir(const char* path, int mode);

// Pure string functions that accept both '/' and '\\' as separators and a
// leading drive ("C:"). The result lives in static storage until the next call.
char* basename(char* path);
char* dirname(char* path);

unsigned sleep(unsigned seconds);
// Sleeps whole milliseconds (microseconds / 1000); below 1000 it only yields.
int usleep(unsigned microseconds);

struct tm* gmtime_r(const std::int64_t* time, struct tm* out);
int isatty(int descriptor);
int setenv(const char* name, const char* value, int overwrite);
int isdigit(int c);
int set_stdin_binary();

// The classic single-letter option scanner. Setting optind back to 0
// restarts a scan.
extern int opterr;
extern int optopt;
extern char* optarg;
extern int optind;
int getopt(int argc, char* const argv[], const char* optstring);

} // namespace zqportability

namespace zqcommon {

void disableNagle(int socket);
bool setupErrorLog(const std::string& name);
void daemonize();

} // namespace zqcommon

#endif
