#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// Fonts are stored as one text "face;size;style": a family name, a point size in
// decimal digits and a style name as the font database names styles (Bold,
// Italic, ...). Any part may be empty, meaning "not given"; parts after the third
// are carried along by the text operations and ignored by the parser.
class CCmnFontDescription
{
public:
    // Parses the text; an empty face becomes the default face.
    explicit CCmnFontDescription(const QString& text = QString());

    // face + ";" + size (always written, "0" included) + ";" + style.
    QString ToText() const;

    QString face;
    int size = 0; // 0 or less: not given
    QString style;
};

// "Georgia" when the system has it, else "Palatino" when it has that, else
// "Times New Roman"; chosen once per run.
const QString& CmnDefaultFontFace();
// The text completed from the defaults: an empty face, an empty or "0" size and
// an empty style take the defaults' parts.
QString CmnFontTextWithDefaults(const QString& text, const QString& defaults);
// face;;style
QString CmnFontTextWithoutSize(const QString& text);
// ;size;
QString CmnFontTextSizeOnly(const QString& text);
// The toolkit font for the text; with a description pointer, the description used
// with the size and style the font database actually gave.
QFont CmnFontFromText(const QString& text, CCmnFontDescription* effective = nullptr);

// The default face chosen from a list of family names (for the start of the run).
QString CmnChooseDefaultFontFace(const QStringList& families);
