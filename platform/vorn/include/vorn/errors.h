#ifndef VORN_ERRORS_H
#define VORN_ERRORS_H

// Exceptions of the core. They live in the shared library (out-of-line
// destructors) so a driver plug-in and the server see one type.

#include "vorn-wire/codec.h"

#include <stdexcept>
#include <string>

namespace vorn {

// A message that is short or malformed. Thrown by msg_decoder_t before any
// byte past the received data is read.
class decode_error : public vorn_wire::wire_error {
public:
    explicit decode_error(const std::string& what);
    ~decode_error() override;
};

// A message that cannot be written (string over its limit, oversized list).
class encode_error : public vorn_wire::wire_error {
public:
    explicit encode_error(const std::string& what);
    ~encode_error() override;
};

} // namespace vorn

#endif
