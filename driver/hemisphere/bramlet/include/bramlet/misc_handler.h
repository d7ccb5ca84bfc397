#ifndef BRAMLET_MISC_HANDLER_H
#define BRAMLET_MISC_HANDLER_H

// Navigation output: course and speed smoothing, RAIM, three NMEA output
// settings, the navigation status (device alarm 0), and the position,
// leap-second and satellite blocks 1, 94 and 209.

#include "bramlet/msg_handler.h"

#include "hemisphere_uimsg/config_records.h"

namespace vorn::hemisphere::device {

// The stored course and speed smoothing intervals (the dynamic mode's
// presets set them too).
extern const std::string miscCourseKey;
extern const std::string miscSpeedKey;

class miscHandler_t : public msgHandler_t {
public:
    explicit miscHandler_t(bramlet_t* device);

    BRAMLET_HANDLER_OVERRIDES
    unsigned decodeBinary(const ::hemisphere::deviceBinaryMsg_t& msg, msg_list_t& out) override;

private:
    enum : unsigned {
        queryCourse = 19,
        querySpeed = 20,
        queryRaim = 52,
        queryBds = 71,
        queryGgaAll = 72,
        queryPrecision = 73,
        queryNavStatus = 78,
    };
    enum : unsigned { validCourse = 1, validSpeed = 2, validBds = 4, validGgaAll = 8, validPrecision = 16 };

    void sendQuery(queryType_t type, msg_list_t& out);
    void handleSmoothing(bool course, double interval, msg_list_t& out);
    void handleRaimSettings(const raimSettings_t& raim, msg_list_t& out);
    void handleBdsOffset(unsigned offset, msg_list_t& out);
    void handleGgaAllGnss(bool all, msg_list_t& out);
    void handlePositionPrecision(unsigned precision, msg_list_t& out);
    void decodeTau(const ::hemisphere::commandMsg_t& msg, msg_list_t& out);
    void decodeRaim(const ::hemisphere::commandMsg_t& msg, msg_list_t& out);
    void decodeNmea(const ::hemisphere::commandMsg_t& msg, msg_list_t& out);
    void decodeBin1(const ::hemisphere::deviceBinaryMsg_t& msg, msg_list_t& out);
    void decodeBin94(const ::hemisphere::deviceBinaryMsg_t& msg);
    void decodeBin209(const ::hemisphere::deviceBinaryMsg_t& msg, msg_list_t& out);

    unsigned valid = 0;
    double courseSmoothing = 0.0;
    double speedSmoothing = 0.0;
    raimSettings_t raim;
    unsigned bdsOffset = 0;
    bool ggaAllGnss = false;
    unsigned positionPrecision = 0;
};

} // namespace vorn::hemisphere::device

#endif
