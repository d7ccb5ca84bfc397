// The local socket's guards: the peer-uid check and the private folder.

#include "unix_listener.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "server_process.h"

using namespace hobrak;

TEST(PeerUid, SameUserPassesOtherUidFails)
{
    int sv[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, sv), 0);
    // Starts with another value, so the comparison below shows that the check filled it in.
    uid_t peer = 12345;
    EXPECT_TRUE(peer_uid_allowed(sv[0], getuid(), &peer));
    EXPECT_EQ(peer, getuid());
    // The socket is the same and only the expected uid differs, so the refusal must come from
    // comparing the two.
    EXPECT_FALSE(peer_uid_allowed(sv[0], getuid() + 1));
    close(sv[0]);
    close(sv[1]);
    // a descriptor that is no socket has no peer to trust
    int p[2];
    ASSERT_EQ(pipe(p), 0);
    EXPECT_FALSE(peer_uid_allowed(p[0], getuid()));
    close(p[0]);
    close(p[1]);
}

TEST(PeerUid, ClientOfAnotherUserIsSeenAsSuch)
{
    // Only a privileged process may switch to an unrelated uid, as the child does below.
    if (getuid() != 0)
        GTEST_SKIP() << "needs root to run a client under another uid";
    hobrak_test::temp_dir_t dir;
    // The child runs as uid 65534 and needs search permission on this folder to reach the socket.
    chmod(dir.path().c_str(), 0755);
    std::string path = dir.path() + "/s.sock";
    int lfd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", path.c_str());
    ASSERT_EQ(bind(lfd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    // On Linux, connecting needs write permission on the socket file. Opening it to all leaves the
    // uid check as the thing that tells the users apart.
    chmod(path.c_str(), 0777);
    // Listening starts before the fork, so the child can connect at once and its connection waits
    // in the queue until accept.
    ASSERT_EQ(listen(lfd, 1), 0);
    pid_t child = fork();
    if (child == 0) {
        if (setuid(65534) != 0)
            _exit(3);
        int c = socket(AF_UNIX, SOCK_STREAM, 0);
        // _exit ends the child without running the parent's destructors or the rest of the test
        // program. Status 3 means the uid switch failed, 4 that connect failed.
        _exit(connect(c, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 ? 0 : 4);
    }
    // The child's connection, or its end: a child that cannot connect
    // (a folder above the socket it may not pass) must fail the test, not
    // leave it waiting.
    pollfd pf{lfd, POLLIN, 0};
    int st = 0;
    if (poll(&pf, 1, 10000) != 1) {
        // A child that has already exited keeps its own status. The message prints the raw wait
        // status, so on Linux exit code 4 shows as 1024.
        kill(child, SIGKILL);
        waitpid(child, &st, 0);
        FAIL() << "the other user's client did not connect (its status " << st << ")";
    }
    // The child may have exited by now, but its queued connection can still be accepted.
    int c = accept(lfd, nullptr, nullptr);
    ASSERT_GE(c, 0);
    uid_t peer = 0;
    EXPECT_FALSE(peer_uid_allowed(c, getuid(), &peer));
    // The uid is reported even when the check refuses it.
    EXPECT_EQ(peer, 65534u);
    waitpid(child, &st, 0);
    close(c);
    close(lfd);
}

TEST(PrivateDir, CreatedOwnerOnlyAndForeignFolderRefused)
{
    hobrak_test::temp_dir_t dir;
    // Neither a nor b exists yet, so the parent has to be created too.
    std::string nested = dir.path() + "/a/b";
    EXPECT_EQ(ensure_private_dir(nested, getuid()), "");
    struct stat st;
    ASSERT_EQ(stat(nested.c_str(), &st), 0);
    // The mask removes the file type bits, which st_mode holds along with the permissions.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(ensure_private_dir(nested, getuid()), "");   // existing: fine

    std::string file = dir.path() + "/plain";
    FILE* f = std::fopen(file.c_str(), "w");
    ASSERT_TRUE(f);
    std::fclose(f);
    EXPECT_NE(ensure_private_dir(file, getuid()), "");

    // Giving a folder to another uid needs root, so this part is left out for other users.
    if (getuid() == 0) {
        std::string foreign = dir.path() + "/foreign";
        ASSERT_EQ(mkdir(foreign.c_str(), 0777), 0);
        ASSERT_EQ(chown(foreign.c_str(), 12345, 12345), 0);
        EXPECT_NE(ensure_private_dir(foreign, getuid()), "");
    }
}
