#pragma once

#include <QString>

class CCmnDataExchange;
class QLineEdit;

// Reads the number typed into a line edit whole, in the edit's number format
// (CCmnTypedNumber), and refuses it as the data exchange refuses a box: an empty text
// ("A value is required in the '%1' box"), a text that is no number of its kind
// ("Please enter a whole number in the '%1' box"), or one past a limit, with that
// limit (a number past what the type holds among them). The
// refusal names the box by the label given, selects the text and gives the box the
// keyboard; the text stays as typed. True, with *number set, for a number within
// minimum..maximum; the limits are written with limitDecimals decimals.
bool CmnDxTypedNumber(CCmnDataExchange& context, QLineEdit* edit, const QString& label, bool fWhole, double minimum,
                      double maximum, int limitDecimals, double* number);
// The same for a text taken from the edit's text, such as the number before a
// trailing unit ("40" of "40%").
bool CmnDxTypedNumber(CCmnDataExchange& context, const QString& text, QLineEdit* edit, const QString& label,
                      bool fWhole, double minimum, double maximum, int limitDecimals, double* number);
