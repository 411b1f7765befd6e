#pragma once

#include <QString>

// Bounding what the text engine lays out and shapes. A record's text can be of any
// length, but a box on a page, a row of a list or a line of a message shows only so
// much of it, and laying out a very long text costs far more than its length (a
// megabyte name takes minutes in a box). The stored value is never touched: only the
// copy handed to the engine is cut.

// The start of the HTML holding at most maxUnits units: each text character (a
// surrogate pair is one), each character entity and each tag is one unit. The cut
// falls only between units, so a tag, an entity or a character is never split; what
// follows it is left out (the engine closes the open elements itself). A tag longer
// than a page could show is treated as the end. *pfCut, when given, tells whether
// anything was left out.
QString CmnHtmlBounded(const QString& html, int maxUnits, bool* pfCut = nullptr);

// How many units a text area may be given: generously more characters than the
// narrowest glyphs of the given pixel size fill it with, so that a cut never shows,
// within fixed least and most numbers.
int CmnHtmlUnitsForArea(double width, double height, double pixelSize);

// Characters of one record text that a row of a list can hold (the view elides it
// to the row's width); a name is cut there.
constexpr int CmnShownLineChars = 1000;
// Characters of a name within a menu entry or the sentence of a message.
constexpr int CmnShownNameChars = 100;

// The text as one line shows it: whole when it has at most maxChars characters,
// otherwise its start (never half a surrogate pair) and an ellipsis.
QString CmnShownText(const QString& text, int maxChars = CmnShownLineChars);
