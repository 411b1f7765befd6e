#include "common/widgets/CmnFontDescription.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

#include "common/text/CmnString.h"

namespace
{
QStringList FontParts(const QString& text)
{
    QStringList parts = text.split(QLatin1Char(';'), Qt::KeepEmptyParts);
    while (parts.size() < 3)
        parts.append(QString());
    return parts;
}

// The font with its regular weight and upright slant given as such instead of by
// the style's name.
QFont PlainRegular(QFont font)
{
    font.setStyleName(QString());
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    return font;
}

// Whether the named style is the face's regular one ("Regular", "Book", "Roman"):
// upright, of normal weight, and the font the database gives for that weight and
// slant alone (not a condensed or other variant of the same weight). Such a style
// is better given as weight and slant, since a style name outweighs the bold and
// italic marks of the text drawn in the font.
bool IsPlainRegularStyle(const QFontDatabase& database, const QString& face, const QString& style, const QFont& font)
{
    if (database.italic(face, style) || database.weight(face, style) != QFont::Normal)
        return false;
    const QFontInfo named(font);
    const QFontInfo plain(PlainRegular(font));
    return plain.family() == named.family() && plain.styleName() == named.styleName()
           && !plain.bold() && !plain.italic();
}
}

QString CmnChooseDefaultFontFace(const QStringList& families)
{
    if (families.contains(QStringLiteral("Georgia")))
        return QStringLiteral("Georgia");
    if (families.contains(QStringLiteral("Palatino")))
        return QStringLiteral("Palatino");
    return QStringLiteral("Times New Roman");
}

const QString& CmnDefaultFontFace()
{
    static const QString face = CmnChooseDefaultFontFace(QFontDatabase().families());
    return face;
}

CCmnFontDescription::CCmnFontDescription(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(';'), Qt::KeepEmptyParts);
    face = !parts.isEmpty() && !parts.at(0).isEmpty() ? parts.at(0) : CmnDefaultFontFace();
    if (parts.size() >= 2)
    {
        bool fOk = false;
        const int number = parts.at(1).toInt(&fOk, 10);
        size = fOk ? number : 0;
    }
    if (parts.size() >= 3)
        style = parts.at(2);
}

QString CCmnFontDescription::ToText() const
{
    return face + QLatin1Char(';') + CmnIntToString(size) + QLatin1Char(';') + style;
}

QString CmnFontTextWithDefaults(const QString& text, const QString& defaults)
{
    QStringList parts = FontParts(text);
    const QStringList defaultParts = FontParts(defaults);
    if (parts.at(0).isEmpty())
        parts[0] = defaultParts.at(0);
    if (parts.at(1).isEmpty() || parts.at(1) == QLatin1String("0"))
        parts[1] = defaultParts.at(1);
    if (parts.at(2).isEmpty())
        parts[2] = defaultParts.at(2);
    return parts.join(QLatin1Char(';'));
}

QString CmnFontTextWithoutSize(const QString& text)
{
    QStringList parts = FontParts(text);
    parts[1].clear();
    return parts.join(QLatin1Char(';'));
}

QString CmnFontTextSizeOnly(const QString& text)
{
    QStringList parts = FontParts(text);
    parts[0].clear();
    parts[2].clear();
    return parts.join(QLatin1Char(';'));
}

QFont CmnFontFromText(const QString& text, CCmnFontDescription* effective)
{
    CCmnFontDescription description(text);
    QFontDatabase database;
    QFont font = database.font(description.face, description.style, description.size);
    // Without a style the font database still names the face's regular style, and a
    // named style outweighs the bold and italic marks of a text drawn in the font:
    // the field labels of a chart lost their bold once a face was chosen.
    if (description.style.isEmpty())
        font.setStyleName(QString());
    else if (IsPlainRegularStyle(database, description.face, description.style, font))
        font = PlainRegular(font);
    if (effective)
    {
        if (description.size <= 0)
            description.size = font.pointSize();
        if (description.style.isEmpty())
            description.style = database.styleString(font);
        *effective = description;
    }
    return font;
}
