#ifndef BRAMLET_JSHOW_HANDLER_H
#define BRAMLET_JSHOW_HANDLER_H

// The receiver's "$JSHOW" report: the port the device talks through, the
// elevation mask, the maximum differential age, altitude aiding, the baud
// rates of the ports and the output of each port. It never changes the
// output or baud rate of the device's own port, and no port at all while
// that port is unknown.

#include "bramlet/msg_handler.h"

#include "hemisphere_uimsg/config_records.h"
#include "hemisphere_uimsg/output_config.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vorn::hemisphere::device {

class jshowHandler_t : public msgHandler_t {
public:
    explicit jshowHandler_t(bramlet_t* device);

    BRAMLET_HANDLER_OVERRIDES

    struct asciiBlock_t {
        std::string name;
        double rate;
    };
    struct binaryBlock_t {
        unsigned id;
        double rate;
    };

private:
    // queryOwnOutputs: the output the driver asked of its own port, held
    // against the listing once one came (a type of its own, kept pending
    // while outputs are missing)
    enum : unsigned { queryActive = 1, queryConf = 2, queryGeneral = 3, queryAltitude = 80, queryOwnOutputs = 99 };
    enum : unsigned { knownMask = 1, knownAge = 2, knownAltitude = 4 };

    void queryGeneralReport(msg_list_t& out);
    // After a whole listing: the outputs asked of the own port that it
    // lacks are asked again, and the listing with them.
    void checkOwnOutputs(msg_list_t& out);
    void decodeReport(const ::hemisphere::commandMsg_t& msg, msg_list_t& out);
    void decodeOutputLine(const ::hemisphere::commandMsg_t& msg, msg_list_t& out);
    void decodeBaud(const ::hemisphere::commandMsg_t& msg, msg_list_t& out);
    void decodeAltitude(const ::hemisphere::commandMsg_t& msg, msg_list_t& out);
    void reportMask(unsigned mask, msg_list_t& out);
    void reportAge(unsigned age, msg_list_t& out);
    // The port of a reply line: its port field, else the active port.
    port_t replyPort(bool decoded, const std::string& field) const;
    // The port's token when commands may change it.
    const std::string* checkOutputPort(port_t port) const;

    void handleElevationMask(unsigned mask, msg_list_t& out);
    void handleMaxDiffAge(unsigned age, msg_list_t& out);
    void handleSerialPortConfig(port_t port, unsigned baud, msg_list_t& out);
    template <class Writer, class Blocks, class Accept, class Fill>
    bool pushOutputBlocks(const std::string& token, const Blocks& blocks, Accept accept, Fill fill,
                          const char* rejected, msg_list_t& out);
    // After an output command: asks for the report again and saves.
    void outputChanged(msg_list_t& out);
    void handleAsciiOutput(port_t port, const std::vector<asciiBlock_t>& blocks, msg_list_t& out);
    void handleBinaryOutput(port_t port, const std::vector<binaryBlock_t>& blocks, msg_list_t& out);
    void handleOutputOff(port_t port, msg_list_t& out);
    void handleAltitudeAidingConfig(const altitudeAidingConfig_t& config, msg_list_t& out);

    unsigned known = 0;
    unsigned elevationMask = 0;
    unsigned maxDiffAge = 0;
    // the lists of the last whole report, and those of the report being
    // read
    outputConfig_t outputs, comingOutputs;
    // a whole report with output lines came since init: the stored lists
    // are replaced on save
    bool outputsReported = false;
    bool outputsSeen = false;  // output lines in the report being read
    // when the question the report being read answers went out (its lines
    // are replies of it): a request sent after that is not read back by it
    std::optional<double> reportAsked;
    // The report's lines come as a burst with no end marker: they close
    // at the first input after them that is no line of them (the rule of
    // the driver's own listing, asked_outputs.h, whose close calls this),
    // the report whole unless it was asked again while they came. Only a
    // whole report is answered and are its lists the store's: a report
    // read halfway (a save between its reads) keeps the stored lists of
    // the ports still to come. It answers as of its question, not of the
    // input that closed it.
    void reportLine();
    void reportClosed(bool whole);
    std::map<port_t, unsigned> bauds;
    altitudeAidingConfig_t altitude;
};

} // namespace vorn::hemisphere::device

#endif
