#pragma once

#include <QString>

// Line endings, by the code the text-file writer uses: 0 CR, 1 LF, 2 CR LF.
// Every other code means LF.

// The characters of the line ending.
QString CmnLineEndingChars(int code);
// "CR", "LF" or "CR+LF".
QString CmnLineEndingName(int code);
