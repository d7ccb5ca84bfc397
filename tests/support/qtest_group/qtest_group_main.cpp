// The main of a program holding several Qt Test classes. Arguments naming a
// registered class choose the classes to run (all of them when none is
// named); every other argument goes to Qt Test as it would to a program of
// one class, so `prog SomeTest -functions` or `prog SomeTest someCase` work as
// they did. The application is made as QTEST_MAIN makes it.

#include "qtest_group.h"

#include <QApplication>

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
    for (const TestClass* c : chosen) {
        c->initMain();
    }
    int appArgc = static_cast<int>(qtestArgs.size());
    qtestArgs.push_back(nullptr);
    QApplication app(appArgc, qtestArgs.data());
    app.setAttribute(Qt::AA_Use96Dpi, true);
    // As QTest::qExec: the number of failed cases, at most 127.
    int failed = 0;
    for (const TestClass* c : chosen) {
        // qExec reads the arguments afresh for each class.
        failed = std::min(failed + c->run(appArgc, qtestArgs.data()), 127);
    }
    return failed;
}
