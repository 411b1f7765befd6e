#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// Filters lines through conditional directives tested against a set of defined
// symbols: "#IFDEF S", "#IFNDEF S", "#ELSIF S", "#ELSE" and "#ENDIF" (keywords in any
// case; "!S" tests that S is not defined; "//" starts a comment on a directive line).
// Lines are trimmed and blank ones dropped. Returns the kept lines; *error (when
// given) gets the first error, "line N, ...", or stays empty. Processing stops at
// the first error, returning the lines kept so far.
QStringList CmnPreprocessLines(const QStringList& lines, const QSet<QString>& symbols, QString* error);
