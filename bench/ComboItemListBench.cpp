// The drop-down list of a field's values over a register of 100,000 records with a
// different value in every record (a registration number, say): the values are
// queued one record at a time and merged in one batch when the list is first read.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QVector>

#include <cstring>

#include "common/text/CmnNormalize.h"
#include "common/widgets/CmnComboItemList.h"

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const bool smoke = argc > 1 && std::strcmp(argv[1], "--smoke") == 0;
    const int count = smoke ? 2000 : 100000;
    QTextStream out(stdout);

    QVector<QString> values;
    values.reserve(count);
    for (int i = 0; i < count; ++i)
        values.append(QStringLiteral("Reg-%1/%2").arg((i * 7919) % 1000003).arg(i % 97));

    QElapsedTimer timer;
    timer.start();
    QVector<CCmnComboItemListEntry> entries;
    entries.reserve(count);
    for (const QString& value : values)
        entries.append(CCmnComboItemListEntry{CmnNormalizeText(value, 5), value.toUpper(), value});
    const double keysMs = double(timer.nsecsElapsed()) / 1e6;

    CCmnComboItemList list;
    timer.restart();
    for (const CCmnComboItemListEntry& entry : entries)
        list.Insert(entry);
    const double queueMs = double(timer.nsecsElapsed()) / 1e6;
    timer.restart();
    const int size = list.Count();
    const double applyMs = double(timer.nsecsElapsed()) / 1e6;

    // The same values again (a rebuild of the metadata queues them all anew).
    timer.restart();
    for (const CCmnComboItemListEntry& entry : entries)
        list.Insert(entry);
    const int again = list.Count();
    const double againMs = double(timer.nsecsElapsed()) / 1e6;

    out << count << " unique values: keys made in " << keysMs << " ms, queued in " << queueMs << " ms, merged in "
        << applyMs << " ms (" << size << " entries); queued and merged again in " << againMs << " ms (" << again
        << " entries)\n";
    return size == count && again == count ? 0 : 1;
}
