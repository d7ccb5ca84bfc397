// Fuzz target: the raw log's credential mask over a stream in pieces of
// any length. Whatever came before, a credential frame that follows a line
// end is never shown; what a piece holds back stays within the bound.

#include "fuzz_input.h"

#include "rxp/secrets.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::input_t in(data, size);
    rxp::secret_mask_t mask(rxp::secret_fields);
    std::string log, stream;
    while (!in.empty()) {
        std::string piece = in.chunk(600);
        stream += piece;
        mask.mask(piece);
        log += piece;
    }
    // the masked text grows by no more than one mask per byte that may
    // start a frame
    if (log.size() > stream.size() * (1 + rxp::mask_text.size()) + rxp::mask_text.size())
        fuzz::fail("secret mask: the text grew without bound");
    const std::string secret = "Zq8secretPin";
    if (stream.find(secret) != std::string::npos)
        return 0;  // the stream shows it itself, outside any credential frame
    for (const std::string& tail : {std::string("\r\n[BTSET]SETPIN,\"") + secret + "\"\r\n",
                                    std::string("[btset] setpin ,") + secret + "\r\n"}) {
        std::string piece = tail;
        mask.mask(piece);
        log += piece;
        if (log.find(secret) != std::string::npos)
            fuzz::fail("secret mask: a credential frame after a line end was shown");
    }
    return 0;
}
