/*
 * Names the text cases for display and converts a string or a list into a case, using the kit's
 * string helpers for title and sentence case.
 */
#include "common/widgets/CmnTextCase.h"

#include "common/text/CmnString.h"

QString CmnTextCaseText(ECmnTextCase textCase)
{
    switch (textCase) {
    case CmnTextCase_None:
        return QStringLiteral("None");
    case CmnTextCase_Upper:
        return QStringLiteral("Upper Case");
    case CmnTextCase_Lower:
        return QStringLiteral("Lower Case");
    case CmnTextCase_Title:
        return QStringLiteral("Title");
    case CmnTextCase_Sentence:
        return QStringLiteral("Sentence");
    }
    // Only reached for a value outside the enumeration, since every named case returns above.
    return QStringLiteral("??");
}

QString CmnApplyTextCase(const QString& text, ECmnTextCase textCase)
{
    switch (textCase) {
    case CmnTextCase_Upper:
        return text.toUpper();
    case CmnTextCase_Lower:
        return text.toLower();
    case CmnTextCase_Title:
        return CmnToTitleCase(text);
    case CmnTextCase_Sentence:
        return CmnToSentenceCase(text);
    case CmnTextCase_None:
        break;
    }
    // None, and any value outside the enumeration, return the text unchanged.
    return text;
}

QStringList CmnApplyTextCaseToList(const QStringList& list, ECmnTextCase textCase)
{
    switch (textCase) {
    case CmnTextCase_Upper:
    case CmnTextCase_Lower:
    // These cases depend on each string alone, so each goes through CmnApplyTextCase by itself.
    case CmnTextCase_Title: {
        QStringList result;
        for (const QString& s : list)
            result.append(CmnApplyTextCase(s, textCase));
        return result;
    }
    case CmnTextCase_Sentence:
        return CmnToSentenceCaseList(list);
    case CmnTextCase_None:
        break;
    }
    return list;
}
