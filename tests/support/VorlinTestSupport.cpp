#include "support/VorlinTest.h"

#include <QDir>
#include <QFile>

#include "common/text/CmnAppStartup.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/text/CmnHelp.h"

namespace VorlinTest
{
void PrepareEnvironment()
{
    const QByteArray home = qgetenv("VORLIN_TEST_HOME");
    if (!home.isEmpty())
    {
        const QString base = QString::fromLocal8Bit(home);
        for (const char* sub : {"", "/.config", "/.local/share", "/.cache", "/.runtime"})
            QDir().mkpath(base + QLatin1String(sub));
        QFile::setPermissions(base + QStringLiteral("/.runtime"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    // A test run under a user's language goes through the program's own start-up
    // first, as the program does before its first window.
    if (!qgetenv("VORLIN_TEST_STARTUP").isEmpty())
        CmnAppStartup(CCmnApplicationDescriptor());
}

QString DataDir()
{
    const QByteArray dir = qgetenv("VORLIN_TEST_DATA");
    return dir.isEmpty() ? QStringLiteral("tests/data") : QString::fromLocal8Bit(dir);
}
}

CTestClock::CTestClock(const QDateTime& now) : m_now(now)
{
    CCmnClock::Install(this);
}

CTestClock::CTestClock(const QDate& today) : CTestClock(QDateTime(today, QTime(12, 0)))
{
}

CTestClock::~CTestClock()
{
    CCmnClock::Install(nullptr);
}

QDateTime CTestClock::CurrentDateTime() const
{
    return m_now;
}

CTestHelpFolder::CTestHelpFolder(const QStringList& pages, bool fUserGuide)
{
    CmnSetResourcesFolderPath(m_folder.path());
    QDir().mkpath(CmnHelpFolderPath());
    QStringList files;
    for (const QString& page : pages)
        files.append(CmnHelpFolderPath() + page);
    if (fUserGuide)
        files.append(CmnUserGuidePath());
    for (const QString& path : files)
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
    }
}

CTestHelpFolder::~CTestHelpFolder()
{
    CmnSetResourcesFolderPath(QString());
}

CTestUrlOpener::CTestUrlOpener()
{
    CCmnUrlOpener::Install(this);
}

CTestUrlOpener::~CTestUrlOpener()
{
    CCmnUrlOpener::Install(nullptr);
}

bool CTestUrlOpener::OpenUrl(const QUrl& url)
{
    opened.append(url);
    return result;
}
