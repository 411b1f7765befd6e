#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QString>

#include <ctime>
#include <thread>

#include <sys/resource.h>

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
// (minor page faults), and the most memory it has held, in KiB. On a virtual machine
// each such page costs about as much as reading a record, and unlike the times the
// counts do not change with how busy the machine is.
inline long BenchMinorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

inline long BenchPeakKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The conditions a run is measured in: the cores and how busy the machine was (the
// load averages over 1, 5 and 15 minutes), for the line every benchmark starts with.
inline QString BenchConditions()
{
    QString load = QStringLiteral("unknown");
    QFile file(QStringLiteral("/proc/loadavg"));
    if (file.open(QIODevice::ReadOnly))
        load = QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2);
    return QStringLiteral("measured on %1 cores, load average %2 at the start")
        .arg(std::thread::hardware_concurrency())
        .arg(load);
}
