/*
 * Checks the HTML element builders against markup built from the tag name, covering both the
 * attribute form and the text-only form of the builders. Attribute lists keep their order and
 * their duplicates, an entry named "!" is written raw, and in values only single quotes are
 * escaped. The table-driven slots pass builders around as std::function values, which is why those
 * types are registered as meta types.
 */
#include "support/VorlinTest.h"

#include "common/text/CmnHtml.h"

#include <functional>

using ElementBuilder = std::function<QString(const CmnHtmlAttributes&, const QString&)>;
using EmptyBuilder = std::function<QString(const CmnHtmlAttributes&)>;
// Q_DECLARE_METATYPE lets QTest store these function types in data columns and get them back with
// QFETCH.
Q_DECLARE_METATYPE(ElementBuilder)
Q_DECLARE_METATYPE(EmptyBuilder)

class CmnHtmlTest : public QObject
{
    Q_OBJECT

private slots:
    void elementBuilders_data();
    void elementBuilders();
    void emptyElementBuilders_data();
    void emptyElementBuilders();
    void attributes_data();
    void attributes();
    void contentFormsUseNoAttributes();
    void link();
    void tagsAndElements();
    void nbsp_data();
    void nbsp();
};

void CmnHtmlTest::elementBuilders_data()
{
    QTest::addColumn<ElementBuilder>("builder");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("blankAfter");
    // The function-pointer parameter type picks the overload that takes attributes and text, since
    // builders such as CmnHtmlP also have a text-only form.
    auto add = [](const char* tag, QString (*builder)(const CmnHtmlAttributes&, const QString&), bool blank) {
        QTest::newRow(tag) << ElementBuilder(builder) << QString(tag) << blank;
    };
    add("b", CmnHtmlB, false);
    add("big", CmnHtmlBig, false);
    add("center", CmnHtmlCenter, false);
    add("code", CmnHtmlCode, false);
    add("i", CmnHtmlI, false);
    add("nobr", CmnHtmlNobr, false);
    add("pre", CmnHtmlPre, false);
    add("span", CmnHtmlSpan, false);
    add("sub", CmnHtmlSub, false);
    add("sup", CmnHtmlSup, false);
    add("u", CmnHtmlU, false);
    // ul ends at its closing tag with no blank, while ol below ends with one, so the two list
    // builders differ here.
    add("ul", CmnHtmlUl, false);
    // From here on, each builder's output is expected to end with one blank after the closing tag.
    add("body", CmnHtmlBody, true);
    add("colgroup", CmnHtmlColgroup, true);
    add("div", CmnHtmlDiv, true);
    add("h1", CmnHtmlH1, true);
    add("h2", CmnHtmlH2, true);
    add("h3", CmnHtmlH3, true);
    add("h4", CmnHtmlH4, true);
    add("h5", CmnHtmlH5, true);
    add("head", CmnHtmlHead, true);
    add("html", CmnHtmlHtml, true);
    add("li", CmnHtmlLi, true);
    add("ol", CmnHtmlOl, true);
    add("p", CmnHtmlP, true);
    add("style", CmnHtmlStyle, true);
    add("table", CmnHtmlTable, true);
    add("tbody", CmnHtmlTbody, true);
    add("tfoot", CmnHtmlTfoot, true);
    add("thead", CmnHtmlThead, true);
    add("title", CmnHtmlTitle, true);
    add("td", CmnHtmlTd, true);
    add("th", CmnHtmlTh, true);
    add("tr", CmnHtmlTr, true);
}

void CmnHtmlTest::elementBuilders()
{
    QFETCH(ElementBuilder, builder);
    QFETCH(QString, tag);
    QFETCH(bool, blankAfter);
    const QString tail = blankAfter ? " " : "";
    // Each builder is checked with text, with empty text and with one attribute. Empty text still
    // gets a full start and end tag pair, and the attribute is written in single quotes after the
    // tag name.
    QCOMPARE(builder({}, "T"), "<" + tag + ">T</" + tag + ">" + tail);
    QCOMPARE(builder({}, ""), "<" + tag + "></" + tag + ">" + tail);
    QCOMPARE(builder({{"align", "right"}}, "T"), "<" + tag + " align='right'>T</" + tag + ">" + tail);
}

void CmnHtmlTest::emptyElementBuilders_data()
{
    QTest::addColumn<EmptyBuilder>("builder");
    QTest::addColumn<QString>("tag");
    auto add = [](const char* tag, QString (*builder)(const CmnHtmlAttributes&)) {
        QTest::newRow(tag) << EmptyBuilder(builder) << QString(tag);
    };
    add("br", CmnHtmlBr);
    add("col", CmnHtmlCol);
    add("hr", CmnHtmlHr);
    add("link", CmnHtmlLink);
    add("meta", CmnHtmlMeta);
}

void CmnHtmlTest::emptyElementBuilders()
{
    QFETCH(EmptyBuilder, builder);
    QFETCH(QString, tag);
    // Elements without content close inside the tag, with no blank before the slash.
    QCOMPARE(builder({}), "<" + tag + "/>");
    QCOMPARE(builder({{"N", "V"}}), "<" + tag + " N='V'/>");
}

void CmnHtmlTest::attributes_data()
{
    QTest::addColumn<CmnHtmlAttributes>("attributes");
    QTest::addColumn<QString>("startTag");
    QTest::newRow("none") << CmnHtmlAttributes() << "<td>";
    QTest::newRow("one") << CmnHtmlAttributes{{"align", "right"}} << "<td align='right'>";
    QTest::newRow("same name twice") << CmnHtmlAttributes{{"class", "C1"}, {"class", "C2"}}
                                     << "<td class='C1' class='C2'>";
    // An entry named exactly "!" has its value written raw, without a name or quotes, so it can
    // carry a bare flag or several ready-made attributes.
    QTest::newRow("raw entry") << CmnHtmlAttributes{{"!", "nowrap"}} << "<td nowrap>";
    QTest::newRow("raw after pair") << CmnHtmlAttributes{{"align", "right"}, {"!", "a='1' b='2'"}}
                                    << "<td align='right' a='1' b='2'>";
    QTest::newRow("two exclamation marks are a name") << CmnHtmlAttributes{{"!!", "x"}} << "<td !!='x'>";
    QTest::newRow("empty value") << CmnHtmlAttributes{{"title", ""}} << "<td title=''>";
    // A quote in a value from user data cannot end the attribute and add markup.
    QTest::newRow("quote in value") << CmnHtmlAttributes{{"title", "x' onclick='y"}}
                                    << "<td title='x&#39; onclick=&#39;y'>";
    // Values are always single-quoted, and the less-than sign, ampersand and double quote pass
    // through unchanged.
    QTest::newRow("other characters as given") << CmnHtmlAttributes{{"style", "a<b&\"c"}}
                                               << "<td style='a<b&\"c'>";
}

void CmnHtmlTest::attributes()
{
    QFETCH(CmnHtmlAttributes, attributes);
    QFETCH(QString, startTag);
    QCOMPARE(CmnHtmlStartTag(attributes, "td"), startTag);
    QString emptyTag = startTag;
    // The empty-element form is the start tag with its closing bracket replaced by "/>", so one
    // expected start tag serves all three checks.
    emptyTag.chop(1);
    QCOMPARE(CmnHtmlEmptyElementTag(attributes, "td"), emptyTag + "/>");
    QCOMPARE(CmnHtmlElement(attributes, "td", "x"), startTag + "x</td>");
}

void CmnHtmlTest::contentFormsUseNoAttributes()
{
    // Each text-only form gives the same output as its attribute form with an empty list,
    // including the trailing blank for p, ol and li.
    QCOMPARE(CmnHtmlP("T"), QString("<p>T</p> "));
    QCOMPARE(CmnHtmlB("T"), QString("<b>T</b>"));
    QCOMPARE(CmnHtmlUl("T"), QString("<ul>T</ul>"));
    QCOMPARE(CmnHtmlOl("T"), QString("<ol>T</ol> "));
    QCOMPARE(CmnHtmlLi("T"), QString("<li>T</li> "));
    QCOMPARE(CmnHtmlBr(), QString("<br/>"));
    QCOMPARE(CmnHtmlHr(), QString("<hr/>"));
    QCOMPARE(CmnHtmlSpan({{"style", "font-size:12px;"}}, "") , QString("<span style='font-size:12px;'></span>"));
}

void CmnHtmlTest::link()
{
    const CmnHtmlAttributes attributes{{"class", "C"}};
    // href is written after the given attributes.
    QCOMPARE(CmnHtmlA(attributes, "H", "T"), QString("<a class='C' href='H'>T</a>"));
    // The caller's list still holds one entry, so href goes only into the output, not into the
    // list.
    QCOMPARE(attributes.size(), 1);
    QCOMPARE(CmnHtmlA("H", "T"), QString("<a href='H'>T</a>"));
    // A single quote in the link target is escaped like one in any attribute value.
    QCOMPARE(CmnHtmlA("it's.html", "T"), QString("<a href='it&#39;s.html'>T</a>"));
}

void CmnHtmlTest::tagsAndElements()
{
    // An empty tag name is not rejected; it simply gives "<>".
    QCOMPARE(CmnHtmlStartTag(""), QString("<>"));
    QCOMPARE(CmnHtmlStartTag(CmnHtmlAttributes(), ""), QString("<>"));
    QCOMPARE(CmnHtmlStartTag("b"), QString("<b>"));
    QCOMPARE(CmnHtmlEndTag("span"), QString("</span>"));
    QCOMPARE(CmnHtmlElement("i", "x"), QString("<i>x</i>"));

    CmnHtmlAttributes attributes;
    // CmnHtmlAddAttribute returns the list it changed, so calls nest, and entries are appended in
    // call order.
    CmnHtmlAddAttribute(CmnHtmlAddAttribute(attributes, "a", "1"), "b", "2");
    QCOMPARE(attributes, (CmnHtmlAttributes{{"a", "1"}, {"b", "2"}}));
}

void CmnHtmlTest::nbsp_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");
    QTest::newRow("0") << 0 << "";
    QTest::newRow("1") << 1 << "&nbsp;";
    QTest::newRow("3") << 3 << "&nbsp;&nbsp;&nbsp;";
    // A negative count gives empty text, the same as zero.
    QTest::newRow("negative") << -2 << "";
}

void CmnHtmlTest::nbsp()
{
    QFETCH(int, count);
    QFETCH(QString, expected);
    QCOMPARE(CmnHtmlNbsp(count), expected);
}

VORLIN_TEST_MAIN(CmnHtmlTest)
#include "CmnHtmlTest.moc"
