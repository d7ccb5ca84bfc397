#pragma once
// Several Qt Test classes in one program (see qtest_group_main.cpp): each
// source registers its class with SUITE_QTEST_CLASS where a program of its
// own would say QTEST_MAIN.

#include <QtTest/QtTest>

namespace qtest_group {

struct TestClass {
    const char* name;
    void (*initMain)(); // the class's static initMain(), called before the application exists
    int (*run)(int argc, char** argv); // QTest::qExec on a fresh instance
};

// Adds a class to the program's list; returns true (for a static initializer).
bool registerClass(const TestClass& testClass);

} // namespace qtest_group

#define SUITE_QTEST_CLASS(TestObject)                                                                   \
    namespace {                                                                                         \
    const bool qtestGroupRegistered_##TestObject = qtest_group::registerClass(                          \
        {#TestObject, &QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain) < TestObject >,              \
         [](int argc, char** argv) {                                                                    \
             TestObject tc;                                                                             \
             QTEST_SET_MAIN_SOURCE_PATH                                                                 \
             return QTest::qExec(&tc, argc, argv);                                                      \
         }});                                                                                           \
    }
