#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

// HTML escaping of user text: '"', '&', '<' and '>' become "&quot;", "&amp;",
// "&lt;" and "&gt;"; with breaks, a line feed becomes "<br/>". Nothing else is
// touched (the apostrophe included), so escaped text may stand in element content
// and in double-quoted attribute values. 8-bit forms take each byte as the
// Latin-1 character of the same code.

// ---- Cores ---------------------------------------------------------------
QString CmnHtmlEscapeChars(const QChar* chars, int length, bool newlineToBreak);
QString CmnHtmlEscapeLatin1Chars(const char* chars, int length, bool newlineToBreak);
QString CmnHtmlEscapeChar(QChar ch, bool newlineToBreak);
QString CmnHtmlEscapeLatin1Char(char ch, bool newlineToBreak);

// ---- Thin forms ----------------------------------------------------------
QString CmnHtmlEscape(const QString& text);
QString CmnHtmlEscapeWithBreaks(const QString& text);
// Zero-terminated strings; a null pointer gives the empty text.
QString CmnHtmlEscapeLatin1(const char* text);
QString CmnHtmlEscapeLatin1WithBreaks(const char* text);
QString CmnHtmlEscapeChar(QChar ch);
QString CmnHtmlEscapeCharWithBreaks(QChar ch);
QString CmnHtmlEscapeLatin1Char(char ch);
QString CmnHtmlEscapeLatin1CharWithBreaks(char ch);

// ---- Pairs: escaped first, the separator as given (it may be markup), escaped second
QString CmnHtmlEscapePair(const QString& first, const QString& separator, const QString& second);
QString CmnHtmlEscapePair(const char* first, const QString& separator, const char* second);

// ---- Lists, all with breaks ------------------------------------------------
// The non-blank lines, each trimmed, separated by "<br/>".
QString CmnHtmlEscapeLines(const QStringList& lines);
// The non-blank items, each trimmed, joined by the separator and a blank; the
// separator is escaped with the rest.
QString CmnHtmlEscapeJoined(const QStringList& items, QChar separator);
// "a, b, c"
QString CmnHtmlEscapeCommaList(const QStringList& items);
// The items with two blanks between each two of them.
QString CmnHtmlEscapeSpaceList(const QStringList& items);

// ---- List functions under the list forms -----------------------------------
// Transforms every non-empty item by the item mode (0 as it is, 1 without leading
// white space, 2 without trailing white space, 3 as 2 and a final "." added, 4
// trimmed, 5 as 4 and a final "." added; other modes act as 0), then removes
// empty items by the blank mode (0 none, 1 those at the start and at the end,
// 2 all).
QStringList CmnTidyStringList(const QStringList& list, int itemMode, int blankMode);
// The non-empty items, each without a trailing run of separator characters, with
// the separator (unless null) and then, when asked, one blank between each two.
QString CmnJoinWithSeparatorChar(const QStringList& list, QChar separator, bool blankAfterSeparator);

// ---- Pass-through ----------------------------------------------------------
// Marks a text that is already HTML or markup and goes on unescaped.
QString CmnCopyString(const QString& text);
// Decodes a zero-terminated UTF-8 string; a null pointer gives the empty text.
QString CmnCopyString(const char* utf8);
