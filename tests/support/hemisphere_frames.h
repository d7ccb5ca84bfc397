#ifndef HOBRAK_TEST_HEMISPHERE_FRAMES_H
#define HOBRAK_TEST_HEMISPHERE_FRAMES_H

// The frames a Hemisphere receiver sends, for its stateful emulator and the
// benchmarks: replies ("$>J...*hh"), the NMEA sentences it streams, "$RD1",
// the heading sentences, TSS1 records and "$BIN" blocks 1, 94 and 209. The
// checksums and the block framing are those of the formats' test builders.

#include <string>

namespace hobrak_test {
namespace hemisphere_frames {

// One epoch of the receiver: its GPS time and a position moving slowly
// north-east.
struct epoch_t {
    unsigned week = 2300;
    double tow = 345600.0;  // seconds of the GPS week
    double latitude = 51.5;   // degrees
    double longitude = -0.125;
    double height = 45.5;
    double heading = 274.5;  // degrees, for the heading receivers
    unsigned satellites = 9;
    // The one solution every stream reports: GGA's quality and age of the
    // corrections, the RTK status's mode and age, Bin1's age.
    unsigned quality = 4;        // GGA quality: 4 RTK fixed, 5 float, 2 differential
    double correction_age = 2.0; // seconds
};

// The RTK status's fix mode of a GGA quality: "FIX", "FLT", "DIF" or "NO".
const char* rtk_mode(unsigned quality);

// "$>" and body with its checksum and CR LF ("JSHOW,MASK,5").
std::string reply(const std::string& body);
// "$" and body with its checksum and CR LF ("GPGGA,...").
std::string sentence(const std::string& body);

// talker: "GP" or "GN", as the message id asked for names it.
std::string gga(const epoch_t& e, const std::string& talker = "GP");
std::string gsa(const epoch_t& e, const std::string& talker = "GN");
std::string gst(const epoch_t& e);
// The GSV sentences of one constellation's talker ("GP", "GL", "GA", "GB").
std::string gsv(const epoch_t& e, const std::string& talker);
std::string vtg(const epoch_t& e);
std::string zda(const epoch_t& e);
// The L-band demodulator's status sentence.
std::string rd1(const epoch_t& e);
std::string hehdt(const epoch_t& e);
std::string herot(const epoch_t& e);
// One TSS1 motion record (":" ... CR LF, 27 bytes).
std::string tss1();

// "$BIN" blocks; bad_checksum spoils the checksum of the block.
std::string bin1(const epoch_t& e, bool bad_checksum = false);
std::string bin94(bool bad_checksum = false);
std::string bin209(const epoch_t& e, bool bad_checksum = false);

// The sentences of a $JASC message id at one epoch ("GPGGA", "D1", ...);
// empty for an id the receiver does not stream.
std::string ascii_output(const std::string& msg_id, const epoch_t& e, bool heading);
// The block of a $JBIN id; empty for an id it does not stream.
std::string binary_output(unsigned id, const epoch_t& e, bool bad_checksum);

} // namespace hemisphere_frames
} // namespace hobrak_test

#endif
