/*
 * Declares a message handler that keeps the drive's last known state and takes both receiver
 * replies and application requests. Four query types refresh that state. Private methods pass on
 * the caller's message list.
 */
#ifndef BRAMLET_FLASH_DRIVE_HANDLER_H
#define BRAMLET_FLASH_DRIVE_HANDLER_H

// The USB flash drive plugged into the receiver: connection, open log
// file, free space, directory; opening and closing log files.

#include "bramlet/msg_handler.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vorn::hemisphere::device {

class flashDriveHandler_t : public msgHandler_t {
public:
    explicit flashDriveHandler_t(bramlet_t* device);

    // The settings overrides are left out, so saveSettings and loadSettings stay the base class's.
    BRAMLET_HANDLER_RECEIVER_OVERRIDES
    BRAMLET_HANDLER_REQUEST_OVERRIDES

private:
    enum : unsigned { queryConnected = 10, queryOpenFileName = 11, queryFree = 12, queryDirectory = 13 };
    // Bits combined in known: 5 means connection and free space are known but the open file is
    // not. The directory has no bit.
    enum : unsigned { knownConnected = 1, knownOpenFile = 2, knownFreeSpace = 4 };

    void queryDriveConnected(msg_list_t& out);
    void queryOpenFile(msg_list_t& out);
    void queryFreeSpace(msg_list_t& out);
    void listDirectory(msg_list_t& out);
    void handleDriveConnected(bool connected, msg_list_t& out);
    void setOpenFile(const std::string& name, msg_list_t& out);
    void openFile(const std::string& name, bool append, msg_list_t& out);
    void closeFile(msg_list_t& out);

    unsigned known = 0;
    bool connected = false;
    std::string openFileName;
    std::uint64_t freeSpace = 0;
    std::vector<std::string> fileNames;
};

} // namespace vorn::hemisphere::device

#endif
