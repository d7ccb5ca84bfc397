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
#include <functional>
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
        std::string tmpl = ::testing::TempDir() + "replace_file_test.XXXXXX";
        path = ::mkdtemp(tmpl.data()) ? tmpl : "";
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

// The two ways a save goes, chosen by the steps it is given.
struct way_t {
    const char* name;
    bool without_unnamed;

    replace_steps_t steps() const
    {
        replace_steps_t s;
        s.unnamed = !without_unnamed;
        return s;
    }
};
const way_t ways[] = {{"unnamed file", false}, {"named temporary", true}};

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
            EXPECT_EQ(replace_file(file, "new\n", c.new_mode, c.rule, way.steps()), "");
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

namespace {

// Every name under `dir` (relative, folders first), with what each link says.
std::set<std::string> tree_of(const std::string& dir, const std::string& under = "")
{
    std::set<std::string> out;
    for (const auto& n : folder_names(dir + "/" + under)) {
        const std::string rel = under.empty() ? n : under + "/" + n;
        const struct stat st = lstat_of(dir + "/" + rel);
        if (S_ISLNK(st.st_mode)) {
            char buf[256];
            const ssize_t len = ::readlink((dir + "/" + rel).c_str(), buf, sizeof buf);
            out.insert(rel + " -> " + std::string(buf, len > 0 ? std::size_t(len) : 0));
        } else {
            out.insert(rel);
        }
        if (S_ISDIR(st.st_mode))
            for (const auto& inner : tree_of(dir, rel))
                out.insert(inner);
    }
    return out;
}

void make_folder(const std::string& path, mode_t mode)
{
    ASSERT_EQ(::mkdir(path.c_str(), 0700), 0) << path;
    ASSERT_EQ(::chmod(path.c_str(), mode), 0) << path;   // past the umask
}

void make_link(const std::string& to, const std::string& at, uid_t owner = ::geteuid())
{
    ASSERT_EQ(::symlink(to.c_str(), at.c_str()), 0) << at;
    if (owner != ::geteuid()) {
        ASSERT_EQ(::lchown(at.c_str(), owner, other_gid), 0) << at;
    }
}

// A chain of `links` links of ours from "f.cfg" to "real".
void make_chain(const std::string& d, int links)
{
    std::string at = d + "/f.cfg";
    for (int i = 1; i < links; ++i) {
        make_link("l" + std::to_string(i), at);
        at = d + "/l" + std::to_string(i);
    }
    make_link("real", at);
}

} // namespace

// A symbolic link in the target's place is followed when no other user can
// have made or changed it (ours or root's, in a folder no other user may
// write to, or ours behind the sticky bit): the file it names is replaced in
// its own folder, keeps its mode, and the link stays. Any other link, a loop
// or a chain too long is refused and nothing changes: a secret never lands
// where another user points it.
TEST(ReplaceFile, ASymbolicLinkIsFollowedOnlyWhenNoOtherUserControlsIt)
{
    const bool may_give_away = ::geteuid() == 0;
    // Each case makes its folder under d; "real" (0644, "old") is there.
    const struct {
        const char* what;
        std::function<void(const std::string& d)> make;
        const char* target;    // the path saved to, under d
        replace_mode_t rule;
        const char* replaced;  // the file that gets the new contents, or nullptr
        mode_t mode;           // its mode then
        const char* error;     // a part of the error when refused
        bool needs_root;       // another user's link or folder
    } cases[] = {
        {"our link to a file", [](const std::string& d) { make_link("real", d + "/f.cfg"); }, "f.cfg",
         replace_mode_t::keep, "real", 0644, nullptr, false},
        {"a secret through our link is 0600", [](const std::string& d) { make_link("real", d + "/f.cfg"); },
         "f.cfg", replace_mode_t::exactly, "real", 0600, nullptr, false},
        {"our links through other folders, relative",
         [](const std::string& d) {
             make_folder(d + "/a", 0755);
             make_folder(d + "/b", 0700);
             write_text(d + "/a/file", "old\n", 0640);
             make_link("../a/file", d + "/b/mid");
             make_link(d + "/b/mid", d + "/f.cfg");
         },
         "f.cfg", replace_mode_t::keep, "a/file", 0640, nullptr, false},
        {"our dangling link: the file it names is made",
         [](const std::string& d) { make_link("new.cfg", d + "/f.cfg"); }, "f.cfg", replace_mode_t::keep, "new.cfg",
         0640, nullptr, false},
        {"our dangling link into no folder", [](const std::string& d) { make_link("none/x", d + "/f.cfg"); },
         "f.cfg", replace_mode_t::keep, nullptr, 0, "cannot open the folder a symbolic link names", false},
        {"our link in a sticky folder all may write to",
         [](const std::string& d) {
             make_folder(d + "/t", 01777);
             make_link("../real", d + "/t/f.cfg");
         },
         "t/f.cfg", replace_mode_t::keep, "real", 0644, nullptr, false},
        {"our link in a folder others may write to, no sticky bit",
         [](const std::string& d) {
             make_folder(d + "/w", 0777);
             make_link("../real", d + "/w/f.cfg");
         },
         "w/f.cfg", replace_mode_t::exactly, nullptr, 0, "another user", false},
        {"our link in a folder its group may write to",
         [](const std::string& d) {
             make_folder(d + "/g", 0770);
             make_link("../real", d + "/g/f.cfg");
         },
         "g/f.cfg", replace_mode_t::exactly, nullptr, 0, "another user", false},
        {"another user's link in a sticky folder all may write to",
         [](const std::string& d) {
             make_folder(d + "/t", 01777);
             make_link("../real", d + "/t/f.cfg", other_uid);
         },
         "t/f.cfg", replace_mode_t::exactly, nullptr, 0, "another user", true},
        {"another user's link in our own folder",
         [](const std::string& d) { make_link("real", d + "/f.cfg", other_uid); }, "f.cfg", replace_mode_t::exactly,
         nullptr, 0, "another user", true},
        {"our link in another user's folder",
         [](const std::string& d) {
             make_folder(d + "/o", 0755);
             make_link("../real", d + "/o/f.cfg");
             ASSERT_EQ(::chown((d + "/o").c_str(), other_uid, other_gid), 0);
         },
         "o/f.cfg", replace_mode_t::exactly, nullptr, 0, "another user", true},
        {"our second link, another user's",
         [](const std::string& d) {
             make_link("mid", d + "/f.cfg");
             make_link("real", d + "/mid", other_uid);
         },
         "f.cfg", replace_mode_t::exactly, nullptr, 0, "another user", true},
        {"a loop",
         [](const std::string& d) {
             make_link("g.cfg", d + "/f.cfg");
             make_link("f.cfg", d + "/g.cfg");
         },
         "f.cfg", replace_mode_t::keep, nullptr, 0, "too many symbolic links", false},
        {"eight links are followed", [](const std::string& d) { make_chain(d, 8); }, "f.cfg", replace_mode_t::keep,
         "real", 0644, nullptr, false},
        {"nine are not", [](const std::string& d) { make_chain(d, 9); }, "f.cfg", replace_mode_t::keep, nullptr, 0,
         "too many symbolic links", false},
    };
    const mode_t old_umask = ::umask(022);
    for (const auto& way : ways) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(way.name) + ": " + c.what);
            if (c.needs_root && !may_give_away)
                continue;
            temp_folder_t dir;
            const std::string d = dir.path;
            write_text(d + "/real", "old\n", 0644);
            c.make(d);
            if (::testing::Test::HasFatalFailure())
                return;
            const auto before = tree_of(d);
            const mode_t new_mode = c.rule == replace_mode_t::exactly ? 0600 : 0640;   // a secret's, a new file's
            const std::string err = replace_file(d + "/" + c.target, "pin=1234\n", new_mode, c.rule, way.steps());
            auto after = tree_of(d);
            if (c.replaced) {
                EXPECT_EQ(err, "");
                const struct stat st = lstat_of(d + "/" + c.replaced);
                EXPECT_TRUE(S_ISREG(st.st_mode));
                EXPECT_EQ(st.st_mode & 07777, c.mode);
                EXPECT_EQ(read_text(d + "/" + c.replaced), "pin=1234\n");
                after.erase(c.replaced);   // made, when the link named nothing yet
                std::set<std::string> was = before;
                was.erase(c.replaced);
                EXPECT_EQ(after, was);     // the links stay, no temporary anywhere
            } else {
                EXPECT_NE(err.find(c.error), std::string::npos) << err;
                EXPECT_EQ(after, before);
            }
            if (!c.replaced || std::string(c.replaced) != "real") {
                EXPECT_EQ(read_text(d + "/real"), "old\n");
                EXPECT_EQ(lstat_of(d + "/real").st_mode & 07777, 0644u);
            }
        }
    }
    ::umask(old_umask);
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
            const std::string err =
                replace_file_with(dir.path + "/" + c.target, c.write, 0600, replace_mode_t::keep, way.steps());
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
        const auto save = [&](const replace_steps_t& steps) {
            (void)replace_file(file, std::string(1 << 16, 'n'), 0600, replace_mode_t::keep, steps);
        };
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
        ASSERT_EQ(replace_file(d + "f.cfg", "new\n", 0600, replace_mode_t::keep, way.steps()), "");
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
