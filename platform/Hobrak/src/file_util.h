#ifndef HOBRAK_FILE_UTIL_H
#define HOBRAK_FILE_UTIL_H

#include <cstddef>
#include <string>

namespace hobrak {

// Writes a whole file atomically (vorn_wire::replace_file: a file there
// keeps its mode and owner, a new one is 0600). Returns an empty string or
// the reason.
std::string write_file_atomic(const std::string& path, const std::string& contents);
// Reads a whole regular file of at most `limit` bytes; false when it is
// none or cannot be read.
bool read_file(const std::string& path, std::string& out, std::size_t limit = 4u << 20);
// Creates a folder and its parents (mode 0700 for new ones).
std::string make_dirs(const std::string& path);
// True for the name of a temporary file our atomic saves leave behind when
// killed in the middle: "<name>.tmpXXXXXX" (replace_file), and the forms
// earlier versions left, "<name>.tmp<pid>" and "<name>.secrets.tmp".
bool is_save_temp_name(const std::string& name);
// Removes the leftover temporary files (is_save_temp_name, regular files of
// ours) directly in `dir`; returns how many went.
unsigned remove_stale_temp_files(const std::string& dir);
// A file-name-safe form of a word (letters, digits, '-', '_' kept).
std::string safe_file_word(const std::string& word);

} // namespace hobrak

#endif
