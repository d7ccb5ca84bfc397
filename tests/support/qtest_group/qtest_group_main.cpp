// The main of a program holding several Qt Test classes. Arguments naming a
// registered class choose the classes to run (all of them when none is
// named); every other argument goes to Qt Test as it would to a program of
// one class, so `prog SomeTest -functions` or `prog SomeTest someCase` work as
// they did. One class runs in this process, its application made as
// QTEST_MAIN makes it; several run one after the other, each in a process of
// its own, so that none sees another's state and options that end the
// process (-functions, -help) hold for each.

#include "qtest_group.h"

#include <QApplication>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace qtest_group {

namespace {

std::vector<TestClass>& registry()
{
    static std::vector<TestClass> classes;
    return classes;
}

const TestClass* findClass(const char* name)
{
    for (const TestClass& c : registry()) {
        if (std::strcmp(c.name, name) == 0) {
            return &c;
        }
    }
    return nullptr;
}

// Runs one class as `argv[0] className args...` in a child process; returns
// its exit status (127 when it could not run or died).
int runInChild(char* program, const char* className, const std::vector<char*>& args)
{
    std::vector<char*> childArgs{program, const_cast<char*>(className)};
    childArgs.insert(childArgs.end(), args.begin() + 1, args.end());
    childArgs.push_back(nullptr);
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        execv("/proc/self/exe", childArgs.data());
        _exit(127);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) {
        return 127;
    }
    return WEXITSTATUS(status);
}

} // namespace

bool registerClass(const TestClass& testClass)
{
    registry().push_back(testClass);
    return true;
}

} // namespace qtest_group

int main(int argc, char* argv[])
{
    using qtest_group::TestClass;
    std::vector<const TestClass*> chosen;
    std::vector<char*> qtestArgs{argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (const TestClass* c = qtest_group::findClass(argv[i])) {
            if (std::find(chosen.begin(), chosen.end(), c) == chosen.end()) {
                chosen.push_back(c);
            }
        } else {
            qtestArgs.push_back(argv[i]);
        }
    }
    if (chosen.empty()) {
        for (const TestClass& c : qtest_group::registry()) {
            chosen.push_back(&c);
        }
        std::sort(chosen.begin(), chosen.end(),
                  [](const TestClass* a, const TestClass* b) { return std::strcmp(a->name, b->name) < 0; });
    }
    if (chosen.empty()) {
        std::fprintf(stderr, "%s: no test class\n", argv[0]);
        return 1;
    }
    if (chosen.size() > 1) {
        // As QTest::qExec: the number of failed cases, at most 127.
        int failed = 0;
        for (const TestClass* c : chosen) {
            failed = std::min(failed + qtest_group::runInChild(argv[0], c->name, qtestArgs), 127);
        }
        return failed;
    }
    const TestClass* only = chosen.front();
    only->initMain();
    int appArgc = static_cast<int>(qtestArgs.size());
    qtestArgs.push_back(nullptr);
    QApplication app(appArgc, qtestArgs.data());
    app.setAttribute(Qt::AA_Use96Dpi, true);
    return only->run(appArgc, qtestArgs.data());
}
