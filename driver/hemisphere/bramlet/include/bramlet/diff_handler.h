/*
 * Declares the handler that asks five questions about the corrections and holds the state they
 * concern. The query methods and the decoders of parsed replies share one `out` list, handed on by
 * reference, and the members at the end keep state between calls.
 */
#ifndef BRAMLET_DIFF_HANDLER_H
#define BRAMLET_DIFF_HANDLER_H

// The differential corrections: where they come from and of which type
// ("$JDIFF"), the types the receiver supports, accepts and refuses, and the
// constellations whose corrections it puts out ("$JDIFFX").

#include "bramlet/msg_handler.h"

#include "hemisphere_uimsg/messages.h"
#include "hemisphere_uimsg/status_records.h"

#include <cstdint>
#include <vector>

namespace hemisphere {
// Declared only, as references suffice here; code that reads their fields needs the full
// definitions.
class jdiffMsg_t;
class jdiffxAvailableMsg_t;
class jdiffxTypesMsg_t;
class jdiffxGnssOutMsg_t;
} // namespace hemisphere

namespace vorn::hemisphere::device {

class diffHandler_t : public msgHandler_t {
public:
    explicit diffHandler_t(bramlet_t* device);
    ~diffHandler_t() override;

    BRAMLET_HANDLER_OVERRIDES

private:
    enum : unsigned { querySourceTypeId = 5, queryAvailableId = 6, queryIncludedId = 7, queryExcludedId = 8,
                      queryConstellationsId = 9 };
    // Separate bits, so that one word holds any combination: source and type give 1 | 2 = 3,
    // constellations as well give 7.
    enum : std::uint32_t { validSource = 1, validType = 2, validConstellations = 4 };

    void setupDiff(msg_list_t& out);
    void querySourceType(msg_list_t& out);
    void queryTypesAvailable(msg_list_t& out);
    void queryTypesIncluded(msg_list_t& out);
    void queryTypesExcluded(msg_list_t& out);
    void queryConstellations(msg_list_t& out);
    void decode(const ::hemisphere::jdiffMsg_t& msg, msg_list_t& out);
    void decode(const ::hemisphere::jdiffxAvailableMsg_t& msg, msg_list_t& out);
    // One message class serves both type lists, so the caller must tell them apart through
    // `enabled`.
    void decodeEnabled(const ::hemisphere::jdiffxTypesMsg_t& msg, bool enabled, msg_list_t& out);
    void decode(const ::hemisphere::jdiffxGnssOutMsg_t& msg, msg_list_t& out);
    void handleDiffSourceType(diffSource_t source, diffType_t type, unsigned char mask, msg_list_t& out);
    void handleDiffTypesEnabled(const std::vector<diffTypesEnabledMsg_t::entry_t>& entries, msg_list_t& out);
    void handleDiffConstellations(const std::vector<diffConstellationsMsg_t::entry_t>& entries, msg_list_t& out);

    // No bit is set at first: the NONE values below are then starting values, not a receiver's
    // answer.
    std::uint32_t valid = 0;
    diffSource_t source = DIFF_SRC_NONE;
    diffType_t type = DIFF_TYPE_NONE;
    diffTypeCache_t typeCache;
    std::vector<diffConstellation_t> constellations;
};

} // namespace vorn::hemisphere::device

#endif
