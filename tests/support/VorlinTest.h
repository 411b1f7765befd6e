#pragma once

#include <QtTest>

#include <QDateTime>
#include <QList>
#include <QTemporaryDir>
#include <QUrl>

#include "common/text/CmnClock.h"
#include "common/text/CmnUrlOpener.h"

namespace VorlinTest
{
// Creates the private HOME and XDG folders that CTest names for this test, so that
// the settings store and the standard paths never touch the real user's files; with
// VORLIN_TEST_STARTUP set, runs the program's start-up publication, as a test that
// stands for a user's system language needs.
void PrepareEnvironment();

// The folder of checked-in test data files (tests/data).
QString DataDir();

// With VORLIN_TEST_SHARD set to "k/n" and nothing named on the command line, points
// argc and argv at the k-th of n shares of the test's rows (every n-th row of every
// function, as "-datatags" lists them, counted from the k-th), so that a long test
// runs as n CTest entries side by side, each far from its time limit. A share
// with no rows ends the program at once.
void TakeShard(int& argc, char**& argv);
}

// Like QTEST_MAIN, after preparing the private test environment.
#define VORLIN_TEST_MAIN(TestObject)          \
    int main(int argc, char* argv[])          \
    {                                         \
        VorlinTest::PrepareEnvironment();     \
        VorlinTest::TakeShard(argc, argv);    \
        QTEST_MAIN_IMPL(TestObject)           \
    }

// A clock fixed at a given moment while it lives.
class CTestClock : public CCmnClock
{
public:
    explicit CTestClock(const QDateTime& now);
    explicit CTestClock(const QDate& today);
    ~CTestClock() override;
    QDateTime CurrentDateTime() const override;
    void Set(const QDateTime& now) { m_now = now; }

private:
    QDateTime m_now;
};

// A private resources folder for the life of the object, holding empty help pages of
// the given names (and the user guide, when asked), so that help can be asked for
// without the build's own pages, and without a missing page being explained.
class CTestHelpFolder
{
public:
    explicit CTestHelpFolder(const QStringList& pages, bool fUserGuide = false);
    ~CTestHelpFolder();

private:
    QTemporaryDir m_folder;
};

// Records the URLs the program asks the desktop to open, instead of opening them.
class CTestUrlOpener : public CCmnUrlOpener
{
public:
    CTestUrlOpener();
    ~CTestUrlOpener() override;
    bool OpenUrl(const QUrl& url) override;

    QList<QUrl> opened;
    bool result = true;
};
