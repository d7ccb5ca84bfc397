#ifndef HOBRAK_TEST_HEMISPHERE_FLASH_DRIVE_H
#define HOBRAK_TEST_HEMISPHERE_FLASH_DRIVE_H

// The USB flash drive of the Hemisphere emulator: plugged or not, its files
// (short names), the open log file and the free space, answering the
// "$JFLASH" commands with the receiver's "$>JFLASH" texts.

#include <string>
#include <vector>

namespace hobrak_test {

class hemisphere_flash_drive_t {
public:
    hemisphere_flash_drive_t() : files_{"LOG0001.BIN", "README.TXT"} {}

    bool plugged() const { return plugged_; }
    // Plugging or unplugging; the news the receiver sends when asked to
    // notify, else empty.
    std::string plug(bool on);
    const std::vector<std::string>& files() const { return files_; }
    void add_file(const std::string& name) { files_.push_back(name); }
    const std::string& open_file() const { return open_; }
    bool notifying() const { return notify_; }

    // The replies to "$JFLASH" with these fields (the word first is left
    // out: "FILE", "NAME", "LOG01.BIN").
    std::string answer(const std::vector<std::string>& fields);

private:
    std::string open(const std::string& name);
    std::string close();

    bool plugged_ = true;
    bool notify_ = false;
    std::vector<std::string> files_;
    std::string open_;
    unsigned long long free_ = 1024ULL * 1024 * 1024;
    unsigned next_log_ = 2;
};

} // namespace hobrak_test

#endif
