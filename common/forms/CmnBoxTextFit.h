#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVector>

#include <limits>

class QFont;
class QTextDocument;

// Gives the document a box's HTML without laying it out at its old text width: the
// fitting lays it out at the width it needs.
void CmnSetBoxTextHtml(QTextDocument& document, const QString& html);

// Whether the first paragraph of a box's HTML surely takes one line in a document
// with that default font laid out at that text width, told by the font's metrics
// without a document: only for a first paragraph of plain text in one size (a cell's
// name), which is told one line where it is narrower than the line by more than the
// layout's rounding. Any other HTML, and a text near the line's width, is not told
// so: the caller lays it out to know.
bool CmnBoxTextSurelyOneLine(const QString& html, const QFont& font, double textWidth);

// How far the glyphs' ink of a box's text may reach above its area's top and below
// its bottom: the padding around the area, which the box still shows. The marks
// above and below a letter (a Vietnamese capital's two marks, Arabic vowel marks, a
// cedilla) may reach beyond the lines the text is laid out in.
struct CCmnBoxTextInkRoom
{
    // Unbounded when not given.
    double above = std::numeric_limits<double>::infinity();
    double below = std::numeric_limits<double>::infinity();
};

// Makes a box's laid-out text fit its area the way a reader needs it: lines break
// only between words; a text that is wider or taller than the area is drawn
// smaller, the document laid out wider and scaled down, but not below minScale;
// what still does not fit is cut at the end of the last line that fits, or at the
// end of a word too wide for its line, and marked with "…", never clipped away.
//
// A box whose area is lower than one line at minScale lets that line take the
// room around the area (its padding) up to roomHeight before the line is drawn
// smaller than minScale; the caller places the text so that it stays within that
// room. A roomHeight below the area's height means no such room. Where even
// that room is lower than the line, the line is set solid before it is drawn
// smaller: the space its font keeps above and below the letters may lie outside
// the room as long as the letters themselves (the glyphs' ink) lie within it. So
// may a second line at minScale (a name too wide for one line) take the room
// before it is cut: the two lines and their marks lie within the room, the
// document's margins may lie beyond it. Then pInk, when given, receives the
// rectangle of the glyphs, or of the two lines with their marks, in the document's
// coordinates, by which the caller places the text within the room; otherwise a
// null rectangle.
//
// The glyphs' ink has to fit the area with the ink room above and below it as well
// (the caller moves the text up or down to bring its ink inside, with
// CmnPlaceBoxTextInk), else the text is drawn smaller and elided as above, and a
// single line left whose ink does not fit is set solid in the room around the area.
// Text whose ink lies within its lines fits as it did; ink that reaches beyond them
// is kept a little off the room's edges where it was drawn smaller for them.
// pTextInk, when given, receives the rectangle of all the text's glyphs as fitted,
// in the document's coordinates.
//
// The document holds the HTML already; its contents are changed only where it is
// elided. Returns the scale to draw the document at; the document's text width is
// the area's width divided by that scale.
double CmnFitBoxText(QTextDocument& document, const QSizeF& area, double minScale, double roomHeight = 0.0,
                     QRectF* pInk = nullptr, const CCmnBoxTextInkRoom& inkRoom = CCmnBoxTextInkRoom(),
                     QRectF* pTextInk = nullptr);

// Where to put the top of a text of the given ink (in the document's coordinates,
// drawn at the scale) that was placed at top in an area from areaTop to areaBottom,
// so that its ink lies within the room around the area: not moved where it lies
// within already, else moved down or up as far as needed and, where the room allows,
// a little further, off the room's edge.
double CmnPlaceBoxTextInk(double top, const QRectF& ink, double scale, double areaTop, double areaBottom,
                          const CCmnBoxTextInkRoom& inkRoom);

// The rectangle the glyphs of the document's first line cover, in the document's
// coordinates as laid out; a null rectangle when the line draws nothing.
QRectF CmnFirstLineInk(const QTextDocument& document);

// The rectangle the glyphs of all the document's lines cover, in the same way.
QRectF CmnTextInk(const QTextDocument& document);

// The ellipsis that marks an elided text.
inline constexpr char16_t CmnEllipsis = u'\u2026';

// What keeps a fitted text from being drawn larger: a word (or a table's column of
// words) wider than the area, or more lines than the area's height holds, a line
// taller than it included.
enum ECmnBoxTextShrink
{
    CmnBoxTextShrink_None,   // drawn at its full size
    CmnBoxTextShrink_Width,  // a word too wide for the area
    CmnBoxTextShrink_Height, // too many lines, or a line too tall, for the area
};

// Why a text that CmnFitBoxText fitted to the area is drawn at the scale rather than
// larger: what its whole text (the document as it was given to the fitting, before
// anything was elided) meets drawn a little larger. *pWord, when given, receives the
// word too wide where a word's width is the cause. The document is left as it is.
ECmnBoxTextShrink CmnBoxTextShrinkCause(const QTextDocument& document, const QSizeF& area, double scale,
                                        QString* pWord = nullptr);

// A stretch of a text drawn in letters smaller than a size: its words as the text
// shows them (an ellipsis where it was cut), and the size of its smallest letters.
struct CCmnSmallText
{
    QString text;
    double size = 0.0;
};

// Every stretch of the document's text whose letters are smaller than the size
// given, in the order of the text: one line of the laid-out document at most each,
// every table cell's on its own. Sizes are in the document's units, before any scale
// it is drawn at. Spaces and the separators that stand between values (commas,
// semicolons and colons) at a stretch's ends are not part of it, and a stretch
// without a letter or a digit (an ellipsis where the text was cut away) is none.
QVector<CCmnSmallText> CmnSmallTexts(const QTextDocument& document, double size);
