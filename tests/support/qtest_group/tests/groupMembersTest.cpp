// Two small classes of one group program, run by qtestGroupMainTest: the
// first passes and marks a process-wide flag, the second fails when asked
// to (QTEST_GROUP_FAIL set) and when it sees the first one's flag, which
// would mean both ran in one process.

#include "qtest_group.h"

#include <QtTest/QtTest>

namespace group_members {

bool firstHasRun = false;

class groupFirstTest : public QObject {
    Q_OBJECT
private slots:
    void firstCase() { firstHasRun = true; }
    void secondCase() { QVERIFY(true); }
};

class groupSecondTest : public QObject {
    Q_OBJECT
private slots:
    void onlyCase()
    {
        QVERIFY(!firstHasRun);
        QVERIFY(!qEnvironmentVariableIsSet("QTEST_GROUP_FAIL"));
    }
};

} // namespace group_members

using group_members::groupFirstTest;
using group_members::groupSecondTest;

SUITE_QTEST_CLASS(groupFirstTest)
SUITE_QTEST_CLASS(groupSecondTest)
#include "groupMembersTest.moc"
