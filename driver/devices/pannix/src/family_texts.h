#ifndef PANNIX_DRIVER_FAMILY_TEXTS_H
#define PANNIX_DRIVER_FAMILY_TEXTS_H

// What a family of the pannix driver writes in its own words; each family
// gives its values in its own text header (pannix_texts.h, torvel_texts.h).

struct family_texts_t {
    const char* log_prefix;         // the diagnostics' prefix
    const char* raw_log_extension;  // of the raw receiver log
    const char* monitor_rate_key;   // the stored monitor rate (begins with a blank, as the stored files have it)
    unsigned raw_pvt1b;             // the raw record type of a PVT1B frame
    const char* report_title;       // after the server's title in the report's device table
    const char* diff_modes[3];      // the report's differential modes by value (null: unknown)
};

#endif
