#include "common/text/CmnParallel.h"

#include <QByteArray>
#include <QFile>
#include <QList>

#include <cmath>
#include <limits>

#ifdef Q_OS_LINUX
#include <sched.h>
#endif

namespace
{
QByteArray ReadSmallFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    // The files read here hold one short line; a larger one is not what we look for.
    return file.read(4096).trimmed();
}

// The smallest quota of the control groups the process is in and their parents, in
// whole processors; 0 where none is set. The groups do not change while the program
// runs (a container's limit is set when it starts), so they are read once.
int ReadCpuQuotaProcessors()
{
    int best = 0;
    const auto take = [&best](int processors) {
        if (processors > 0 && (best == 0 || processors < best))
            best = processors;
    };
    const QList<QByteArray> groups = ReadSmallFile(QStringLiteral("/proc/self/cgroup")).split('\n');
    for (const QByteArray& line : groups)
    {
        // "hierarchy-id:controllers:path"; the unified hierarchy has id 0 and no
        // controllers, the older one names "cpu" among its controllers.
        const int first = line.indexOf(':');
        const int second = first < 0 ? -1 : line.indexOf(':', first + 1);
        if (second < 0)
            continue;
        const QByteArray id = line.left(first);
        const QList<QByteArray> controllers = line.mid(first + 1, second - first - 1).split(',');
        QByteArray path = line.mid(second + 1);
        if (!path.startsWith('/') || path.contains("/.."))
            continue;
        const bool fUnified = id == "0" && controllers == QList<QByteArray>{QByteArray()};
        const bool fCpu = controllers.contains("cpu");
        if (!fUnified && !fCpu)
            continue;
        // In a container the group's own path is often not visible; its limit then
        // stands at the root of the mounted hierarchy, which the walk up reaches.
        for (;;)
        {
            if (fUnified)
            {
                const QString base = QStringLiteral("/sys/fs/cgroup") + QString::fromUtf8(path);
                QByteArray text = ReadSmallFile(base + QStringLiteral("/cpu.max"));
                if (text.isEmpty())
                    text = ReadSmallFile(QStringLiteral("/sys/fs/cgroup/unified") + QString::fromUtf8(path) +
                                         QStringLiteral("/cpu.max"));
                take(CmnCpuQuotaProcessors(text));
            }
            else
            {
                for (const char* mount : {"/sys/fs/cgroup/cpu", "/sys/fs/cgroup/cpu,cpuacct"})
                {
                    const QString base = QString::fromLatin1(mount) + QString::fromUtf8(path);
                    const QByteArray quota = ReadSmallFile(base + QStringLiteral("/cpu.cfs_quota_us"));
                    const QByteArray period = ReadSmallFile(base + QStringLiteral("/cpu.cfs_period_us"));
                    if (!quota.isEmpty() && !period.isEmpty())
                    {
                        take(CmnCpuQuotaProcessors(quota + ' ' + period));
                        break;
                    }
                }
            }
            if (path == "/" || path.isEmpty())
                break;
            path.truncate(path.lastIndexOf('/'));
            if (path.isEmpty())
                path = "/";
        }
    }
    return best;
}

int CpuQuotaProcessors()
{
    static const int processors = ReadCpuQuotaProcessors();
    return processors;
}
} // namespace

int CmnCpuQuotaProcessors(const QByteArray& quotaAndPeriod)
{
    const QList<QByteArray> parts = quotaAndPeriod.simplified().split(' ');
    if (parts.size() != 2)
        return 0;
    bool fQuota = false;
    bool fPeriod = false;
    const qint64 quota = parts[0].toLongLong(&fQuota);
    const qint64 period = parts[1].toLongLong(&fPeriod);
    // "max" (or -1 in the older form) is no limit.
    if (!fQuota || !fPeriod || quota <= 0 || period <= 0)
        return 0;
    // A quota of one and a half processors keeps two busy for part of the time: round
    // up, so that a limit below one still leaves the calling thread.
    const qint64 processors = quota / period + (quota % period != 0 ? 1 : 0);
    return int(qMin<qint64>(processors, std::numeric_limits<int>::max()));
}

int CmnProcessorsAllowed()
{
    int processors = 0;
#ifdef Q_OS_LINUX
    // The processors the scheduler may run this process on (taskset, a container's
    // cpuset): the machine may have more, but threads beyond these only take turns.
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0)
        processors = CPU_COUNT(&set);
#endif
    if (processors <= 0)
        processors = int(std::thread::hardware_concurrency());
    const int quota = CpuQuotaProcessors();
    if (quota > 0 && (processors <= 0 || quota < processors))
        processors = quota;
    return qMax(1, processors);
}

int CmnParallelThreads()
{
    // The cores are shared with the rest of the desktop; more than eight pieces of
    // one sort gain nothing.
    return qBound(1, CmnProcessorsAllowed(), 8);
}
