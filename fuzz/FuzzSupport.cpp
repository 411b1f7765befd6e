/*
 * Shared fuzz setup: one-time application and descriptor creation, the check that aborts with a
 * message, and a default -max_len added to libFuzzer's arguments.
 */
#include "FuzzSupport.h"

#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/dates/CmnDate.h"
#include "common/text/CmnApplicationDescriptor.h"

void FuzzInitialize()
{
    // The static flag makes every later call return at once.
    static bool fDone = false;
    if (fDone)
        return;
    fDone = true;
    // Set before the application exists, so platform, locale and time zone are fixed for every
    // input.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("TZ", "UTC");
    // Static, since the application keeps argc and argv for its whole life.
    static int argc = 1;
    static char name[] = "vorlin-fuzz";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QGuiApplication(argc, argv); // lives for the whole run
    CmnRegisterDateMetaType();
    CCmnApplicationDescriptor descriptor;
    descriptor.SetApplicationName(QStringLiteral("Vorlin"));
    descriptor.SetShortName(QStringLiteral("Vor"));
    descriptor.documentNoun = QStringLiteral("file");
    CmnPublishAppDescriptor(descriptor);
}

void FuzzCheck(bool condition, const char* text, const char* file, int line)
{
    if (condition)
        return;
    std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, text);
    // Aborting makes libFuzzer save the input as a crash.
    std::abort();
}

void FuzzDefaultMaxLen(int* argc, char*** argv, int maxLen)
{
    bool fInputs = false;
    bool fAllFiles = true;
    for (int i = 1; i < *argc; ++i)
    {
        const char* arg = (*argv)[i];
        if (std::strncmp(arg, "-max_len=", 9) == 0)
            return;
        if (arg[0] == '-')
            continue;
        fInputs = true;
        fAllFiles = fAllFiles && QFileInfo(QString::fromLocal8Bit(arg)).isFile();
    }
    // Example: "target corpus-dir" has an input that is not a file, so the flag is added; "target
    // crash-1" with crash-1 a file is left alone; no inputs at all also gets the flag.
    if (fInputs && fAllFiles)
        return;
    // libFuzzer keeps pointers into the arguments for the whole run.
    static std::string flag;
    static std::vector<char*> args;
    // The flag goes last, and a trailing null keeps argv terminated while argc leaves it out.
    flag = "-max_len=" + std::to_string(maxLen);
    args.assign(*argv, *argv + *argc);
    args.push_back(&flag[0]);
    args.push_back(nullptr);
    *argc = int(args.size()) - 1;
    *argv = args.data();
}
