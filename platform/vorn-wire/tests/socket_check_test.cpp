// The checks of the local socket's folder, file and peer.

#include "vorn-wire/socket_check.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace vorn_wire;

namespace {

// Owns a fresh folder for one test and removes it with its contents at the end of the scope.
// mkdtemp writes the final name over the X's in place, hence the writable tmpl.data(). Keep it
// uncopied, as each copy would remove the same folder.
struct temp_dir_t {
    std::string path;
    temp_dir_t()
    {
        std::string tmpl = ::testing::TempDir() + "socket-check-XXXXXX";
        path = ::mkdtemp(tmpl.data());
    }
    // Access is given back to the owner first, since rm cannot empty a folder whose mode a test
    // has closed.
    ~temp_dir_t() { std::system(("chmod -R u+rwx '" + path + "'; rm -rf '" + path + "'").c_str()); }
};

// bind makes the socket file at the path. The caller owns the descriptor; closing it leaves the
// file, which goes with the temporary folder. The path must fit into sun_path, or it is cut short.
int bind_socket(const std::string& path)
{
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", path.c_str());
    EXPECT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0) << path;
    return fd;
}

} // namespace

TEST(SocketCheck, FolderAndSocketMustBeTheUsers)
{
    const uid_t me = getuid();
    // Used only in the chown calls at the end, which run as root.
    const uid_t other = me == 0 ? 65534 : me + 1;
    struct case_t {
        const char* what;
        mode_t dir_mode;
        const char* file;   // "socket", "regular" or "" (none)
        bool ok;
        const char* reason;
    };
    // 01777 passes where 0777 fails: with the sticky bit, users cannot remove or rename files of
    // others in a shared folder.
    const case_t cases[] = {
        {"private folder, no socket yet", 0700, "", true, ""},
        {"private folder and socket", 0700, "socket", true, ""},
        {"folder writable by all", 0777, "socket", false, "writable by other users"},
        {"folder writable by the group", 0770, "", false, "writable by other users"},
        {"sticky shared folder", 01777, "socket", true, ""},
        {"a plain file in its place", 0700, "regular", false, "not a socket"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        temp_dir_t dir;
        const std::string path = dir.path + "/s.sock";
        int fd = -1;
        if (std::string(c.file) == "socket")
            fd = bind_socket(path);
        else if (std::string(c.file) == "regular")
            std::system(("touch '" + path + "'").c_str());
        // Set after the file is made, and by chmod because its mode is not narrowed by the umask.
        ASSERT_EQ(chmod(dir.path.c_str(), c.dir_mode), 0);
        const std::string why = check_socket_path(path, me);
        EXPECT_EQ(why.empty(), c.ok) << why;
        // Accepted rows have an empty reason, which find matches at 0; for them the line above is
        // the real check.
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
        if (fd >= 0)
            close(fd);
    }
    // a missing folder is the server's to make
    EXPECT_EQ(check_socket_path(::testing::TempDir() + "no-such-folder-for-a-socket-check/s.sock", me), "");
    // owned by another user: only root can set that up
    if (me != 0)
        GTEST_SKIP() << "needs root to give files to another user";
    // The socket changes hands first and is given back before the folder does, so each refusal has
    // just one cause.
    temp_dir_t dir;
    const std::string path = dir.path + "/s.sock";
    int fd = bind_socket(path);
    ASSERT_EQ(chown(path.c_str(), other, other), 0);
    EXPECT_NE(check_socket_path(path, me).find("belongs to another user"), std::string::npos);
    ASSERT_EQ(chown(path.c_str(), me, me), 0);
    ASSERT_EQ(chown(dir.path.c_str(), other, other), 0);
    EXPECT_NE(check_socket_path(path, me).find("belongs to another user"), std::string::npos);
    close(fd);
}

TEST(SocketCheck, PeerUidIsReadFromTheConnection)
{
    int sv[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, sv), 0);
    // A start value that is unlikely to be the user's id, so a result that was never written
    // shows.
    uid_t peer = 12345;
    EXPECT_TRUE(peer_uid_of(sv[0], peer));
    EXPECT_EQ(peer, getuid());
    close(sv[0]);
    close(sv[1]);
    // A pipe is no socket and has no peer to ask about, so the call must report failure.
    int p[2];
    ASSERT_EQ(pipe(p), 0);
    EXPECT_FALSE(peer_uid_of(p[0], peer));
    close(p[0]);
    close(p[1]);
}
