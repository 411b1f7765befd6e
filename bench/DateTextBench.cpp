// Date texts at register scale: writing the dates of 100,000 animals in the user's
// date-entry pattern (record lists, exports) and reading them back (the text import
// reads a column of dates with one pattern).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QTextStream>

#include <cstring>

#include "common/dates/CmnDate.h"

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const bool smoke = argc > 1 && std::strcmp(argv[1], "--smoke") == 0;
    const int count = smoke ? 1000 : 100000;

    // Days, months and years mixed, as a register of animals has them.
    QVector<CCmnDate> dates;
    for (int i = 0; i < count; ++i) {
        CCmnDate date = CCmnDate::FromDayNumbers(2440000 + i % 20000, 2440000 + i % 20000, ECmnCalendar::Gregorian);
        if (i % 7 == 0)
            date.ToMonth();
        else if (i % 11 == 0)
            date.ToYear();
        dates.append(date);
    }

    QTextStream out(stdout);
    QElapsedTimer timer;
    qint64 checksum = 0;
    for (const QString& pattern : {QStringLiteral("[mm/[dd/]]yyyy"), QStringLiteral("[[d ]mmmm ]yyyy")}) {
        QStringList texts;
        texts.reserve(count);
        timer.start();
        for (const CCmnDate& date : dates)
            texts.append(date.ToString(pattern, ECmnCalendar::Gregorian));
        const double formatMs = double(timer.nsecsElapsed()) / 1e6;

        timer.restart();
        for (const QString& text : texts)
            checksum += CCmnDate::Parse(text, pattern, ECmnCalendar::Gregorian).FirstDayNumber();
        const double parseMs = double(timer.nsecsElapsed()) / 1e6;

        out << pattern << ": " << count << " dates written in " << formatMs << " ms, read in " << parseMs << " ms\n";
    }
    out << "(checksum " << checksum << ")\n";
    return 0;
}
