#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QString>
#include <QVector>

#include <algorithm>
#include <ctime>
#include <thread>
#include <utility>

#include <sys/resource.h>

#include "common/text/CmnParallel.h"

// Milliseconds since the timer was started or restarted.
inline double BenchMs(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// Processor time of this process so far, all its threads together, in milliseconds.
// Other programs running at the same time disturb it less than the wall clock.
inline double BenchCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The pages of memory the system has handed this process so far on its first touch
// (minor page faults). On a virtual machine each such page costs about as much as
// reading a record, and unlike the times the count does not change with how busy the
// machine is.
inline long BenchMinorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// A figure of this process's /proc/self/status in KiB ("VmRSS:", "VmHWM:"), -1 where
// the system does not give it.
inline long BenchStatusKb(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
    {
        if (line.startsWith(key))
        {
            bool ok = false;
            const long kb = line.mid(int(qstrlen(key))).trimmed().split(' ').value(0).toLong(&ok);
            return ok ? kb : -1;
        }
    }
    return -1;
}

// The most memory this process has held so far, in KiB: the high-water mark of its
// own pages since it started (VmHWM). Not getrusage's ru_maxrss: that keeps the mark
// from before exec, and a benchmark's child process, forked from a benchmark holding
// a large register, starts out counting all the parent's pages as its own until its
// exec. -1 where the system does not give it.
inline long BenchPeakKb()
{
    return BenchStatusKb("VmHWM:");
}

// "1 thread", "8 threads".
inline QString BenchThreads(int count)
{
    return count == 1 ? QStringLiteral("1 thread") : QStringLiteral("%1 threads").arg(count);
}

// The conditions a run is measured in, for the line every benchmark starts with: the
// machine's cores, the processors this process may run on (its affinity mask, as
// taskset sets it, or a container's processor quota) and so the threads parallel work
// uses, and how busy the machine was (the load averages over 1, 5 and 15 minutes).
inline QString BenchConditions()
{
    QString load = QStringLiteral("unknown");
    QFile file(QStringLiteral("/proc/loadavg"));
    if (file.open(QIODevice::ReadOnly))
        load = QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2);
    return QStringLiteral("measured on %1 cores, of which this process may use %2, so parallel work uses %3; "
                          "load average %4 at the start")
        .arg(std::thread::hardware_concurrency())
        .arg(CmnProcessorsAllowed())
        .arg(BenchThreads(CmnParallelThreads()))
        .arg(load);
}

// The figures of one measurement taken several times.
struct SBenchFigures
{
    QVector<double> values;

    void Add(double value) { values.append(value); }
    double Min() const { return values.isEmpty() ? 0 : *std::min_element(values.begin(), values.end()); }
    double Max() const { return values.isEmpty() ? 0 : *std::max_element(values.begin(), values.end()); }
    double Median() const
    {
        if (values.isEmpty())
            return 0;
        QVector<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        const int n = sorted.size();
        return n % 2 ? sorted.at(n / 2) : (sorted.at(n / 2 - 1) + sorted.at(n / 2)) / 2;
    }
};

// "min / median ms".
inline QString BenchMinMedian(const SBenchFigures& figures)
{
    return QStringLiteral("%1 / %2 ms").arg(figures.Min(), 0, 'f', 1).arg(figures.Median(), 0, 'f', 1);
}

// How many times b's figures a's are, of the minimums and of the medians: "x / y x".
inline QString BenchRatio(const SBenchFigures& a, const SBenchFigures& b)
{
    if (b.Min() <= 0 || b.Median() <= 0)
        return QStringLiteral("-");
    return QStringLiteral("%1 / %2 x").arg(a.Min() / b.Min(), 0, 'f', 2).arg(a.Median() / b.Median(), 0, 'f', 2);
}

// A delimited file of count animals in generations of at least 20 (a 25th of them
// when there are more), in shuffled order after the header line, so that many sires
// and dams are named before their own lines come. From the second generation on each
// animal has a sire (an odd ID, a male) and a dam (an even ID) drawn from the
// generation before. line(id, generation, sire, dam) gives the animal's line, ending
// in a line feed; sire and dam are empty in the first generation. The same count
// gives the same file.
template <typename Line>
QByteArray BenchGenerationsFile(int count, const QByteArray& header, Line line)
{
    QRandomGenerator random(4711);
    const int perGeneration = qMax(20, count / 25);
    QVector<QByteArray> lines;
    lines.reserve(count);
    for (int id = 1; id <= count; ++id)
    {
        const int generation = (id - 1) / perGeneration;
        QByteArray sire, dam;
        if (generation > 0)
        {
            const int first = (generation - 1) * perGeneration + 1;
            sire = QByteArray::number(first + 2 * int(random.bounded(perGeneration / 2)));
            dam = QByteArray::number(first + 1 + 2 * int(random.bounded(perGeneration / 2)));
        }
        lines.append(line(id, generation, sire, dam));
    }
    for (int i = lines.size() - 1; i > 0; --i)
        std::swap(lines[i], lines[int(random.bounded(i + 1))]);
    QByteArray file = header;
    for (const QByteArray& one : qAsConst(lines))
        file += one;
    return file;
}
