#include "vorn/errors.h"

namespace vorn {

decode_error::decode_error(const std::string& what) : vorn_wire::wire_error(what) {}
decode_error::~decode_error() = default;

encode_error::encode_error(const std::string& what) : vorn_wire::wire_error(what) {}
encode_error::~encode_error() = default;

} // namespace vorn
