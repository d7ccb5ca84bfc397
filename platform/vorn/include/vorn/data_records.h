#ifndef VORN_DATA_RECORDS_H
#define VORN_DATA_RECORDS_H

// All data records, and the factory that makes one from its type.

#include "vorn/data_marine.h"
#include "vorn/data_misc.h"
#include "vorn/data_nav.h"
#include "vorn/data_qc.h"
#include "vorn/data_sat.h"

#include <memory>

namespace vorn {

// A default-constructed record of the given type; null for a type that has
// no record.
std::unique_ptr<data_msg_t> create_data_msg(std::uint32_t type);

// Reads a whole record from a decoder whose key is category 3. Throws
// decode_error for another category, an unknown type, short or malformed
// contents, or bytes left over.
std::unique_ptr<data_msg_t> decode_data_msg(msg_decoder_t& dec);

} // namespace vorn

#endif
