/*
 * Holds the scheme table in an unnamed namespace and answers each query by scanning it from the
 * start, comparing keys exactly. Display names are translated in the "CmnColorScheme" context as
 * they are read. Nothing here changes state, so the calls may come in any order.
 */
#include "common/widgets/CmnColorScheme.h"

#include <QCoreApplication>

#include "common/text/CmnSettingsExchanger.h"

namespace
{
// One table row: the key, the untranslated display name and the eight colour texts in slot order.
struct CScheme
{
    const char* key;
    const char* name;
    const char* colours[8];
};

// Row order is the order CmnColorSchemeNames reports; row 0 is the default and row 4 the fallback
// of CmnColorSchemeColors, so reordering rows changes both.
const CScheme Schemes[] = {
    {"SEPIA", "Sepia", {"white", "#4C2626", "#BA7474", "#E4C6C6", "#FBF7F7", "#F3E5E5", "#E8CECE", "#DEB8B8"}},
    {"DESERT", "Desert", {"white", "#4A402E", "#B09E7C", "#D5CCBB", "#F4F1EC", "#E6DFD2", "#D5CCBB", "#C6BAA2"}},
    {"SLATE", "Slate", {"white", "#243740", "#4F798D", "#AAC4D0", "#EBF3F5", "#D0E3E8", "#AAC4D0", "#91B3C3"}},
    {"HIGHCONTRAST", "High Contrast", {"white", "black", "#888888", "white", "white", "#eeeeee", "yellow", "red"}},
    {"GREY", "Black & White", {"white", "black", "#888888", "#DDDDDD", "#F0F0F0", "#E8E8E8", "#DDDDDD", "#D0D0D0"}},
};
}

void CmnColorSchemeNames(QStringList& keys, QStringList& names)
{
    for (const CScheme& scheme : Schemes)
    {
        keys.append(QString::fromLatin1(scheme.key));
        // Translated on each call, so a translator installed later takes effect on the next call.
        names.append(QCoreApplication::translate("CmnColorScheme", scheme.name));
    }
}

void CmnColorSchemeColors(const QString& key, QString& colour1, QString& colour2, QString& colour3,
                          QString& colour4, QString& colour5, QString& colour6, QString& colour7,
                          QString& colour8)
{
    const CScheme* found = &Schemes[4];
    // The scan does not stop at a match; the keys are distinct, so at most one row matches.
    for (const CScheme& scheme : Schemes)
    {
        if (key == QLatin1String(scheme.key))
            found = &scheme;
    }
    // The pointer array lets one loop fill the eight out-parameters in order, colour1 getting slot
    // 0.
    QString* out[8] = {&colour1, &colour2, &colour3, &colour4, &colour5, &colour6, &colour7, &colour8};
    for (int i = 0; i < 8; ++i)
        *out[i] = QString::fromLatin1(found->colours[i]);
}

bool CmnIsColorScheme(const QString& key)
{
    for (const CScheme& scheme : Schemes)
    {
        if (key == QLatin1String(scheme.key))
            return true;
    }
    return false;
}

QString CmnDefaultColorScheme()
{
    return QString::fromLatin1(Schemes[0].key);
}

void CmnExchangeColorScheme(QString& key, CCmnSettingsExchanger& exchanger, const QString& defaultKey)
{
    // The key is not checked against the table here; an unknown stored key reaches
    // CmnColorSchemeColors and gets the fallback colours.
    exchanger.ExchangeString(QStringLiteral("id"), key, defaultKey);
}

QString CmnColorSchemeImagePath(const QString& part, const QString& key)
{
    return QStringLiteral(":/cmn/colorscheme/") + part + QLatin1Char('-') + key + QStringLiteral(".gif");
}
