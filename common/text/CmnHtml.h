#pragma once

#include <QList>
#include <QPair>
#include <QString>

// The HTML writer: start, end and empty-element tags, a generic element builder and
// one builder per tag, all returning plain strings for the rich-text engine.
// Content is written as the caller passes it: escape user text first
// (common/text/CmnHtmlEscape.h). Attribute values are single-quoted; a "'" inside a
// value is written as "&#39;" so that a value can never end its attribute early.

// An ordered list of (name, value) attribute pairs, written in list order. A pair
// named exactly "!" is a raw entry: its value is written as the whole attribute
// text (a bare word, or attributes the caller has already formatted).
using CmnHtmlAttributes = QList<QPair<QString, QString>>;

// Appends (name, value) in place and returns the list, so that calls chain.
CmnHtmlAttributes& CmnHtmlAddAttribute(CmnHtmlAttributes& attributes, const QString& name, const QString& value);

// "<tag name='value' ...>"
QString CmnHtmlStartTag(const CmnHtmlAttributes& attributes, const QString& tag);
QString CmnHtmlStartTag(const QString& tag);
// "</tag>"
QString CmnHtmlEndTag(const QString& tag);
// "<tag name='value'/>"
QString CmnHtmlEmptyElementTag(const CmnHtmlAttributes& attributes, const QString& tag);
// Start tag, content, end tag.
QString CmnHtmlElement(const CmnHtmlAttributes& attributes, const QString& tag, const QString& content);
QString CmnHtmlElement(const QString& tag, const QString& content);
// "&nbsp;" count times; nothing for a count of 0 or less.
QString CmnHtmlNbsp(int count);

// The link: "href" is always written as the last attribute.
QString CmnHtmlA(const CmnHtmlAttributes& attributes, const QString& href, const QString& content);
QString CmnHtmlA(const QString& href, const QString& content);

// Builders that write the element and nothing after it.
#define CMN_HTML_DECLARE_ELEMENT(Name)                                            \
    QString CmnHtml##Name(const CmnHtmlAttributes& attributes, const QString& content); \
    QString CmnHtml##Name(const QString& content);
CMN_HTML_DECLARE_ELEMENT(B)
CMN_HTML_DECLARE_ELEMENT(Big)
CMN_HTML_DECLARE_ELEMENT(Center)
CMN_HTML_DECLARE_ELEMENT(Code)
CMN_HTML_DECLARE_ELEMENT(I)
CMN_HTML_DECLARE_ELEMENT(Nobr)
CMN_HTML_DECLARE_ELEMENT(Pre)
CMN_HTML_DECLARE_ELEMENT(Span)
CMN_HTML_DECLARE_ELEMENT(Sub)
CMN_HTML_DECLARE_ELEMENT(Sup)
CMN_HTML_DECLARE_ELEMENT(U)
CMN_HTML_DECLARE_ELEMENT(Ul)

// Builders that write the element followed by one blank.
CMN_HTML_DECLARE_ELEMENT(Body)
CMN_HTML_DECLARE_ELEMENT(Colgroup)
CMN_HTML_DECLARE_ELEMENT(Div)
CMN_HTML_DECLARE_ELEMENT(H1)
CMN_HTML_DECLARE_ELEMENT(H2)
CMN_HTML_DECLARE_ELEMENT(H3)
CMN_HTML_DECLARE_ELEMENT(H4)
CMN_HTML_DECLARE_ELEMENT(H5)
CMN_HTML_DECLARE_ELEMENT(Head)
CMN_HTML_DECLARE_ELEMENT(Html)
CMN_HTML_DECLARE_ELEMENT(Li)
CMN_HTML_DECLARE_ELEMENT(Ol)
CMN_HTML_DECLARE_ELEMENT(P)
CMN_HTML_DECLARE_ELEMENT(Style)
CMN_HTML_DECLARE_ELEMENT(Table)
CMN_HTML_DECLARE_ELEMENT(Tbody)
CMN_HTML_DECLARE_ELEMENT(Tfoot)
CMN_HTML_DECLARE_ELEMENT(Thead)
CMN_HTML_DECLARE_ELEMENT(Title)
CMN_HTML_DECLARE_ELEMENT(Td)
CMN_HTML_DECLARE_ELEMENT(Th)
CMN_HTML_DECLARE_ELEMENT(Tr)
#undef CMN_HTML_DECLARE_ELEMENT

// Empty elements: "<br/>", "<col .../>" and so on.
#define CMN_HTML_DECLARE_EMPTY_ELEMENT(Name)                      \
    QString CmnHtml##Name(const CmnHtmlAttributes& attributes); \
    QString CmnHtml##Name();
CMN_HTML_DECLARE_EMPTY_ELEMENT(Br)
CMN_HTML_DECLARE_EMPTY_ELEMENT(Col)
CMN_HTML_DECLARE_EMPTY_ELEMENT(Hr)
CMN_HTML_DECLARE_EMPTY_ELEMENT(Link)
CMN_HTML_DECLARE_EMPTY_ELEMENT(Meta)
#undef CMN_HTML_DECLARE_EMPTY_ELEMENT
