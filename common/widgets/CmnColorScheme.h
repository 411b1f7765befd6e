#pragma once

#include <QString>
#include <QStringList>

class CCmnSettingsExchanger;

// Colour schemes: five named sets of eight colours ("Sepia", "Desert", "Slate",
// "High Contrast", "Black & White") with their keys. Colour 1 is white, colour 2
// the darkest tone, colour 3 the strong middle tone and colour 5 the palest tint.
// The resources hold tab images drawn in each scheme's colours under
// ":/cmn/colorscheme/" (tab_left, tab_left_current, tab_right, tab_right_current
// and tab_bkgd, "-" + key + ".gif").

// Appends the five keys and their display names, in list order.
void CmnColorSchemeNames(QStringList& keys, QStringList& names);
// The eight colours (texts the toolkit parses as colours) of the scheme; any
// other key, compared case-sensitively, gives the "Black & White" colours.
void CmnColorSchemeColors(const QString& key, QString& colour1, QString& colour2, QString& colour3,
                          QString& colour4, QString& colour5, QString& colour6, QString& colour7,
                          QString& colour8);
bool CmnIsColorScheme(const QString& key);
// "SEPIA".
QString CmnDefaultColorScheme();
// The key under "id"; a load without a stored value gives the default key.
void CmnExchangeColorScheme(QString& key, CCmnSettingsExchanger& exchanger, const QString& defaultKey);
// The resource path of one tab image of the scheme, for example
// ":/cmn/colorscheme/tab_left-SEPIA.gif" for ("tab_left", "SEPIA").
QString CmnColorSchemeImagePath(const QString& part, const QString& key);
