#ifndef DEVMSG_FIRMWARE_COMPONENT_H
#define DEVMSG_FIRMWARE_COMPONENT_H

// A firmware component of the receiver, as firmware messages carry it (one
// byte, the same numbering in the driver and in the application).

namespace vorn {

enum quintar_firmware_component_t : unsigned char {
    fw_boot1 = 0,
    fw_boot2 = 1,
    fw_nav = 2,
    fw_mtest = 3,
    fw_pioboot1 = 4,
    fw_pioboot2 = 5,
    fw_pioapp = 6,
    fw_bluetooth = 7,
    fw_stm8 = 8,
    fw_mfg_piob = 9,
    fw_mfg_gnss = 10,
    fw_ocean_tide = 11,
    fw_global_geoid_grid = 12,
    fw_gpb = 13,
    fw_geoid99 = 14,
    fw_ggm02 = 15,
    fw_all = 16,
};

} // namespace vorn

#endif
