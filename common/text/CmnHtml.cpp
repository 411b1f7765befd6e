/*
 * Builds HTML text by string concatenation. Every element builder goes through CmnHtmlElement,
 * which joins CmnHtmlStartTag, the content as given and CmnHtmlEndTag, and every start tag writes
 * its attributes through AttributeText. The per-tag builders come from three macros: plain
 * elements, elements followed by one blank (through SpacedElement), and empty elements closed with
 * "/>". No function keeps state; each call returns a new string.
 */
#include "common/text/CmnHtml.h"

namespace
{
// The name that marks a raw attribute entry. It is compared as an exact string, so a name such as
// " !" is an ordinary attribute.
const QString s_rawEntryName = QStringLiteral("!");

// Attribute values are written between single quotes. Callers pass style texts,
// numbers and class names, but a value may come from user data (a file name, a
// colour name): a quote inside it must not end the attribute and open markup.
QString QuotedValue(const QString& value)
{
    // Most values hold no quote and are returned unchanged; "O'Brien" becomes "O&#39;Brien".
    if (!value.contains(QLatin1Char('\'')))
        return value;
    QString escaped = value;
    escaped.replace(QLatin1Char('\''), QLatin1String("&#39;"));
    return escaped;
}

QString AttributeText(const CmnHtmlAttributes& attributes)
{
    QString text;
    // Each attribute is preceded by one blank, so an empty list adds nothing and the tag reads
    // "<tag>". [("class","row"), ("!","nowrap")] gives " class='row' nowrap". A raw entry's value
    // is neither quoted nor escaped.
    for (const auto& pair : attributes) {
        text.append(QLatin1Char(' '));
        if (pair.first == s_rawEntryName) {
            text.append(pair.second);
        } else {
            text.append(pair.first);
            text.append(QLatin1String("='"));
            text.append(QuotedValue(pair.second));
            text.append(QLatin1Char('\''));
        }
    }
    return text;
}

QString SpacedElement(const CmnHtmlAttributes& attributes, const QString& tag, const QString& content)
{
    // The trailing blank lands after the end tag, outside the element: "<p>x</p> ".
    return CmnHtmlElement(attributes, tag, content) + QLatin1Char(' ');
}
} // namespace

CmnHtmlAttributes& CmnHtmlAddAttribute(CmnHtmlAttributes& attributes, const QString& name, const QString& value)
{
    // Appends even when the name is already present, so a repeated name is written twice, in list
    // order.
    attributes.append(qMakePair(name, value));
    return attributes;
}

QString CmnHtmlStartTag(const CmnHtmlAttributes& attributes, const QString& tag)
{
    return QLatin1Char('<') + tag + AttributeText(attributes) + QLatin1Char('>');
}

QString CmnHtmlStartTag(const QString& tag)
{
    return QLatin1Char('<') + tag + QLatin1Char('>');
}

QString CmnHtmlEndTag(const QString& tag)
{
    return QLatin1String("</") + tag + QLatin1Char('>');
}

QString CmnHtmlEmptyElementTag(const CmnHtmlAttributes& attributes, const QString& tag)
{
    QString text = CmnHtmlStartTag(attributes, tag);
    // Drops the ">" of the start tag and closes with "/>": "<br>" becomes "<br/>", and with
    // attributes "<col span='2'/>".
    text.chop(1);
    text.append(QLatin1String("/>"));
    return text;
}

QString CmnHtmlElement(const CmnHtmlAttributes& attributes, const QString& tag, const QString& content)
{
    return CmnHtmlStartTag(attributes, tag) + content + CmnHtmlEndTag(tag);
}

QString CmnHtmlElement(const QString& tag, const QString& content)
{
    return CmnHtmlStartTag(tag) + content + CmnHtmlEndTag(tag);
}

QString CmnHtmlNbsp(int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text.append(QLatin1String("&nbsp;"));
    return text;
}

QString CmnHtmlA(const CmnHtmlAttributes& attributes, const QString& href, const QString& content)
{
    // Works on a copy so the caller's list is not changed; the href value goes through QuotedValue
    // like any other attribute.
    CmnHtmlAttributes withHref = attributes;
    withHref.append(qMakePair(QStringLiteral("href"), href));
    return CmnHtmlElement(withHref, QStringLiteral("a"), content);
}

QString CmnHtmlA(const QString& href, const QString& content)
{
    // With an empty attribute list the result is "<a href='...'>content</a>".
    return CmnHtmlA(CmnHtmlAttributes(), href, content);
}

// Each use defines two overloads, one with attributes and one without; the macro is undefined
// right after its uses.
#define CMN_HTML_DEFINE_ELEMENT(Name, tag)                                              \
    QString CmnHtml##Name(const CmnHtmlAttributes& attributes, const QString& content)  \
    {                                                                                   \
        return CmnHtmlElement(attributes, QStringLiteral(tag), content);                \
    }                                                                                   \
    QString CmnHtml##Name(const QString& content)                                       \
    {                                                                                   \
        return CmnHtmlElement(CmnHtmlAttributes(), QStringLiteral(tag), content);       \
    }
// CmnHtmlB("x") gives "<b>x</b>". The spaced and empty-element groups below follow the same
// pattern: CmnHtmlP("x") gives "<p>x</p> " and CmnHtmlBr() gives "<br/>".
CMN_HTML_DEFINE_ELEMENT(B, "b")
CMN_HTML_DEFINE_ELEMENT(Big, "big")
CMN_HTML_DEFINE_ELEMENT(Center, "center")
CMN_HTML_DEFINE_ELEMENT(Code, "code")
CMN_HTML_DEFINE_ELEMENT(I, "i")
CMN_HTML_DEFINE_ELEMENT(Nobr, "nobr")
CMN_HTML_DEFINE_ELEMENT(Pre, "pre")
CMN_HTML_DEFINE_ELEMENT(Span, "span")
CMN_HTML_DEFINE_ELEMENT(Sub, "sub")
CMN_HTML_DEFINE_ELEMENT(Sup, "sup")
CMN_HTML_DEFINE_ELEMENT(U, "u")
CMN_HTML_DEFINE_ELEMENT(Ul, "ul")
#undef CMN_HTML_DEFINE_ELEMENT

#define CMN_HTML_DEFINE_SPACED_ELEMENT(Name, tag)                                       \
    QString CmnHtml##Name(const CmnHtmlAttributes& attributes, const QString& content)  \
    {                                                                                   \
        return SpacedElement(attributes, QStringLiteral(tag), content);                 \
    }                                                                                   \
    QString CmnHtml##Name(const QString& content)                                       \
    {                                                                                   \
        return SpacedElement(CmnHtmlAttributes(), QStringLiteral(tag), content);        \
    }
CMN_HTML_DEFINE_SPACED_ELEMENT(Body, "body")
CMN_HTML_DEFINE_SPACED_ELEMENT(Colgroup, "colgroup")
CMN_HTML_DEFINE_SPACED_ELEMENT(Div, "div")
CMN_HTML_DEFINE_SPACED_ELEMENT(H1, "h1")
CMN_HTML_DEFINE_SPACED_ELEMENT(H2, "h2")
CMN_HTML_DEFINE_SPACED_ELEMENT(H3, "h3")
CMN_HTML_DEFINE_SPACED_ELEMENT(H4, "h4")
CMN_HTML_DEFINE_SPACED_ELEMENT(H5, "h5")
CMN_HTML_DEFINE_SPACED_ELEMENT(Head, "head")
CMN_HTML_DEFINE_SPACED_ELEMENT(Html, "html")
CMN_HTML_DEFINE_SPACED_ELEMENT(Li, "li")
CMN_HTML_DEFINE_SPACED_ELEMENT(Ol, "ol")
CMN_HTML_DEFINE_SPACED_ELEMENT(P, "p")
CMN_HTML_DEFINE_SPACED_ELEMENT(Style, "style")
CMN_HTML_DEFINE_SPACED_ELEMENT(Table, "table")
CMN_HTML_DEFINE_SPACED_ELEMENT(Tbody, "tbody")
CMN_HTML_DEFINE_SPACED_ELEMENT(Tfoot, "tfoot")
CMN_HTML_DEFINE_SPACED_ELEMENT(Thead, "thead")
CMN_HTML_DEFINE_SPACED_ELEMENT(Title, "title")
CMN_HTML_DEFINE_SPACED_ELEMENT(Td, "td")
CMN_HTML_DEFINE_SPACED_ELEMENT(Th, "th")
CMN_HTML_DEFINE_SPACED_ELEMENT(Tr, "tr")
#undef CMN_HTML_DEFINE_SPACED_ELEMENT

#define CMN_HTML_DEFINE_EMPTY_ELEMENT(Name, tag)                         \
    QString CmnHtml##Name(const CmnHtmlAttributes& attributes)           \
    {                                                                    \
        return CmnHtmlEmptyElementTag(attributes, QStringLiteral(tag));  \
    }                                                                    \
    QString CmnHtml##Name()                                              \
    {                                                                    \
        return CmnHtmlEmptyElementTag(CmnHtmlAttributes(), QStringLiteral(tag)); \
    }
CMN_HTML_DEFINE_EMPTY_ELEMENT(Br, "br")
CMN_HTML_DEFINE_EMPTY_ELEMENT(Col, "col")
CMN_HTML_DEFINE_EMPTY_ELEMENT(Hr, "hr")
CMN_HTML_DEFINE_EMPTY_ELEMENT(Link, "link")
CMN_HTML_DEFINE_EMPTY_ELEMENT(Meta, "meta")
#undef CMN_HTML_DEFINE_EMPTY_ELEMENT
