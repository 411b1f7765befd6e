/*
 * Reads and writes whole text files as lists of lines through the program's reader and writer, and
 * offers small filters over line lists. Reading goes through ReadLines. It opens the file's mapped
 * accessible path, detects the encoding from the whole content when none is given, then rewinds
 * and decodes line by line. Writing opens the path directly and reports failure as readable error
 * text, where an empty string means success.
 */
#include "common/text/CmnTextFile.h"

#include <QFile>

#include "common/text/CmnAccessiblePath.h"
#include "common/text/CmnFileName.h"
#include "common/text/CmnTextEncoding.h"
#include "common/text/CmnTextReader.h"
#include "common/text/CmnTextWriter.h"

namespace
{
// Reads all lines of the file with the encoding, or with the detected one when
// encoding is null.
QStringList ReadLines(const QString& path, const CCmnTextEncoding* encoding, bool* pfOk)
{
    // Cleared first so that every early return reports failure; it is set only after all lines
    // have been read.
    if (pfOk)
        *pfOk = false;
    CCmnAccessiblePath accessible(path);
    QFile file(accessible.MappedPath());
    if (!file.open(QIODevice::ReadOnly))
        return QStringList();

    CCmnTextEncoding detected;
    if (!encoding)
    {
        detected.DetectFromBytes(file.readAll());
        // Detection consumed the whole file, so the reader must start again from the first byte.
        if (!file.seek(0))
            return QStringList();
        encoding = &detected;
    }
    CCmnTextReader reader;
    // Open returns error text, which is empty on success.
    if (!reader.Open(*encoding, &file, nullptr).isEmpty())
        return QStringList(); // the file cannot be decoded: that is a failure too
    QStringList lines;
    while (reader.HasMore())
        lines.append(reader.ReadLine());
    file.close();
    if (pfOk)
        *pfOk = true;
    return lines;
}
}

QStringList CmnReadTextFileLines(const QString& path, bool* pfOk)
{
    return ReadLines(path, nullptr, pfOk);
}

QStringList CmnReadTextFileLines(const QString& path, const CCmnTextEncoding& encoding, bool* pfOk)
{
    return ReadLines(path, &encoding, pfOk);
}

QString CmnSuffixedFilePath(const QString& path, const QString& extension, const QString& suffix)
{
    // Example: if CmnRemoveFileExtension gives "data/list", then suffix "_old" and extension "csv"
    // give "data/list_old.csv".
    return CmnRemoveFileExtension(path) + suffix + QLatin1Char('.') + extension;
}

QStringList CmnReadSuffixedTextFileLines(const QString& path, const QString& extension, const QString& suffix)
{
    // Relies on detection and passes null for pfOk, so a missing or undecodable file yields an
    // empty list with no sign of failure.
    return CmnReadTextFileLines(CmnSuffixedFilePath(path, extension, suffix), nullptr);
}

QString CmnWriteTextFileLines(const QString& path, const QStringList& lines, QIODevice::OpenMode mode,
                              const CCmnTextEncoding& encoding)
{
    QFile file(path);
    // Falls back to the unspecified-error code when open fails without setting an error, so a
    // failed open always returns non-empty text.
    if (!file.open(mode))
        return CmnFileErrorText(file.error() != QFileDevice::NoError ? int(file.error())
                                                                    : int(QFileDevice::UnspecifiedError));
    CCmnTextEncoding effective = encoding;
    // Appending to a file that already has content must not put a mark in the middle of it. A new
    // or empty file still gets one when the encoding asks for it.
    if ((mode & QIODevice::Append) && file.size() > 0)
        effective.fBom = false;
    CCmnTextWriter writer;
    QString error = writer.Open(effective, &file);
    if (!error.isEmpty())
        return error;
    for (const QString& line : lines)
    {
        error = writer.WriteLine(line);
        if (!error.isEmpty())
        {
            // Lines written before the failing one stay in the file.
            file.close();
            return error;
        }
    }
    // The writer's Close gives the final result, so an error reported there is still returned.
    return writer.Close();
}

QString CmnWriteTextFile(const QString& path, const QStringList& lines, const CCmnTextEncoding& encoding)
{
    // Without Append, WriteOnly truncates an existing file in Qt.
    return CmnWriteTextFileLines(path, lines, QIODevice::WriteOnly, encoding);
}

QString CmnAppendTextFile(const QString& path, const QStringList& lines, const CCmnTextEncoding& encoding)
{
    return CmnWriteTextFileLines(path, lines, QIODevice::WriteOnly | QIODevice::Append, encoding);
}

QStringList CmnRemoveCommentLines(const QStringList& lines)
{
    QStringList kept;
    for (const QString& line : lines)
        if (!line.startsWith(QLatin1Char('#')))
            kept.append(line);
    return kept;
}

QStringList CmnJoinContinuationLines(const QStringList& lines)
{
    QStringList joined;
    for (const QString& line : lines)
    {
        // Example: "a", "+b", "+c", "d" give "abc", "d". A "+" line with nothing before it becomes
        // a line of its own, without the "+".
        if (line.startsWith(QLatin1Char('+')) && !joined.isEmpty())
            joined.last() += line.midRef(1);
        else if (line.startsWith(QLatin1Char('+')))
            joined.append(line.mid(1));
        else
            joined.append(line);
    }
    return joined;
}

QString CmnFileErrorText(int code)
{
    // The codes follow the order of QFileDevice::FileError. Code 0 is NoError, and its empty text
    // is what callers read as success.
    switch (code)
    {
    case 0:
        return QString();
    case 1:
        return QStringLiteral("read error");
    case 2:
        return QStringLiteral("write error");
    case 3:
        return QStringLiteral("fatal file error");
    case 4:
        return QStringLiteral("resource error");
    case 5:
        return QStringLiteral("open error (possibly the file does not exist)");
    case 6:
        return QStringLiteral("aborted");
    case 7:
        return QStringLiteral("timeout");
    case 8:
        return QStringLiteral("unspecified error");
    case 9:
        return QStringLiteral("failed to delete");
    case 10:
        return QStringLiteral("failed to rename");
    case 11:
        return QStringLiteral("file position error");
    case 12:
        return QStringLiteral("failed to resize");
    case 13:
        return QStringLiteral("file access error");
    case 14:
        return QStringLiteral("copy error");
    default:
        return QStringLiteral("unknown error");
    }
}
