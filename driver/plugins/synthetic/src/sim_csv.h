#ifndef SYNTHETIC_SIM_CSV_H
#define SYNTHETIC_SIM_CSV_H

// The simulator's CSV row: the columns its records carry.

#include "vorn/csv_builder.h"
#include "vorn/msg.h"

// Opens the row of epoch t and fills it from the records of one data set.
void simFillCsvRow(vorn::csv_builder_t& csv, const vorn::msg_list_t& list, double t);

#endif
