#ifndef PANNIX_TESTS_VARIANT_DUMP_H
#define PANNIX_TESTS_VARIANT_DUMP_H

// What one build of the pannix sources shows of itself as text lines: its
// table, the frames of a set of builders, its words and the names that carry
// the family word. variant_dump.cpp is compiled once against each library.

#include <string>
#include <vector>

std::vector<std::string> pannix_protocol_dump();
std::vector<std::string> torvel_protocol_dump();

#endif
