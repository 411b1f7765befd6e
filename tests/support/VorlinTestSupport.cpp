#include "support/VorlinTest.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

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
        // The runtime folder is kept to its owner alone, as an XDG runtime folder must be.
        QFile::setPermissions(base + QStringLiteral("/.runtime"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    // A test run under a user's language goes through the program's own start-up
    // first, as the program does before its first window.
    if (!qgetenv("VORLIN_TEST_STARTUP").isEmpty())
        CmnAppStartup(CCmnApplicationDescriptor());
}

void TakeShard(int& argc, char**& argv)
{
    const QByteArray shard = qgetenv("VORLIN_TEST_SHARD");
    // Arguments name what to run (or, as "-datatags" below, what to list): they stand.
    if (shard.isEmpty() || argc != 1)
        return;
    // For "2/3": slash is 1, index 2, count 3. With no slash, left and mid both return the whole
    // string, so the slash < 0 check is what rejects it.
    const int slash = shard.indexOf('/');
    const int index = shard.left(slash).toInt();
    const int count = shard.mid(slash + 1).toInt();
    if (slash < 0 || count < 1 || index < 1 || index > count)
    {
        std::fprintf(stderr, "VORLIN_TEST_SHARD=%s is not k/n\n", shard.constData());
        std::exit(2);
    }

    // The rows as the test lists them: "Class function" or "Class function tag".
    std::string command = "'";
    // argv[0] goes inside single quotes, each quote written as '\'', so the shell popen uses takes
    // the path literally.
    for (const char* c = argv[0]; *c; ++c)
        command += *c == '\'' ? std::string("'\\''") : std::string(1, *c);
    command += "' -datatags";
    FILE* listing = popen(command.c_str(), "r");
    if (!listing)
    {
        std::perror("the test's rows could not be listed");
        std::exit(2);
    }
    // Static, so the strings and pointers outlive this call; argv points into them for the rest of
    // main.
    static std::vector<std::string> arguments{argv[0]};
    std::string line;
    int row = 0;
    // A last line with no newline is still handled: EOF falls through to process it before the
    // loop breaks.
    for (int c = std::fgetc(listing);; c = std::fgetc(listing))
    {
        if (c != EOF && c != '\n')
        {
            line += char(c);
            continue;
        }
        const std::size_t first = line.find(' ');
        if (first != std::string::npos)
        {
            // "function" alone, or "function:tag", as the command line names a row.
            std::string item = line.substr(first + 1);
            // Only the first space after the function becomes ':', so "parse a b" gives "parse:a
            // b".
            const std::size_t second = item.find(' ');
            if (second != std::string::npos)
                item[second] = ':';
            // Rows are counted across all functions; for 2/3, the rows counted 1, 4, 7, … (from 0)
            // are taken.
            if (row++ % count == index - 1)
                arguments.push_back(item);
        }
        line.clear();
        if (c == EOF)
            break;
    }
    // A listing with no rows at all counts as a failure, not as an empty share.
    if (pclose(listing) != 0 || row == 0)
    {
        std::fprintf(stderr, "the test's rows could not be listed\n");
        std::exit(2);
    }
    if (arguments.size() == 1)
    {
        std::printf("Share %d of %d holds no rows\n", index, count);
        std::exit(0);
    }
    // &argument[0] gives a writable char* into each string; the final nullptr ends argv as C
    // expects.
    static std::vector<char*> pointers;
    for (std::string& argument : arguments)
        pointers.push_back(&argument[0]);
    pointers.push_back(nullptr);
    argc = int(arguments.size());
    argv = pointers.data();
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

// A bare date is fixed at noon of that day.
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
        // Opening for writing creates the empty page; the QFile closes it when it leaves scope.
        file.open(QIODevice::WriteOnly);
    }
}

CTestHelpFolder::~CTestHelpFolder()
{
    // The path is cleared here, before m_folder, a member, removes the temporary folder.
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
    // Tests set result to false to act as if the desktop could not open the URL.
    return result;
}
