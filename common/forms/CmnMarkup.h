#pragma once

#include <QChar>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

// The box-text markup: the template language of the boxes of a printed form.
//
// A template line is HTML (a plain-text template has been escaped by the caller) with
// two layers of codes, resolved in this order:
//   1. field references in square brackets: "[Name]" or "[#Name]" for one field;
//      "[$...]" (names and values) or "[@...]" (values only) for a field list of the
//      form  prefix [B|L|U][B|L|U] selector layout size,  e.g. "[$b * T]",
//      "[@ !Name,Sex L 70]";
//   2. brace codes over the result: "{S n}" ... "{/S}" (n percent of the base size),
//      "{B}", "{I}", "{U}" and their closing forms.
// Whatever cannot be resolved shows as "!"; there is no other error channel.
//
// Text that comes from a record (field values, field names) is literal: braces in it
// are never read as codes, so a breeder's value such as "{B}" or "a {" shows as typed.

// The rendered value of one field: its HTML lines (already escaped).
using CCmnHtmlList = QStringList;

// Upper-cased field keys to rendered values.
using CCmnMarkupValues = QHash<QString, CCmnHtmlList>;

// The fields a template refers to.
struct CCmnMarkupFieldScan
{
    QSet<QString> names; // upper-cased, each cut at its first hyphen
    bool fAllFields = false; // a field list selects all fields ("*" or "!...")
};

// Converts one template line (no line breaks) to HTML. basePx is the box's text
// size in pixels; every size in the markup is a percentage of it. allFields are the
// display names that "*" and "!" selections list, in order.
QString CmnMarkupToHtml(const QString& line, int basePx, const CCmnMarkupValues& values,
                        const QStringList& allFields);

// The field names a whole template (any number of lines) refers to, so that only
// those fields need rendering.
CCmnMarkupFieldScan CmnMarkupFieldNames(const QString& text);

// Splits at the separator outside single- or double-quoted stretches; the quote
// characters stay in their words, empty words are dropped.
QStringList CmnSplitOutsideQuotes(const QString& text, QChar separator);
