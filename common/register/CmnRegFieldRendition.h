#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The forms of a rendition a caller asks for, as bits of the forms word.
enum ECmnRegRenditionForm : int
{
    CmnRegRendition_Text = 1, // plain text
    CmnRegRendition_Html = 2, // HTML-escaped text (richer for Multiline Text)
    CmnRegRendition_HtmlLines = 4, // the HTML as a list of display lines
    CmnRegRendition_All = 7,
};

// One field value as shown: the plain text, the HTML and the HTML lines, with the
// forms word saying which of them are filled. It carries a value to the record lists,
// the record windows, the box texts of the printed forms and the table export.
class CCmnRegFieldRendition
{
public:
    // An empty rendition: no forms, empty members.
    CCmnRegFieldRendition() = default;
    // An empty rendition, then Set.
    CCmnRegFieldRendition(int forms, const QString& text);

    // Fills the given forms from a plain text (form 1 the text, forms 2 and 4 the
    // escaped text) and empties the others; the forms word becomes exactly forms.
    void Set(int forms, const QString& text);
    // All three forms from a plain text.
    void SetText(const QString& text);
    // HTML that is already markup: the HTML and its only line; the text is untouched.
    void SetHtml(const QString& html);
    void Clear();

    bool IsEmpty() const { return nForms == 0; }

    bool operator==(const CCmnRegFieldRendition& other) const
    {
        return nForms == other.nForms && strText == other.strText && strHtml == other.strHtml
            && lstHtmlLines == other.lstHtmlLines;
    }
    bool operator!=(const CCmnRegFieldRendition& other) const { return !(*this == other); }

    int nForms = 0;
    QString strText;
    QString strHtml;
    QStringList lstHtmlLines;
};

// The renditions of one record, keyed by upper-cased field key.
using CCmnRegFieldRenditions = QHash<QString, CCmnRegFieldRendition>;

// For every key the rendition's HTML lines when it has form 4, else an empty list:
// the value table of the box texts of the printed forms.
QHash<QString, QStringList> CmnRegRenditionLineLists(const CCmnRegFieldRenditions& renditions);

// The two keys under which a field's rendition is published: key 1 the code (with
// "-" and the suffix when there is one), key 2 "#" and the name (with the same
// suffix), by which a box template names a field in the default terminology. An
// empty code or name gives no key.
class CCmnRegRenditionKeys
{
public:
    CCmnRegRenditionKeys(const QString& code, const QString& name, const QString& suffix);

    // Stores the rendition under each non-empty key, replacing what was there; true
    // when there was at least one key.
    bool InsertInto(CCmnRegFieldRenditions& renditions, const CCmnRegFieldRendition& rendition) const;

    QString strKey1;
    QString strKey2;
};
