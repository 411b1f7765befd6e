#pragma once

#include <QString>
#include <QStringList>

// Case conversion applied when a text is shown (a field's display case, an
// import column's case).
enum ECmnTextCase : int
{
    CmnTextCase_None = 0,
    CmnTextCase_Upper = 1,
    CmnTextCase_Lower = 2,
    CmnTextCase_Title = 3,
    CmnTextCase_Sentence = 4,
};

// "None", "Upper Case", "Lower Case", "Title", "Sentence"; "??" for any other value.
QString CmnTextCaseText(ECmnTextCase textCase);

// The text in the case; any value outside the enumeration leaves it unchanged.
QString CmnApplyTextCase(const QString& text, ECmnTextCase textCase);

// Each string converted by itself, except sentence case, which runs over the list
// as a whole so that a full stop at the end of one string capitalises the next.
QStringList CmnApplyTextCaseToList(const QStringList& list, ECmnTextCase textCase);
