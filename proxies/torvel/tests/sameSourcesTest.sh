#!/bin/sh
# The pannix and torvel proxy libraries are one source tree built twice:
# the same list of sources, and the same exported names once the family
# words are written alike, but for the one overload torvel lacks.
# Usage: sameSourcesTest.sh <pannix sources> <torvel sources> <pannix library> <torvel library>
[ "$1" = "$2" ] || { echo "different sources:"; echo "$1"; echo "$2"; exit 1; }
[ -n "$1" ] || { echo "no sources"; exit 1; }
names() { nm -DC --defined-only "$1" | cut -c20- | grep vorn_common_qt | sed 's/torvel/pannix/g; s/Torvel/Pannix/g; s/TORVEL/PANNIX/g' | sort; }
names "$3" > pannix.names
names "$4" > torvel.names
diff pannix.names torvel.names > names.diff
expected='< vorn_common_qt::remotePannixDevice_t::setMeasUse(std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> > const&, bool)'
got=$(grep '^[<>]' names.diff)
if [ "$got" != "$expected" ]; then
    echo "the libraries differ in more than setMeasUse of one name:"
    cat names.diff
    exit 1
fi
echo "same sources, same names"
