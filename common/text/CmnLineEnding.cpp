/*
 * Maps a line-ending code to its characters and to its short name; codes 0 and 2 pick CR and CR
 * LF, and every other code falls to LF.
 */
#include "common/text/CmnLineEnding.h"

QString CmnLineEndingChars(int code)
{
    switch (code) {
    case 0:
        return QStringLiteral("\r");
    case 2:
        return QStringLiteral("\r\n");
    default:
        return QStringLiteral("\n");
    }
}

QString CmnLineEndingName(int code)
{
    switch (code) {
    case 0:
        return QStringLiteral("CR");
    case 2:
        return QStringLiteral("CR+LF");
    default:
        return QStringLiteral("LF");
    }
}
