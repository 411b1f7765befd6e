#include "common/text/CmnTextBound.h"

#include <algorithm>
#include <cmath>

namespace
{
// A tag of the program's own markup is a few dozen characters; one this long is not
// markup that anything on a page could show.
constexpr int MaxTagLength = 4096;
// The longest character entity worth looking for ("&thetasym;", "&#x10FFFF;").
constexpr int MaxEntityLength = 12;

// The least and most units a box is given. The least keeps short boxes from ever
// losing a character that would have shown; the most is far beyond what anyone can
// read in one box and still lays out at once.
constexpr int LeastUnits = 1024;
constexpr int MostUnits = 16384;

// The end of the entity starting at i, or -1 when the ampersand stands for itself.
int EntityEnd(const QString& html, int i)
{
    const int limit = std::min(html.size(), i + MaxEntityLength);
    for (int k = i + 1; k < limit; ++k)
    {
        const QChar c = html.at(k);
        if (c == QLatin1Char(';'))
            return k > i + 1 ? k + 1 : -1;
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && !(k == i + 1 && c == QLatin1Char('#')))
            return -1;
    }
    return -1;
}
} // namespace

QString CmnHtmlBounded(const QString& html, int maxUnits, bool* pfCut)
{
    const int n = html.size();
    int units = 0;
    int i = 0;
    while (i < n)
    {
        if (units >= maxUnits)
            break;
        const QChar c = html.at(i);
        int next = i + 1;
        if (c == QLatin1Char('<'))
        {
            const int close = html.indexOf(QLatin1Char('>'), i + 1);
            if (close >= 0)
            {
                if (close + 1 - i > MaxTagLength)
                    break;
                next = close + 1;
            }
        }
        else if (c == QLatin1Char('&'))
        {
            const int end = EntityEnd(html, i);
            if (end > 0)
                next = end;
        }
        else if (c.isHighSurrogate() && next < n && html.at(next).isLowSurrogate())
        {
            ++next;
        }
        ++units;
        i = next;
    }
    if (pfCut)
        *pfCut = i < n;
    return i < n ? html.left(i) : html;
}

int CmnHtmlUnitsForArea(double width, double height, double pixelSize)
{
    if (!(width > 0.0) || !(height > 0.0) || !(pixelSize > 0.0))
        return LeastUnits;
    // The narrowest glyphs are about a fifth of the size wide and lines at least four
    // fifths of it high; the markup may draw parts at half the box's size.
    const double px = pixelSize / 2.0;
    const double columns = width / (0.2 * px) + 1.0;
    const double rows = height / (0.8 * px) + 1.0;
    const double units = columns * rows;
    if (!std::isfinite(units) || units >= MostUnits)
        return MostUnits;
    return std::max(LeastUnits, int(units));
}

QString CmnShownText(const QString& text, int maxChars)
{
    if (text.size() <= maxChars)
        return text;
    int end = std::max(0, maxChars - 1);
    if (end > 0 && text.at(end - 1).isHighSurrogate())
        --end;
    return text.left(end) + QChar(0x2026);
}
