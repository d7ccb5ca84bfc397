/*
 * Walks argv one option character at a time for getopt, which returns the option, '?' for an error
 * and -1 at the end. The position lives in optind and wordPosition, globals shared by all calls,
 * so only one scan can run at a time. Every path that finishes a word moves optind on and leaves
 * wordPosition at 1.
 */
#include "zqcommon/portability.h"

#include <cstdio>
#include <cstring>

namespace zqportability {

int opterr = 0;
int optopt = 0;
char* optarg = nullptr;
int optind = 0;

namespace {

// Position of the next option character inside argv[optind].
int wordPosition = 1;

int reportError(char* const argv[], const char* message, int ch)
{
    optopt = ch;
    if (opterr)
        std::fprintf(stderr, "%s: %s -- %c\n", argv[0] ? argv[0] : "", message, ch);
    return '?';
}

} // namespace

int getopt(int argc, char* const argv[], const char* optstring)
{
    optarg = nullptr;
    // An optind of 0 starts a new scan and also puts opterr back to 1.
    if (optind == 0) {
        optind = 1;
        opterr = 1;
        optopt = 1;
        wordPosition = 1;
    }
    // A caller that moved optind in the middle of a word starts a fresh word.
    if (wordPosition > 1 && (optind >= argc || !argv[optind]
                             || std::strlen(argv[optind]) <= static_cast<std::size_t>(wordPosition)))
        wordPosition = 1;
    if (wordPosition == 1) {
        if (optind >= argc || !argv[optind] || argv[optind][0] != '-' || argv[optind][1] == '\0')
            return -1;
        if (std::strcmp(argv[optind], "--") == 0) {
            ++optind;
            return -1;
        }
    }
    const char* word = argv[optind];
    const int ch = static_cast<unsigned char>(word[wordPosition]);
    ++wordPosition;
    const bool wordDone = word[wordPosition] == '\0';
    if (wordDone) {
        ++optind;
        wordPosition = 1;
    }
    // A ':' marks arguments in optstring, so it cannot be an option itself.
    const char* option = (ch == ':' || ch == '?' || !optstring) ? nullptr : std::strchr(optstring, ch);
    if (!option)
        return reportError(argv, "illegal option", ch);
    if (option[1] != ':')
        return ch;
    if (!wordDone) {
        // With optstring "ab:" the word "-abfoo" gives 'a', then 'b' with optarg pointing at "foo"
        // inside the word.
        optarg = const_cast<char*>(word + wordPosition);
        ++optind;
        wordPosition = 1;
        return ch;
    }
    if (optind < argc) {
        optarg = argv[optind];
        ++optind;
        return ch;
    }
    return reportError(argv, "option requires an argument", ch);
}

} // namespace zqportability
