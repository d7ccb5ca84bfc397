// The credential mask over a stream in pieces: every form a receiver takes
// (any case, blanks around the name and the fields), a frame cut across
// pieces, a frame another frame cuts into, and the bound of what it masks.

#include "rxp/secrets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The stream through one mask, piece by piece.
std::string masked(const std::vector<std::string>& pieces)
{
    rxp::secret_mask_t mask(rxp::secret_fields);
    std::string log;
    for (std::string piece : pieces) {
        mask.mask(piece);
        log += piece;
    }
    return log;
}

// Every form of a credential frame a receiver takes: the name in any case
// and with blanks inside its brackets, blanks before and after each field,
// the words that select the credential in any case.
TEST(SecretMask, EveryFormTheReceiverTakesIsMasked)
{
    struct form_t {
        const char* frame;
        const char* secret;
    };
    const form_t forms[] = {
        {"[BTSET]SETPIN,\"864257\"\r\n", "864257"},
        {"[BTSET] SETPIN,\"864257\"\r\n", "864257"},
        {"[BTSET]setpin,\"864257\"\r\n", "864257"},
        {"[btset]SetPin,\"864257\"\r\n", "864257"},
        {"[ BTSET ]\tSETPIN ,  \"864257\"\r\n", "864257"},
        {"[BTSET]SETPIN, 864257\r\n", "864257"},
        {"[BTSET]bt auth # 864257\r\n", "864257"},
        {"[BTSET] BT  AUTH #864257\r\n", "864257"},
        {"[WEBUSERS] admin , webSecret42 , ADMIN\r\n", "webSecret42"},
        {"[webusers]update,\"\",\"webCmd3\",TECH\r\n", "webCmd3"},
        {"[WEBUSERS] Add , \"u\" , \"webAdd4\" , USER\r\n", "webAdd4"},
        {"[WifiPasskey] WPA2 , wifiKey99\r\n", "wifiKey99"},
        {"[ntripconfig]h,2101,m,u, ntripPw7 ,ON\r\n", "ntripPw7"},
        {"[NTRIPCONFIG]h,2101,m,u,ntripPw7*1A2B\r\n", "ntripPw7"},
        {"[wificlient] connect ,\"home\", \"clientKey5\"\r\n", "clientKey5"},
    };
    for (const auto& f : forms) {
        const std::string log = masked({f.frame});
        EXPECT_EQ(log.find(f.secret), std::string::npos) << f.frame << " -> " << log;
        EXPECT_NE(log.find(rxp::mask_text), std::string::npos) << f.frame;
        // the frame's line end stays: the next line is the next line
        EXPECT_EQ(log.substr(log.size() - 2), "\r\n") << f.frame;
    }
    // what carries nothing stays as it came
    for (const char* plain : {"[BTSET]ON\r\n", "[btset] no pin\r\n", "[WIFICLIENT] connected ,a,b\r\n",
                              "[WEBUSERS]a, \"\" ,USER\r\n", "[VERSION]setpin,1\r\n", "$GPGGA,1,2*00\r\n"})
        EXPECT_EQ(masked({plain}), plain);
}

// A frame cut anywhere across pieces, and a frame another frame cuts into
// (an NMEA sentence, a bracketed reply, binary bytes) mid-secret, however
// the pieces fall: no piece of the secret is left, and what follows the
// frame's own line end is kept.
TEST(SecretMask, ACredentialFrameSplitOrCutIntoIsMaskedToItsEnd)
{
    const std::string secret = "Qx7pin93";
    struct case_t {
        const char* what;
        std::string stream;
    };
    const std::string after = "[VERSION]after\r\n";
    const std::vector<case_t> cases = {
        {"whole", "[BTSET]SETPIN,\"" + secret + "\"\r\n"},
        {"a sentence cuts in", "[BTSET]SETPIN,\"Qx7p$GPGGA,1,2*5C\r\nin93\"\r\n"},
        {"a reply cuts in", "[BTSET] setpin,\"Qx7p[VERSION]1.2\r\nin93\"\r\n"},
        {"a binary frame cuts in",
         "[WEBUSERS]admin,Qx7p[PVT1B]" + std::string("\x04\x00\x81\xff\x00\x02*1A2B\r\n", 13) + "in93,ADMIN\r\n"},
        {"two frames cut in", "[WIFIPASSKEY]WPA2,Qx7$GPZDA,1*00\r\n[OK]X\r\npin93\r\n"},
        {"cut in before the secret", "[NTRIPCONFIG]h,2101,$GPGGA,1*00\r\nm,u,Qx7pin93,ON\r\n"},
        {"unquoted, the line ends", "[WEBUSERS]admin,Qx7pin93\r\n"},
    };
    for (const auto& c : cases) {
        const std::string stream = c.stream + after;
        // in one piece, and cut in two at every byte
        for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
            const std::string log = masked({stream.substr(0, cut), stream.substr(cut)});
            for (const std::string piece : {"Qx7", "pin93", "in93", "93\"", "Qx7p"})
                EXPECT_EQ(log.find(piece), std::string::npos) << c.what << ", cut at " << cut << ": " << log;
            EXPECT_NE(log.find(rxp::mask_text), std::string::npos) << c.what << ", cut at " << cut;
            EXPECT_EQ(log.substr(log.size() - after.size()), after) << c.what << ", cut at " << cut << ": " << log;
        }
    }
    // byte by byte
    for (const auto& c : cases) {
        std::vector<std::string> bytes;
        for (char ch : c.stream + after)
            bytes.emplace_back(1, ch);
        const std::string log = masked(bytes);
        EXPECT_EQ(log.find("pin93"), std::string::npos) << c.what << ": " << log;
        EXPECT_EQ(log.substr(log.size() - after.size()), after) << c.what << ": " << log;
    }
}

// A whole, clean line keeps every byte but the secret; the scan goes on
// after it.
TEST(SecretMask, AWholeLineKeepsAllButTheSecret)
{
    EXPECT_EQ(masked({"[WEBUSERS] admin , webSecret42 , ADMIN\r\n[WIFIPASSKEY]W,k\r\n"}),
              "[WEBUSERS] admin , ******** , ADMIN\r\n[WIFIPASSKEY]W,********\r\n");
    EXPECT_EQ(masked({"[btset] setpin , \"864257\"\r\n"}), "[btset] setpin , ********\r\n");
    // a line cut after its secret is held and masked whole
    EXPECT_EQ(masked({"[WEBUSERS]a,pw,AD", "MIN\r\n[VERSION]1\r\n"}), "[WEBUSERS]a,********,ADMIN\r\n[VERSION]1\r\n");
    // one too long to hold: its secret masked, and its rest in the next piece
    const std::string level(rxp::secret_mask_t::max_held, 'L');
    EXPECT_EQ(masked({"[WEBUSERS]a,pw," + level, "MORE\r\n[VERSION]1\r\n"}),
              "[WEBUSERS]a,********," + level + "\r\n[VERSION]1\r\n");
}

// A frame cut into whose end never comes is masked up to the bound, then to
// the next line end; the stream after that is its own again.
TEST(SecretMask, WhatAnUnendedFrameHidesIsBounded)
{
    std::string stream = "[BTSET]SETPIN,\"Qx7p$GPGGA\r\n";
    while (stream.size() < rxp::secret_mask_t::span_limit + 100)
        stream += "[VERSION]filler\r\n";
    stream += "[VERSION]tail\r\n";
    std::vector<std::string> pieces;
    for (std::size_t at = 0; at < stream.size(); at += 100)
        pieces.push_back(stream.substr(at, 100));
    const std::string log = masked(pieces);
    EXPECT_EQ(log.find("Qx7p"), std::string::npos);
    EXPECT_LT(log.size(), 200u + rxp::mask_text.size());
    EXPECT_EQ(log.substr(log.size() - 15), "[VERSION]tail\r\n") << log;
}

// Where a piece ends inside a frame that carries (or, its name cut, may
// carry) a credential: the first such frame's '[' in the piece's last line,
// whatever else holds a '[' (binary frames, other replies) before or after
// it; the piece's length when its last line holds none.
template <std::size_t N>
std::string raw(const char (&s)[N])
{
    return std::string(s, N - 1);
}

TEST(SecretMask, TheOpenFrameIsFoundInThePiecesLastLine)
{
    rxp::secret_mask_t mask(rxp::secret_fields);
    const std::string none = "none";
    struct case_t {
        std::string piece;
        std::string open;  // the piece from the open frame's '[' on, or none
    };
    const case_t cases[] = {
        {"", none},
        {"$GPGGA,1,2", none},
        {"[", "["},
        {"[ \t", "[ \t"},
        {"[W", "[W"},
        {"[ wifi", "[ wifi"},
        {"[BTSET]SETPIN,\"12", "[BTSET]SETPIN,\"12"},
        {"[BTSET]SETPIN,1\r\n", none},
        {"[BTSET]SETPIN,1\r\n$GP", none},
        {"[BTSET]a\n[VERSION]1", none},
        {"[BTSET]a\r[BUSY]1,[Z", none},
        {"x\r\n[btset] setpin", "[btset] setpin"},
        {"[VERSION]1\r[ NTRIPCONFIG ]h,2101", "[ NTRIPCONFIG ]h,2101"},
        // a credential frame before the line's last '['
        {"[WIFIPASSKEY]W,k[Z[VERSION]", "[WIFIPASSKEY]W,k[Z[VERSION]"},
        // binary bytes with '[' and the names' first letters before it
        {raw("\x01[\xff\r[\x00[B[Wx[N [ \x7f[webusers]a"), "[webusers]a"},
        {raw("[BTSET]\n\x02[\x00[b\x80[ \x80"), none},
        {raw("[BTSET]\n\x02[\x00[b\x80["), "["},
    };
    for (const auto& c : cases) {
        const std::size_t at = mask.open_frame_at(c.piece.data(), c.piece.size());
        const std::string open = at < c.piece.size() ? c.piece.substr(at) : none;
        EXPECT_EQ(open, c.open) << "piece: " << c.piece;
    }
}

} // namespace
