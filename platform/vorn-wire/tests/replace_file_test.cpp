// The one way a file is replaced: the new file's owner and mode, a symbolic
// link in the target's place, failures, and what a save killed in the middle
// leaves in the folder; each both ways a save can go (an unnamed file, or a
// named temporary where the file system has no unnamed files).

#include "vorn-wire/replace_file.h"

#include "kill_during_save.h"

#include <gtest/gtest.h>

#include <sys/file.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>

using namespace vorn_wire;
using hobrak_test::folder_names;

namespace {

struct temp_folder_t {
    std::string path;
    temp_folder_t()
    {
        char tmpl[] = "/tmp/replace_file_test.XXXXXX";
        path = ::mkdtemp(tmpl) ? tmpl : "";
    }
    ~temp_folder_t() { std::system(("rm -rf '" + path + "'").c_str()); }
};

std::string read_text(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void write_text(const std::string& path, const std::string& text, mode_t mode)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
}

struct stat lstat_of(const std::string& path)
{
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st;
}

// A temporary of the form a save of `name` makes: "<name>.tmp" and six more.
bool is_temporary_of(const std::string& entry, const std::string& name)
{
    return entry.size() == name.size() + 10 && entry.compare(0, name.size() + 4, name + ".tmp") == 0;
}

// The two ways a save goes, chosen for the scope of one case.
struct way_t {
    const char* name;
    bool without_unnamed;
};
const way_t ways[] = {{"unnamed file", false}, {"named temporary", true}};

struct way_scope_t {
    explicit way_scope_t(const way_t& w) { replace_file_detail::test_hooks.without_unnamed = w.without_unnamed; }
    ~way_scope_t() { replace_file_detail::test_hooks.without_unnamed = false; }
};

// Another user and group, for the owner an existing file keeps (only a
// process that may give files away can set them up).
constexpr uid_t other_uid = 4321;
constexpr gid_t other_gid = 8765;

} // namespace

TEST(ReplaceFile, TheNewFileGetsItsModeAndOwnerByTheRule)
{
    const mode_t old_umask = ::umask(077);   // the modes asked for are exact, whatever the umask
    const bool may_give_away = ::geteuid() == 0;
    const struct {
        const char* what;
        bool exists;
        mode_t old_mode;
        bool old_owner_other;
        mode_t new_mode;
        replace_mode_t rule;
        mode_t mode;          // of the new file
        bool owner_is_old;    // the old file's owner and group, else ours
    } cases[] = {
        {"a new file gets the mode asked for", false, 0, false, 0640, replace_mode_t::keep, 0640, false},
        {"an existing file keeps its mode", true, 0604, false, 0600, replace_mode_t::keep, 0604, false},
        {"an existing file keeps its owner and group", true, 0640, true, 0600, replace_mode_t::keep, 0640, true},
        {"a new secret is owner only", false, 0, false, 0600, replace_mode_t::exactly, 0600, false},
        {"a secret is owner only and ours, whatever the old file was", true, 0644, true, 0600,
         replace_mode_t::exactly, 0600, false},
    };
    for (const auto& way : ways) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(way.name) + ": " + c.what);
            if (c.old_owner_other && !may_give_away)
                continue;   // an old file of another owner cannot be made here
            temp_folder_t dir;
            const std::string file = dir.path + "/f.cfg";
            if (c.exists) {
                write_text(file, "old\n", c.old_mode);
                if (c.old_owner_other) {
                    ASSERT_EQ(::chown(file.c_str(), other_uid, other_gid), 0);
                }
            }
            struct stat old_st {};
            if (c.exists)
                old_st = lstat_of(file);
            way_scope_t scope(way);
            EXPECT_EQ(replace_file(file, "new\n", c.new_mode, c.rule), "");
            const struct stat st = lstat_of(file);
            EXPECT_TRUE(S_ISREG(st.st_mode));
            EXPECT_EQ(st.st_mode & 07777, c.mode);
            EXPECT_EQ(st.st_uid, c.owner_is_old ? old_st.st_uid : ::geteuid());
            EXPECT_EQ(st.st_gid, c.owner_is_old ? old_st.st_gid : ::getegid());
            EXPECT_EQ(read_text(file), "new\n");
            EXPECT_EQ(folder_names(dir.path), std::set<std::string>{"f.cfg"});
        }
    }
    ::umask(old_umask);
}

// A link in the target's place is never followed and never replaced: a
// secret does not land where it points, nor take that file's mode.
TEST(ReplaceFile, ASymbolicLinkInTheTargetsPlaceIsRefused)
{
    for (const auto& way : ways) {
        for (const bool dangling : {false, true}) {
            SCOPED_TRACE(std::string(way.name) + (dangling ? ": a dangling link" : ": a link to a file"));
            temp_folder_t dir;
            const std::string pointee = dir.path + "/elsewhere", link = dir.path + "/f.cfg.secrets";
            if (!dangling)
                write_text(pointee, "theirs\n", 0644);
            ASSERT_EQ(::symlink(pointee.c_str(), link.c_str()), 0);
            const auto before = folder_names(dir.path);
            way_scope_t scope(way);
            const std::string err = replace_file(link, "pin=1234\n", 0600, replace_mode_t::exactly);
            EXPECT_NE(err.find("symbolic link"), std::string::npos) << err;
            EXPECT_TRUE(S_ISLNK(lstat_of(link).st_mode));
            EXPECT_EQ(folder_names(dir.path), before);
            if (!dangling) {
                EXPECT_EQ(read_text(pointee), "theirs\n");
                EXPECT_EQ(lstat_of(pointee).st_mode & 07777, 0644u);
            }
        }
    }
}

TEST(ReplaceFile, AFailedSaveSaysWhyAndLeavesTheOldFile)
{
    const auto write_fails = [](int) { return std::string("no room left"); };
    const auto writes = [](int fd) { return write_bytes(fd, "new\n", 4); };
    const struct {
        const char* what;
        const char* target;   // in the folder, which holds f.cfg ("old") and a folder d
        file_writer_t write;
        const char* error;    // a part of the error
    } cases[] = {
        {"the contents cannot be written", "f.cfg", write_fails, "no room left"},
        {"the target is a folder", "d", writes, "not a regular file"},
        {"the folder does not exist", "none/f.cfg", writes, "cannot open its folder"},
    };
    for (const auto& way : ways) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(way.name) + ": " + c.what);
            temp_folder_t dir;
            write_text(dir.path + "/f.cfg", "old\n", 0640);
            ASSERT_EQ(::mkdir((dir.path + "/d").c_str(), 0700), 0);
            const auto before = folder_names(dir.path);
            way_scope_t scope(way);
            const std::string err = replace_file_with(dir.path + "/" + c.target, c.write, 0600);
            EXPECT_NE(err.find(c.error), std::string::npos) << err;
            EXPECT_EQ(read_text(dir.path + "/f.cfg"), "old\n");
            EXPECT_EQ(lstat_of(dir.path + "/f.cfg").st_mode & 07777, 0640u);
            EXPECT_EQ(folder_names(dir.path), before);
        }
    }
}

// A save killed after its contents are written leaves no temporary where the
// file system has unnamed files; a temporary is left only by a kill in the
// instant between its name and the rename, or where there are no unnamed
// files, and the next save of the file removes it. The file is always the
// old one or the new one, whole.
TEST(ReplaceFile, ASaveKilledInTheMiddleLeavesTheOldFileAndNoTemporaryBehind)
{
    const struct {
        const char* what;
        bool without_unnamed;
        bool exists;
        const char* step;
        bool temporary_left;
    } cases[] = {
        {"unnamed, killed once written", false, true, "written", false},
        {"unnamed, a new file killed once written", false, false, "written", false},
        {"unnamed, killed between the name and the rename", false, true, "named", true},
        {"named, killed once written", true, true, "written", true},
        {"named, killed between the name and the rename", true, true, "named", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        temp_folder_t dir;
        const std::string file = dir.path + "/f.cfg";
        if (c.exists)
            write_text(file, "old\n", 0644);
        const auto save = [&] { (void)replace_file(file, std::string(1 << 16, 'n'), 0600); };
        ASSERT_TRUE(hobrak_test::kill_during_save(c.step, save, c.without_unnamed));
        const auto names = folder_names(dir.path);
        unsigned temporaries = 0;
        for (const auto& n : names) {
            if (is_temporary_of(n, "f.cfg")) {
                ++temporaries;
            } else {
                EXPECT_EQ(n, "f.cfg");
            }
        }
        EXPECT_EQ(temporaries, c.temporary_left ? 1u : 0u);
        if (c.exists) {
            EXPECT_EQ(read_text(file), "old\n");
        } else {
            EXPECT_EQ(names.count("f.cfg"), 0u);
        }
        // the next save (either way) takes the leftover away
        ASSERT_EQ(replace_file(file, "newer\n", 0600), "");
        EXPECT_EQ(folder_names(dir.path), std::set<std::string>{"f.cfg"});
        EXPECT_EQ(read_text(file), "newer\n");
        EXPECT_EQ(lstat_of(file).st_mode & 07777, c.exists ? 0644u : 0600u);
    }
}

// What a save clears away is only a killed save's temporary of the same file:
// a regular file of ours, of the exact name form, that no save holds.
TEST(ReplaceFile, ASaveRemovesOnlyTheLeftoversOfItsOwnFile)
{
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        temp_folder_t dir;
        const std::string d = dir.path + "/";
        write_text(d + "f.cfg", "old\n", 0644);
        write_text(d + "outside", "keep\n", 0644);
        const struct {
            const char* name;
            bool removed;
        } entries[] = {
            {"f.cfg.tmpAbC123", true},    // a killed save's
            {"f.cfg.tmpAbC12", false},    // not the form
            {"f.cfg.tmpAbC1234", false},  // not the form
            {"g.cfg.tmpAbC123", false},   // another file's
            {"f.cfg.tmpL1nk00", false},   // a link: never followed, never removed
            {"f.cfg.tmpHe1d00", false},   // held: a save in progress elsewhere
            {"f.cfg.tmpD1r000", false},   // a folder
            {"f.cfg.tmpTheirs", false},   // another user's (where one can be made)
        };
        for (const auto& e : entries)
            write_text(d + e.name, "x", 0600);
        ASSERT_EQ(::unlink((d + "f.cfg.tmpL1nk00").c_str()), 0);
        ASSERT_EQ(::symlink((d + "outside").c_str(), (d + "f.cfg.tmpL1nk00").c_str()), 0);
        ASSERT_EQ(::unlink((d + "f.cfg.tmpD1r000").c_str()), 0);
        ASSERT_EQ(::mkdir((d + "f.cfg.tmpD1r000").c_str(), 0700), 0);
        const bool may_give_away = ::geteuid() == 0;
        if (may_give_away) {
            ASSERT_EQ(::chown((d + "f.cfg.tmpTheirs").c_str(), other_uid, other_gid), 0);
        }
        const int held = ::open((d + "f.cfg.tmpHe1d00").c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(held, 0);
        ASSERT_EQ(::flock(held, LOCK_EX), 0);
        way_scope_t scope(way);
        ASSERT_EQ(replace_file(d + "f.cfg", "new\n", 0600), "");
        for (const auto& e : entries) {
            if (std::string(e.name) == "f.cfg.tmpTheirs" && !may_give_away)
                continue;   // ours here: not the case this row is for
            struct stat st {};
            EXPECT_EQ(::lstat((d + e.name).c_str(), &st) != 0, e.removed) << e.name;
        }
        EXPECT_EQ(read_text(d + "outside"), "keep\n");
        EXPECT_EQ(read_text(d + "f.cfg"), "new\n");
        ::close(held);
    }
}
