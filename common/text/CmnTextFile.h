#pragma once

#include <QIODevice>
#include <QString>
#include <QStringList>

class CCmnTextEncoding;

// Whole text files, line lists and file error texts. Errors come back as short
// lower-case texts ("write error", "unknown/invalid codec 'X'"), empty for success,
// for the caller to put into its own message.

// All lines of a text file in its detected encoding. *pfOk (when given) tells
// whether the file could be opened and decoded.
QStringList CmnReadTextFileLines(const QString& path, bool* pfOk = nullptr);
// The same with the encoding given instead of detected.
QStringList CmnReadTextFileLines(const QString& path, const CCmnTextEncoding& encoding, bool* pfOk);
// The path without its extension, then the suffix, "." and the extension.
QString CmnSuffixedFilePath(const QString& path, const QString& extension, const QString& suffix);
QStringList CmnReadSuffixedTextFileLines(const QString& path, const QString& extension, const QString& suffix);

// Writes the lines as a text file opened with the mode. When appending to a file
// that already has content, no byte-order mark is written in the middle of it.
QString CmnWriteTextFileLines(const QString& path, const QStringList& lines, QIODevice::OpenMode mode,
                              const CCmnTextEncoding& encoding);
// Truncates an existing file.
QString CmnWriteTextFile(const QString& path, const QStringList& lines, const CCmnTextEncoding& encoding);
QString CmnAppendTextFile(const QString& path, const QStringList& lines, const CCmnTextEncoding& encoding);

// The lines without those that begin with "#" (nothing is trimmed).
QStringList CmnRemoveCommentLines(const QStringList& lines);
// A line that begins with "+" is appended, without the "+", to the line before it.
QStringList CmnJoinContinuationLines(const QStringList& lines);

// The text of a QFileDevice::FileError code ("read error", "write error", ...);
// empty for no error, "unknown error" for a code it does not know.
QString CmnFileErrorText(int code);
