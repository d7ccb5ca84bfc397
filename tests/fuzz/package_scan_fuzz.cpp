// Fuzz target: the package checks that run before a firmware update or a
// web upload touches the receiver. The first byte chooses the package kind
// (bit 0 a web package, else bit 1 the dalrek receivers' firmware packages),
// the rest is the package file. A web package the check passes is read
// again the way the uploader sends it, and every block must fit one frame
// and stay inside its file; a firmware package the scan passes must give
// every component data that lies inside its file.

#include "fuzz_input.h"

#include "devengine/fw_scan.h"
#include "devengine/webui_scan.h"
#include "vorn/webui_pkg.h"

#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

struct temp_file_t {
    explicit temp_file_t(const std::string& bytes)
    {
        std::string tmpl = fuzz::temp_dir() + "/pkg_fuzz_XXXXXX";
        const int fd = mkstemp(tmpl.data());
        if (fd < 0)
            fuzz::fail("no temporary file");
        if (!bytes.empty() && write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
            fuzz::fail("temporary file not written");
        ::close(fd);
        path = tmpl;
    }
    ~temp_file_t() { std::remove(path.c_str()); }
    std::string path;
};

void web_package(const std::string& path)
{
    using R = vorn::webui_pkg_reader_t;
    std::uint32_t total = 0;
    std::string why;
    if (!devengine::webui::scan_thread_t<R>::check(path, total, why, [] { return false; }))
        return;
    R r;
    if (!r.open(path))
        fuzz::fail("a checked package does not open");
    std::uint64_t sent = 0, left = 0;
    for (;;) {
        const int item = r.get_item();
        if (item == R::ITEM_FILE) {
            if (left != 0 || !devengine::webui::valid_item_name(r.item_name()))
                fuzz::fail("a checked package holds a bad file start");
            left = r.item_file_size();
        } else if (item == R::ITEM_DATA) {
            if (r.item_data_size() == 0 || r.item_data_size() > R::max_block || r.item_data_size() > left)
                fuzz::fail("a block does not fit its frame or its file");
            left -= r.item_data_size();
            sent += r.item_data_size();
        } else if (item == R::ITEM_END) {
            if (left != 0 || sent != total)
                fuzz::fail("the checked total is not what is sent");
            return;
        } else {
            fuzz::fail("a checked package fails on the second read");
        }
    }
}

// Package: the package generation (the current or the older one).
template <class Package>
void firmware_package(const std::string& path, std::uint8_t type, std::uint8_t index)
{
    devengine::fwu::scan_item_t<Package> item;
    item.filename = path;
    item.base_name = "package";
    item.type = static_cast<typename Package::component_t>(type % (Package::last_type + 2));
    item.file_index = index % 4;
    devengine::fwu::scan_thread_t<Package> scan;
    if (!scan.run_here({&item}))
        return;
    if (!item.has_info || Package::weight(item.info) == 0)
        fuzz::fail("a scanned component has no data");
    typename Package::loader_t loader;
    if (!loader.open(path, static_cast<long>(item.info.offset), item.info.length))
        fuzz::fail("a scanned component does not open");
    unsigned char buf[1400];
    int last = 0;
    for (int r; (r = loader.load(buf, sizeof buf)) > 0; last = r)
        if (r <= last)
            fuzz::fail("the loaded count does not grow");
    if (last < 0 || static_cast<std::uint64_t>(last) > Package::weight(item.info))
        fuzz::fail("the loader loads more than the scan found");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::input_t in(data, size);
    const std::uint8_t kind = in.byte();
    const std::uint8_t type = in.byte();
    const std::uint8_t index = in.byte();
    const temp_file_t file(in.rest());
    if (kind & 1)
        web_package(file.path);
    else if (kind & 2)
        firmware_package<devengine::fwu::ombrel_package_t>(file.path, type, index);
    else
        firmware_package<devengine::fwu::quintar_package_t>(file.path, type, index);
    return 0;
}
