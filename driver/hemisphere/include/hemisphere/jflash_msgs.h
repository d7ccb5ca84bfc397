#ifndef HEMISPHERE_JFLASH_MSGS_H
#define HEMISPHERE_JFLASH_MSGS_H

// "$>JFLASH" replies of the USB flash drive. Field 1 carries the news itself
// (a state word, a text naming a file on "mass_storage:", or a directory
// entry), so the class is chosen by classifying it.

#include "hemisphere/command_msg.h"

#include <string>

namespace hemisphere {

class jflashMsg_t : public commandMsg_t {
public:
    enum subtype_t {
        subtypeUnknown = 0,
        subtypeDirFilename = 1,
        subtypeFileClosed = 2,
        subtypeFileOpened = 3,
        subtypeOpenFilename = 4,
        subtypeNoFileOpen = 5,
        subtypeFreeSpace = 6,
        subtypeConnected = 7,
        subtypeDisconnected = 8,
    };

    HEMISPHERE_FAMILY_BASE(jflashMsg_t, typeJflash)
    subtype_t subtype() const;

    // A short file name: one to eight characters, an extension of at most
    // three after the last full stop, printable ASCII only and none of the
    // characters the drive refuses.
    static bool isValidFilename(const std::string& name);

    static const std::string cmdDIR, cmdFILE, subcmdCLOSE, subcmdNAME, subcmdOPEN, cmdFREESPACE,
        cmdNOTIFY, subcmdCONNECT, cmdQUERYCONNECT;
};

class jflashDirFilenameMsg_t : public jflashMsg_t {
public:
    HEMISPHERE_FAMILY_REPLY(jflashDirFilenameMsg_t, jflashMsg_t, typeJflashDirFilename)
    HEMISPHERE_TEXT(decodeDirFilename, 1)
};

class jflashFileClosedMsg_t : public jflashMsg_t {
public:
    HEMISPHERE_FAMILY_REPLY(jflashFileClosedMsg_t, jflashMsg_t, typeJflashFileClosed)
};

class jflashFilenameMsg_t : public jflashMsg_t {
public:
    jflashFilenameMsg_t(commandMsgType_t type, const vorn::nmeaFormat_t& format) : jflashMsg_t(type, format) {}
    // The part of field 1 after its last backslash.
    bool decodeOpenFilename(std::string& out) const;
};

class jflashFileOpenedMsg_t : public jflashFilenameMsg_t {
public:
    HEMISPHERE_FAMILY_REPLY(jflashFileOpenedMsg_t, jflashFilenameMsg_t, typeJflashFileOpened)
};

class jflashOpenFilenameMsg_t : public jflashFilenameMsg_t {
public:
    HEMISPHERE_FAMILY_REPLY(jflashOpenFilenameMsg_t, jflashFilenameMsg_t, typeJflashOpenFilename)
};

class jflashNoFileOpenMsg_t : public jflashMsg_t {
public:
    HEMISPHERE_FAMILY_REPLY(jflashNoFileOpenMsg_t, jflashMsg_t, typeJflashNoFileOpen)
};

class jflashFreeSpaceMsg_t : public jflashMsg_t {
public:
    HEMISPHERE_FAMILY_REPLY(jflashFreeSpaceMsg_t, jflashMsg_t, typeJflashFreeSpace)
    // Field 2: an unsigned number and the word "bytes".
    bool decodeFreeSpace(unsigned long long& out) const;
};

class jflashConnectedMsg_t : public jflashMsg_t {
public:
    HEMISPHERE_FAMILY_REPLY(jflashConnectedMsg_t, jflashMsg_t, typeJflashConnected)
};

class jflashDisconnectedMsg_t : public jflashMsg_t {
public:
    HEMISPHERE_FAMILY_REPLY(jflashDisconnectedMsg_t, jflashMsg_t, typeJflashDisconnected)
};

class jflashMsgFactory_t : public familyFactory_t<jflashMsgFactory_t, jflashMsg_t, int> {
public:
    commandMsg_t* createMsg(const jflashMsg_t& msg) const;

private:
    friend class familyFactory_t<jflashMsgFactory_t, jflashMsg_t, int>;
    jflashMsgFactory_t();
};

} // namespace hemisphere

#endif
