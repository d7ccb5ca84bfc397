// The receiver flash drive handler.

#include "bramlet/flash_drive_handler.h"
#include "bramlet/bramlet.h"

#include "devengine/snapshot.h"

#include "hemisphere/jflash_msgs.h"
#include "hemisphere/list_writers.h"

#include "hemisphere_uimsg/messages.h"

#include "vorn/str_consts.h"

namespace vorn::hemisphere::device {

// Ties the drive's UI messages, queries and receiver replies to this one object, so that the
// device can route them here. Requests to open or close a file leave through pushCommand and store
// nothing; the stored state follows when the matching reply reaches decodeCommand.
flashDriveHandler_t::flashDriveHandler_t(bramlet_t* d) : msgHandler_t(d)
{
    using namespace ::hemisphere;
    d->setUiMsgHandler(MSG_FLASH_DRIVE_CONNECTED, this);
    d->setQueryHandler(queryConnected, this);
    d->setCommandHandler(typeJflashConnected, this);
    d->setCommandHandler(typeJflashDisconnected, this);
    d->setUiMsgHandler(MSG_FLASH_DRIVE_OPEN_FILE, this);
    d->setUiMsgHandler(MSG_FLASH_DRIVE_CLOSE_FILE, this);
    d->setQueryHandler(queryOpenFileName, this);
    d->setCommandHandler(typeJflashFileClosed, this);
    d->setCommandHandler(typeJflashFileOpened, this);
    d->setCommandHandler(typeJflashOpenFilename, this);
    d->setCommandHandler(typeJflashNoFileOpen, this);
    d->setUiMsgHandler(MSG_FLASH_DRIVE_FREE_SPACE, this);
    d->setQueryHandler(queryFree, this);
    d->setCommandHandler(typeJflashFreeSpace, this);
    d->setUiMsgHandler(MSG_FLASH_DRIVE_DIR_START, this);
    d->setUiMsgHandler(MSG_FLASH_DRIVE_DIR_ENTRY, this);
    d->setQueryHandler(queryDirectory, this);
    d->setCommandHandler(typeJflashDirFilename, this);
}

void flashDriveHandler_t::init(msg_list_t&)
{
    // Clearing the bits is enough to forget the connection, open file and free space: their old
    // values remain, but takeSnapshot goes by the bits. fileNames has no bit of its own, so it is
    // emptied instead.
    known = 0;
    fileNames.clear();
}

void flashDriveHandler_t::queryDriveConnected(msg_list_t& out)
{
    ::hemisphere::jflashWriter_t w;
    w.queryConnected();
    device()->pushCommand(w, out);
}

void flashDriveHandler_t::queryOpenFile(msg_list_t& out)
{
    ::hemisphere::jflashWriter_t w;
    w.queryOpenFile();
    device()->pushCommand(w, out);
}

void flashDriveHandler_t::queryFreeSpace(msg_list_t& out)
{
    ::hemisphere::jflashWriter_t w;
    w.queryFreeSpace();
    device()->pushCommand(w, out);
}

void flashDriveHandler_t::listDirectory(msg_list_t& out)
{
    // Replies bring one name at a time and decodeCommand appends it, so the old list must go
    // before the request; otherwise a second listing would show the same files twice. The start
    // message is queued here too, ahead of the entry messages of the new listing.
    fileNames.clear();
    out.push_back(new flashDriveDirStartMsg_t);
    ::hemisphere::jflashWriter_t w;
    w.listDirectory();
    device()->pushCommand(w, out);
}

void flashDriveHandler_t::query(queryType_t type, msg_list_t& out)
{
    switch (type) {
    case queryConnected:
        queryDriveConnected(out);
        break;
    case queryOpenFileName:
        queryOpenFile(out);
        break;
    case queryFree:
        queryFreeSpace(out);
        break;
    case queryDirectory:
        listDirectory(out);
        break;
    default:
        break;
    }
}

void flashDriveHandler_t::queryUiMsg(msgType_t type, msg_list_t& out)
{
    switch (type) {
    case MSG_FLASH_DRIVE_CONNECTED:
        queryDriveConnected(out);
        break;
    case MSG_FLASH_DRIVE_OPEN_FILE:
        queryOpenFile(out);
        break;
    case MSG_FLASH_DRIVE_FREE_SPACE:
        queryFreeSpace(out);
        break;
    // A single entry cannot be asked for, so either message type leads to a listing of the whole
    // directory.
    case MSG_FLASH_DRIVE_DIR_START:
    case MSG_FLASH_DRIVE_DIR_ENTRY:
        listDirectory(out);
        break;
    default:
        break;
    }
}

// Switches on the connection notice, then asks for the present state. The open file, free space
// and directory are not asked for here: handleDriveConnected does that once the receiver reports a
// drive.
void flashDriveHandler_t::queryAll(msg_list_t& out)
{
    ::hemisphere::jflashWriter_t w;
    w.setNotifyConnected(true);
    device()->pushCommand(w, out);
    queryDriveConnected(out);
    device()->enableQuery(queryConnected);
}

void flashDriveHandler_t::handleUiMsg(msg_decoder_t& dec, msg_list_t& out)
{
    if (dec.type() == MSG_FLASH_DRIVE_OPEN_FILE) {
        const flashDriveOpenFileMsg_t m(dec);
        openFile(m.fileName, m.append, out);
    } else if (dec.type() == MSG_FLASH_DRIVE_CLOSE_FILE) {
        closeFile(out);
    }
}

void flashDriveHandler_t::openFile(const std::string& name, bool append, msg_list_t& out)
{
    ::hemisphere::jflashWriter_t w;
    // An empty name selects the automatic file, and the append flag then has no effect.
    if (name.empty())
        w.openAutoFile();
    else
        w.openNamedFile(name, append);  // a name that is no short file name refuses the command
    device()->pushCommand(w, out);
}

void flashDriveHandler_t::closeFile(msg_list_t& out)
{
    ::hemisphere::jflashWriter_t w;
    w.closeFile();
    device()->pushCommand(w, out);
}

// The command type decides which class the message is cast to, so a type must stay in the case
// with its own cast. A reply that fails to decode changes no state and leaves its query enabled;
// inputOther is returned either way.
unsigned flashDriveHandler_t::decodeCommand(const ::hemisphere::commandMsg_t& msg, msg_list_t& out)
{
    using namespace ::hemisphere;
    switch (msg.commandMsgType()) {
    case typeJflashConnected:
    case typeJflashDisconnected:
        handleDriveConnected(msg.commandMsgType() == typeJflashConnected, out);
        break;
    case typeJflashFileClosed:
    case typeJflashNoFileOpen:
        setOpenFile(std::string(), out);
        break;
    case typeJflashFileOpened:
    case typeJflashOpenFilename: {
        std::string name;
        if (!static_cast<const jflashFilenameMsg_t&>(msg).decodeOpenFilename(name))
            break;
        setOpenFile(name, out);
        // Listing again clears fileNames, so a snapshot taken before the names arrive shows no
        // files.
        listDirectory(out);
        break;
    }
    case typeJflashFreeSpace: {
        unsigned long long v = 0;
        if (!static_cast<const jflashFreeSpaceMsg_t&>(msg).decodeFreeSpace(v))
            break;
        freeSpace = v;
        known |= knownFreeSpace;
        auto* m = new flashDriveFreeSpaceMsg_t;
        m->value = v;
        out.push_back(m);
        device()->disableQuery(queryFree);
        break;
    }
    case typeJflashDirFilename: {
        std::string name;
        if (!static_cast<const jflashDirFilenameMsg_t&>(msg).decodeDirFilename(name))
            break;
        auto* m = new flashDriveDirEntryMsg_t;
        m->value = name;
        out.push_back(m);
        fileNames.push_back(name);
        // The first name ends the query. If it stayed enabled, a repeat would run listDirectory
        // and wipe the names gathered so far; later names of the same listing are still appended.
        device()->disableQuery(queryDirectory);
        break;
    }
    default:
        break;
    }
    return inputOther;
}

void flashDriveHandler_t::handleDriveConnected(bool on, msg_list_t& out)
{
    connected = on;
    // This is an assignment and not an |=, so the open file and free space known from an earlier
    // drive count as unknown again.
    known = knownConnected;
    fileNames.clear();
    auto* m = new flashDriveConnectedMsg_t;
    m->value = on;
    out.push_back(m);
    device()->disableQuery(queryConnected);
    if (on) {
        // The three questions go out at once and are then enabled, which keeps them pending until
        // their replies disable them in decodeCommand or setOpenFile.
        queryOpenFile(out);
        device()->enableQuery(queryOpenFileName);
        queryFreeSpace(out);
        device()->enableQuery(queryFree);
        listDirectory(out);
        device()->enableQuery(queryDirectory);
    } else {
        // The empty name also queues a close message and disables queryOpenFileName, which is why
        // just the other two queries are disabled below.
        setOpenFile(std::string(), out);
        device()->disableQuery(queryFree);
        device()->disableQuery(queryDirectory);
    }
}

void flashDriveHandler_t::setOpenFile(const std::string& name, msg_list_t& out)
{
    openFileName = name;
    // The bit is set for an empty name too: "no file open" is a known state, and the snapshot
    // shows it as None rather than as unknown.
    known |= knownOpenFile;
    if (name.empty()) {
        out.push_back(new flashDriveCloseFileMsg_t);
    } else {
        auto* m = new flashDriveOpenFileMsg_t;
        m->fileName = name;
        out.push_back(m);
    }
    device()->disableQuery(queryOpenFileName);
}

void flashDriveHandler_t::takeSnapshot(std::ostream& os, bool html)
{
    namespace snap = devengine::snapshot;
    snap::table_t t(os, html, "External Flash Drive Information");
    t << snap::row("Drive Status", known & knownConnected, connected ? "Connected" : "Disconnected");
    // Until the connection state is known the table ends after its first row.
    if (!(known & knownConnected))
        return;
    t << snap::row("Open Filename", known & knownOpenFile, openFileName.empty() ? std::string(vorn::None_str) : openFileName)
      << snap::row("Free Space (bytes)", known & knownFreeSpace, static_cast<unsigned long long>(freeSpace))
      << snap::subheader("Files");
    if (fileNames.empty()) {
        t << vorn::snapshot_none_row_t(vorn::None_str, 2);
        return;
    }
    // Names go two to a row, the first in the label column. With three names, i = 0 gives names 0
    // and 1, and i = 2 gives name 2 with a false flag and an empty string, so that fileNames[3] is
    // not read.
    for (std::size_t i = 0; i < fileNames.size(); i += 2)
        t << snap::row(fileNames[i], i + 1 < fileNames.size(), i + 1 < fileNames.size() ? fileNames[i + 1] : std::string());
}

} // namespace vorn::hemisphere::device
