#pragma once

#include <QSizeF>

class QString;
class QTextDocument;

// Gives the document a box's HTML without laying it out at its old text width: the
// fitting lays it out at the width it needs.
void CmnSetBoxTextHtml(QTextDocument& document, const QString& html);

// Makes a box's laid-out text fit its area the way a reader needs it: lines break
// only between words; a text that is wider or taller than the area is drawn
// smaller, the document laid out wider and scaled down, but not below minScale;
// what still does not fit is cut at the end of the last line that fits, or at the
// end of a word too wide for its line, and marked with "…", never clipped away.
//
// A box whose area is lower than one line at minScale lets that line take the
// room around the area (its padding) up to oneLineHeight before the line is drawn
// smaller than minScale; the caller places the text so that it stays within that
// room. An oneLineHeight below the area's height means no such room.
//
// The document holds the HTML already; its contents are changed only where it is
// elided. Returns the scale to draw the document at; the document's text width is
// the area's width divided by that scale.
double CmnFitBoxText(QTextDocument& document, const QSizeF& area, double minScale, double oneLineHeight = 0.0);

// The ellipsis that marks an elided text.
inline constexpr char16_t CmnEllipsis = u'\u2026';
