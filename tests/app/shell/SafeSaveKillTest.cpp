// Saving a data file of 100,000 animals over an existing one survives the program
// being killed at any moment, and a disk that fills up: the file under the path
// always opens, with either the old or the new content.
//
// The saving program is this executable started again with "--save-child <path>": it
// builds the new document, says "saving" and saves it as the main window does, through
// the safe-saving routine with the compressed stream.
//
// CTest runs a short series of kills. A long one is the same executable with the number
// of rounds, the time budget in seconds (0: none) and the seed of the kill moments in
// the environment, for instance
//   VORLIN_KILL_ROUNDS=1000 VORLIN_KILL_BUDGET=0 VORLIN_KILL_SEED=7 SafeSaveKillTest killedWhileSaving
// and the test function's watchdog is raised to fit it.
#include "support/VorlinTest.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>
#include <sys/mount.h>
#include <sys/resource.h>

#include "app/document/CmnIOCompressor.h"
#include "app/document/Document.h"
#include "app/document/DocumentSettingsBundle.h"
#include "breeding/register/BioReg.h"
#include "breeding/register/BioRegRecord.h"
#include "breeding/register/BioTerminologySettings.h"
#include "common/dates/CmnDate.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/text/CmnSafeSave.h"

namespace
{
constexpr int kNewAnimals = 100000;
constexpr int kOldAnimals = 1000;
constexpr int kRounds = 30;
// The rounds stop earlier when they have taken this long together.
constexpr int kRoundsBudgetSeconds = 75;
// The budget stops the rounds only after this many: on a busy machine a round takes
// far longer, and fewer would say little.
constexpr int kLeastRounds = 5;
constexpr quint32 kSeed = 23;
// What one round may take at most, for the watchdog of a long run: a child builds and
// saves 100,000 animals.
constexpr qint64 kRoundAllowanceSeconds = 120;
// What one round of the short run takes on a machine busy with other builds and tests.
constexpr qint64 kBusyRoundSeconds = 40;

// A whole number from the environment, or the fallback when it is unset or not a number.
qint64 EnvironmentNumber(const char* name, qint64 fallback)
{
    bool ok = false;
    const qint64 value = qEnvironmentVariable(name).toLongLong(&ok);
    return ok && value >= 0 ? value : fallback;
}

struct SKillRun
{
    int rounds = kRounds;
    qint64 budgetSeconds = kRoundsBudgetSeconds; // 0: no budget
    quint32 seed = kSeed;
};

SKillRun KillRun()
{
    SKillRun run;
    run.rounds = int(qMin<qint64>(EnvironmentNumber("VORLIN_KILL_ROUNDS", kRounds), 1000000));
    run.budgetSeconds = EnvironmentNumber("VORLIN_KILL_BUDGET", kRoundsBudgetSeconds);
    run.seed = quint32(EnvironmentNumber("VORLIN_KILL_SEED", kSeed));
    return run;
}

// Qt Test stops a test function after five minutes unless told otherwise; the kills
// get the time they may need (the budget, or every round of a long run, and at least
// the least rounds on a busy machine), plus the first full save.
void RaiseWatchdog()
{
    if (qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        return;
    const SKillRun run = KillRun();
    qint64 seconds = qint64(run.rounds) * kRoundAllowanceSeconds;
    if (run.budgetSeconds > 0)
        seconds = qMin(seconds, qMax<qint64>(run.budgetSeconds, kLeastRounds * kBusyRoundSeconds)
                                    + kRoundAllowanceSeconds);
    seconds += 2 * kRoundAllowanceSeconds;
    if (seconds > 5 * 60)
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(qMin<qint64>(seconds, 24 * 3600) * 1000));
}

void Prepare()
{
    CmnRegisterDateMetaType();
    CCmnApplicationDescriptor descriptor;
    descriptor.SetApplicationName(QStringLiteral("Vorlin"));
    descriptor.documentNoun = QStringLiteral("file");
    CmnPublishAppDescriptor(descriptor);
}

// Animals named after the prefix; from the third on each has the two before as parents.
void Fill(CDocument& document, const QString& prefix, int count)
{
    document.ResetRegister(nullptr);
    CBioReg& reg = *document.Register();
    for (int i = 0; i < count; ++i)
    {
        const int recNo = reg.AddNewRecord(QStringLiteral("%1 %2").arg(prefix).arg(i), false);
        CBioRegRecord* animal = reg.Animal(recNo);
        animal->SetSex(1 + i % 2);
        if (i >= 2)
        {
            animal->SetSire(i % 2 == 0 ? recNo - 2 : recNo - 1);
            animal->SetDam(i % 2 == 0 ? recNo - 1 : recNo - 2);
        }
    }
    reg.MarkChildrenIndexStale();
    reg.RebuildIndexes();
    reg.RebuildMetadata();
}

// The main window's save: the settings sections and the document through the
// compressor, inside the safe-saving routine.
CCmnSafeSaveResult SafeSave(CDocument& document, const QString& path)
{
    return CmnSafeSave(path, [&](QIODevice& device) {
        const QHash<QString, QByteArray> sections = SaveDocumentSections(CDocumentSettingsBundle());
        CCmnIOCompressor compressor(&device, 6, 65500);
        if (!compressor.open(QIODevice::WriteOnly))
            return CCmnDocument::WriteErrorText();
        return document.Save(nullptr, path, &compressor, sections);
    });
}

// The number of animals and the first one's name, or the load error.
QString Describe(const QByteArray& file)
{
    QByteArray bytes = file;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CCmnIOCompressor compressor(&buffer);
    compressor.open(QIODevice::ReadOnly);
    CDocument document;
    QHash<QString, QByteArray> sections;
    const QString error =
        document.Load(nullptr, nullptr, nullptr, QStringLiteral("Herd.vor"), &compressor, &sections);
    if (!error.isEmpty())
        return error;
    CDocumentSettingsBundle bundle;
    if (!LoadDocumentSections(bundle, sections))
        return QStringLiteral("settings unreadable");
    const CBioReg& reg = *document.Register();
    const CBioRegRecord* first = reg.Animal(1);
    return QStringLiteral("%1 animals, first %2").arg(reg.RecordCount()).arg(first ? first->Name() : QString());
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() && file.flush();
}

int SaveChild(const QString& path)
{
    Prepare();
    CDocument document;
    Fill(document, QStringLiteral("New"), kNewAnimals);
    std::printf("saving\n");
    std::fflush(stdout);
    const CCmnSafeSaveResult result = SafeSave(document, path);
    std::printf("saved\n");
    std::fflush(stdout);
    CBioTerminologySettings::DestroyGlobal();
    if (!result.error.isEmpty())
    {
        std::fprintf(stderr, "%s\n", qPrintable(result.error));
        return 1;
    }
    return 0;
}
}

class CSafeSaveKillTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void killedWhileSaving();
    void fullDisk();

private:
    // Starts the saving program and waits until it begins to save.
    bool StartChild(QProcess& child, const QString& path);
    // Fails the save with a full disk below the path and checks that the old file stays.
    void CheckFullDiskSave(const QString& path);

    QTemporaryDir m_dir;
    QByteArray m_old;
};

void CSafeSaveKillTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    Prepare();
    CDocument document;
    Fill(document, QStringLiteral("Old"), kOldAnimals);
    const QString path = m_dir.filePath(QStringLiteral("old.vor"));
    QCOMPARE(SafeSave(document, path).error, QString());
    m_old = ReadAll(path);
    QCOMPARE(Describe(m_old), QStringLiteral("1000 animals, first Old 0"));
}

void CSafeSaveKillTest::cleanupTestCase()
{
    CBioTerminologySettings::DestroyGlobal();
}

bool CSafeSaveKillTest::StartChild(QProcess& child, const QString& path)
{
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--save-child"), path});
    if (!child.waitForStarted(30000))
        return false;
    while (!child.canReadLine())
        if (!child.waitForReadyRead(120000))
            return false;
    return child.readLine().trimmed() == "saving";
}

// SIGKILL at random moments of the save: afterwards the file under the path is the
// old or the new file, byte for byte, and both open.
void CSafeSaveKillTest::killedWhileSaving()
{
    const QString path = m_dir.filePath(QStringLiteral("Herd.vor"));

    // One save left to finish gives the new file and how long the save takes.
    QVERIFY(WriteAll(path, m_old));
    QProcess full;
    QVERIFY(StartChild(full, path));
    QElapsedTimer saveTimer;
    saveTimer.start();
    while (!full.canReadLine())
        QVERIFY(full.waitForReadyRead(300000));
    QCOMPARE(full.readLine().trimmed(), QByteArray("saved"));
    // The save alone, without the program's ending.
    const qint64 saveMs = qMax<qint64>(1, saveTimer.elapsed());
    QVERIFY(full.waitForFinished(300000));
    QCOMPARE(full.exitStatus(), QProcess::NormalExit);
    QCOMPARE(full.exitCode(), 0);
    const QByteArray newFile = ReadAll(path);
    QCOMPARE(Describe(newFile), QStringLiteral("100000 animals, first New 0"));

    const SKillRun run = KillRun();
    QRandomGenerator random(run.seed);
    QElapsedTimer rounds;
    rounds.start();
    int oldCount = 0;
    int newCount = 0;
    const int leastRounds = qMin(kLeastRounds, run.rounds);
    for (int round = 0; round < run.rounds
                        && (round < leastRounds || run.budgetSeconds == 0 || rounds.elapsed() < run.budgetSeconds * 1000);
         ++round)
    {
        QVERIFY(WriteAll(path, m_old));
        QProcess child;
        QVERIFY(StartChild(child, path));
        // Most kills fall inside the save, a few just after it.
        const int delay = int(random.bounded(quint32(saveMs + saveMs / 10 + 1)));
        QThread::msleep(ulong(delay));
        child.kill();
        QVERIFY(child.waitForFinished(60000));

        const QByteArray now = ReadAll(path);
        const QString what = QStringLiteral("round %1, killed after %2 of %3 ms").arg(round).arg(delay).arg(saveMs);
        QVERIFY2(now == m_old || now == newFile, qPrintable(what + QStringLiteral(": damaged or missing file")));
        (now == m_old ? oldCount : newCount)++;
        if ((round + 1) % 100 == 0)
            qInfo("%d rounds in %lld s: the old file %d times, the new file %d times", round + 1,
                  rounds.elapsed() / 1000, oldCount, newCount);
    }
    qInfo("%d rounds in %lld s (seed %u): the old file %d times, the new file %d times", oldCount + newCount,
          rounds.elapsed() / 1000, run.seed, oldCount, newCount);
    QVERIFY(oldCount + newCount >= leastRounds);
}

void CSafeSaveKillTest::CheckFullDiskSave(const QString& path)
{
    QVERIFY(WriteAll(path, m_old));
    CDocument document;
    Fill(document, QStringLiteral("New"), kNewAnimals);
    const CCmnSafeSaveResult result = SafeSave(document, path);
    QVERIFY2(!result.error.isEmpty(), "a save that did not fit was reported as done");
    QCOMPARE(ReadAll(path), m_old);
    QVERIFY(!QFile::exists(CmnSafeSaveTemporaryName(path)));
}

// A disk that fills up while the document is compressed into the temporary: the
// save fails with a message and the old file stays as it was. The size limit of the
// process makes writes fail as a full disk does; where the test may mount, a small
// tmpfs is the real full disk.
void CSafeSaveKillTest::fullDisk()
{
    {
        const QString path = m_dir.filePath(QStringLiteral("Limited.vor"));
        struct rlimit saved;
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = saved;
        small.rlim_cur = rlim_t(m_old.size() + 4096);
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
        CheckFullDiskSave(path);
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
    }

    const QString mountPoint = m_dir.filePath(QStringLiteral("small"));
    QVERIFY(QDir().mkpath(mountPoint));
    const QByteArray options = "size=" + QByteArray::number(m_old.size() * 3 / 2 + 8192);
    if (::mount("tmpfs", QFile::encodeName(mountPoint).constData(), "tmpfs", 0, options.constData()) != 0)
    {
        qInfo("no tmpfs could be mounted here; the size limit stood for the full disk");
        return;
    }
    CheckFullDiskSave(mountPoint + QStringLiteral("/Herd.vor"));
    ::umount(QFile::encodeName(mountPoint).constData());
}

int main(int argc, char* argv[])
{
    if (argc == 3 && qstrcmp(argv[1], "--save-child") == 0)
    {
        QCoreApplication app(argc, argv);
        return SaveChild(QString::fromLocal8Bit(argv[2]));
    }
    VorlinTest::PrepareEnvironment();
    RaiseWatchdog();
    QTEST_MAIN_IMPL(CSafeSaveKillTest)
}

#include "SafeSaveKillTest.moc"
