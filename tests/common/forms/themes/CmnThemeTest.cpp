// Themes (tag 34): lazy parsing against a defaults theme, lookups with fall-back,
// elements kept as read when they cannot be parsed, stable byte order, deep copies.
#include "support/VorlinTest.h"

#include <memory>

#include "common/forms/themes/CmnTheme.h"
#include "common/forms/themes/CmnThemedFormBoxGenericDataElt.h"
#include "common/forms/themes/CmnThemedFormBoxGenericLayoutElt.h"
#include "common/text/CmnStream.h"

namespace
{
using LayoutElt = CCmnThemedFormBoxGenericLayoutElt;
using DataElt = CCmnThemedFormBoxGenericDataElt;

// Hex bytes of a layout whose properties are all unset; the "all unset" row of the layout fixtures
// expects the same bytes, so this content always parses as a layout.
const char* const kUnsetLayout = "240000000fff";

// Returns a raw pointer that the caller owns: RedLayoutBytes wraps it in a unique_ptr, and the
// other callers pass it to AddElt.
LayoutElt* RedLayout(const QString& name)
{
    auto* pElt = new LayoutElt(name);
    // Clearing the unset flag is what makes the colour count; with the flag still set the value
    // would not be written (see the layout round trips).
    pElt->content.fUnsetTextcolor = false;
    pElt->content.textcolor.color = Qt::red;
    return pElt;
}

DataElt* TextData(const QString& name, const QString& text)
{
    auto* pElt = new DataElt(name);
    pElt->content.text.text = text;
    return pElt;
}

// Returns only the content bytes of a red layout, without the name "L", because ThemeBytes writes
// the entry name separately from the content.
QByteArray RedLayoutBytes()
{
    const std::unique_ptr<LayoutElt> elt(RedLayout("L"));
    return elt->content.ToByteArray();
}

QByteArray TextDataBytes(const QString& text)
{
    const std::unique_ptr<DataElt> elt(TextData("D", text));
    return elt->content.ToByteArray();
}

// What the program would build in code for a form.
CCmnTheme DefaultsTheme()
{
    // CMN-DEFAULT and TITLE-LAYOUT are all-unset layouts, and TITLE-DATA holds the text
    // "Pedigree", which the edit tests look for. The theme is returned by value, so each caller
    // gets its own copy.
    CCmnTheme theme;
    theme.AddElt(new LayoutElt("CMN-DEFAULT"));
    theme.AddElt(new LayoutElt("TITLE-LAYOUT"));
    theme.AddElt(TextData("TITLE-DATA", "Pedigree"));
    return theme;
}

// One entry of a theme stream. The content is kept as opaque bytes so the tests can compare
// exactly what was written.
struct SEntry
{
    QString name;
    QByteArray content;
};

// A theme stream with the given entries, in the given order.
QByteArray ThemeBytes(const QList<SEntry>& entries)
{
    // Entries are written as given, without sorting and with any duplicates kept, so the tests can
    // feed orders and repeats that the theme itself would never write.
    QByteArray bytes;
    auto stream = CmnMakeByteArrayStream(&bytes, QIODevice::WriteOnly);
    stream << qint8(34) << qint8(0);
    for (const SEntry& entry : entries)
        stream << qint8(1) << entry.name << entry.content;
    stream << qint8(0);
    return bytes;
}

// The entries of a theme stream, in stream order.
QList<SEntry> Entries(const QByteArray& bytes)
{
    // The header is read but not checked. The loop ends on the end marker or when the stream
    // fails, so a short stream gives back the entries read so far and the loop cannot spin.
    QList<SEntry> entries;
    auto stream = CmnMakeByteArrayStream(bytes);
    qint8 tag = 0;
    qint8 version = 0;
    stream >> tag >> version;
    qint8 marker = 0;
    while (stream.status() == QDataStream::Ok)
    {
        stream >> marker;
        if (marker == 0)
            break;
        SEntry entry;
        stream >> entry.name >> entry.content;
        entries.append(entry);
    }
    return entries;
}

QStringList Names(const QList<SEntry>& entries)
{
    QStringList names;
    for (const SEntry& entry : entries)
        names.append(entry.name);
    return names;
}

// QByteArray::fromHex skips characters that are not hex digits, so the fixture strings can be
// joined from pieces.
QByteArray Hex(const char* text)
{
    return QByteArray::fromHex(text);
}
}

class CCmnThemeTest : public QObject
{
    Q_OBJECT
private slots:
    void fixtures();
    void savedInNameOrder();
    void readAndSavedUntouched();
    void lookupParsesOnceAndFallsBack();
    void unknownElementStaysPending();
    void unreadableElementIsKept_data();
    void unreadableElementIsKept();
    void editedElementReplacesUnreadableBytes();
    void eltForEditCopiesFromDefaults();
    void equality();
    void copiesAreDeep();
    void addEltReplaces();
    void refusesWrongHeader();
    void damagedStreams();
    void elementClasses();
};

void CCmnThemeTest::fixtures()
{
    // An empty theme is only the header and the end marker, which is what ThemeBytes writes for an
    // empty list: 34 and 0 as 0x22 0x00, then 0x00.
    QCOMPARE(CCmnTheme().ToByteArray().toHex(), QByteArray("220000"));
    CCmnTheme theme;
    theme.AddElt(new LayoutElt("A"));
    // Tag, version, marker, name "A", the element's bytes as a byte array, end marker.
    QCOMPARE(theme.ToByteArray().toHex(),
             QByteArray("2200" "01" "000000020041" "00000006") + kUnsetLayout + "00");
}

void CCmnThemeTest::savedInNameOrder()
{
    // The same three elements are added in two different orders. Both themes must give the same
    // bytes, because the writer orders entries by name and not by when they were added.
    CCmnTheme built;
    built.AddElt(new LayoutElt("M"));
    built.AddElt(new LayoutElt("B"));
    built.AddElt(new LayoutElt("X"));
    CCmnTheme other;
    other.AddElt(new LayoutElt("X"));
    other.AddElt(new LayoutElt("M"));
    other.AddElt(new LayoutElt("B"));
    QCOMPARE(Names(Entries(built.ToByteArray())), QStringList({"B", "M", "X"}));
    QCOMPARE(built.ToByteArray(), other.ToByteArray());

    // Parsed and pending elements are written in one run, in name order.
    const QByteArray read = ThemeBytes({{"Z-DATA", Hex("99")},
                                        {"TITLE-LAYOUT", Hex(kUnsetLayout)},
                                        {"A-DATA", Hex("01")},
                                        {"CMN-DEFAULT", Hex(kUnsetLayout)}});
    // The stream is out of order. A-DATA and Z-DATA are names the defaults lack, and their bytes
    // do not parse, so they can only ever stay pending.
    CCmnTheme theme;
    QVERIFY(theme.FromByteArray(read));
    const CCmnTheme defaults = DefaultsTheme();
    // Parsing TITLE-LAYOUT moves it from pending to live. The write after it must still place it
    // among the pending entries by name, not put the live ones first.
    QVERIFY(theme.Elt("TITLE-LAYOUT", &defaults));
    const QByteArray first = theme.ToByteArray();
    QCOMPARE(Names(Entries(first)), QStringList({"A-DATA", "CMN-DEFAULT", "TITLE-LAYOUT", "Z-DATA"}));
    // Parsing a second element leaves the bytes unchanged, because the parsed all-unset layout
    // writes back exactly the content it was read from.
    QVERIFY(theme.Elt("CMN-DEFAULT", &defaults));
    QCOMPARE(theme.ToByteArray(), first);
}

void CCmnThemeTest::readAndSavedUntouched()
{
    const QList<SEntry> entries = {{"CMN-DEFAULT", Hex(kUnsetLayout)}, {"TITLE-DATA", TextDataBytes("x")}};
    // Reading alone parses nothing: each entry stays pending and no element is live until a lookup
    // asks for it.
    CCmnTheme theme;
    QVERIFY(theme.FromByteArray(ThemeBytes(entries)));
    QCOMPARE(theme.PendingNames(), QStringList({"CMN-DEFAULT", "TITLE-DATA"}));
    QVERIFY(theme.LiveNames().isEmpty());
    const QList<SEntry> written = Entries(theme.ToByteArray());
    QCOMPARE(written.size(), 2);
    QCOMPARE(written.at(0).content, entries.at(0).content);
    QCOMPARE(written.at(1).content, entries.at(1).content);

    // A later entry of the same name replaces an earlier one.
    QVERIFY(theme.FromByteArray(ThemeBytes({{"A", Hex("01")}, {"A", Hex("02")}})));
    // Names sort with "A" first, so at(0) is the A entry whether or not the theme's earlier
    // entries survive this second read. It holds the later bytes 02.
    QCOMPARE(Entries(theme.ToByteArray()).at(0).content, Hex("02"));
}

void CCmnThemeTest::lookupParsesOnceAndFallsBack()
{
    const CCmnTheme defaults = DefaultsTheme();
    CCmnTheme theme;
    QVERIFY(theme.FromByteArray(ThemeBytes({{"TITLE-LAYOUT", RedLayoutBytes()}})));

    // The lookup parses the pending bytes with the help of the defaults theme; a name the defaults
    // lack is never parsed (see unknownElementStaysPending). Here the red layout comes back red.
    CCmnThemeElt* pElt = theme.Elt("TITLE-LAYOUT", &defaults);
    QVERIFY(pElt);
    QCOMPARE(pElt->Name(), QString("TITLE-LAYOUT"));
    QCOMPARE(dynamic_cast<LayoutElt*>(pElt)->content.textcolor.color, QColor(Qt::red));
    QCOMPARE(theme.LiveNames(), QStringList({"TITLE-LAYOUT"}));
    QVERIFY(theme.PendingNames().isEmpty());
    // A second lookup returns the same pointer, so the element is parsed once and then kept live.
    QCOMPARE(theme.Elt("TITLE-LAYOUT", &defaults), pElt);

    // Not in this theme: the defaults theme's own element, unchanged and not copied.
    CCmnThemeElt* pDefault = theme.Elt("TITLE-DATA", &defaults);
    // The pointers are equal, so the fall-back hands out the defaults' own object. Writing through
    // it would change the defaults, which is why EltForEdit copies instead.
    QCOMPARE(pDefault, defaults.Elt("TITLE-DATA", nullptr));
    QCOMPARE(theme.LiveNames(), QStringList({"TITLE-LAYOUT"}));
    QVERIFY(!theme.Elt("NOWHERE", &defaults));
    // With no defaults theme there is nothing to fall back on, even for a name the defaults would
    // have had.
    QVERIFY(!theme.Elt("TITLE-DATA", nullptr));
    QVERIFY(theme.EltAs<DataElt>("TITLE-DATA", &defaults));
    // EltAs gives null when the element found is of another class; here a data element is asked
    // for as a layout.
    QVERIFY(!theme.EltAs<LayoutElt>("TITLE-DATA", &defaults));
}

void CCmnThemeTest::unknownElementStaysPending()
{
    const CCmnTheme defaults = DefaultsTheme();
    CCmnTheme theme;
    // These are valid layout bytes under a name the defaults lack. They are never parsed and
    // cannot be edited, yet they are still written back.
    QVERIFY(theme.FromByteArray(ThemeBytes({{"RETIRED-LAYOUT", Hex(kUnsetLayout)}})));
    QVERIFY(!theme.Elt("RETIRED-LAYOUT", &defaults));
    QVERIFY(!theme.EltForEdit("RETIRED-LAYOUT", &defaults));
    QCOMPARE(theme.PendingNames(), QStringList({"RETIRED-LAYOUT"}));
    QCOMPARE(Entries(theme.ToByteArray()).at(0).content, Hex(kUnsetLayout));
}

void CCmnThemeTest::unreadableElementIsKept_data()
{
    // The four kinds of content that must not parse: cut short, a newer version, another element
    // class, and no bytes at all.
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("damaged") << Hex("2400000f");
    QTest::newRow("later version") << Hex("240100000fff00");
    QTest::newRow("other class") << Hex("2300");
    QTest::newRow("empty") << QByteArray();
}

void CCmnThemeTest::unreadableElementIsKept()
{
    // Bytes that do not parse are not thrown away: lookups use the defaults, and the
    // bytes are written back as they were read.
    QFETCH(QByteArray, content);
    const CCmnTheme defaults = DefaultsTheme();
    CCmnTheme theme;
    QVERIFY(theme.FromByteArray(ThemeBytes({{"TITLE-LAYOUT", content}})));
    QCOMPARE(theme.Elt("TITLE-LAYOUT", &defaults), defaults.Elt("TITLE-LAYOUT", nullptr));
    // The second lookup checks that a failed parse is not cached as a live element: it falls back
    // again and the name stays pending.
    QCOMPARE(theme.Elt("TITLE-LAYOUT", &defaults), defaults.Elt("TITLE-LAYOUT", nullptr));
    QCOMPARE(theme.PendingNames(), QStringList({"TITLE-LAYOUT"}));
    const QList<SEntry> written = Entries(theme.ToByteArray());
    QCOMPARE(written.size(), 1);
    QCOMPARE(written.at(0).content, content);

    CCmnTheme same;
    // Two themes read from the same unparseable bytes compare equal, so pending entries take part
    // in equality.
    QVERIFY(same.FromByteArray(ThemeBytes({{"TITLE-LAYOUT", content}})));
    QVERIFY(same == theme);
}

void CCmnThemeTest::editedElementReplacesUnreadableBytes()
{
    const CCmnTheme defaults = DefaultsTheme();
    CCmnTheme theme;
    QVERIFY(theme.FromByteArray(ThemeBytes({{"TITLE-LAYOUT", Hex("240100000fff00")}})));
    // EltForEdit on bytes that cannot be parsed starts from a copy of the default and takes the
    // name off the pending list, so the old bytes are dropped at the next write.
    auto* pElt = theme.EltForEditAs<LayoutElt>("TITLE-LAYOUT", &defaults);
    QVERIFY(pElt);
    pElt->content.fUnsetTextcolor = false;
    pElt->content.textcolor.color = Qt::red;
    QVERIFY(theme.PendingNames().isEmpty());

    CCmnTheme reread;
    QVERIFY(reread.FromByteArray(theme.ToByteArray()));
    // Reading the written bytes back gives the red edit, which shows that the new element replaced
    // the unreadable bytes.
    QCOMPARE(reread.EltAs<LayoutElt>("TITLE-LAYOUT", &defaults)->content.textcolor.color, QColor(Qt::red));
}

void CCmnThemeTest::eltForEditCopiesFromDefaults()
{
    const CCmnTheme defaults = DefaultsTheme();
    CCmnTheme theme;
    auto* pElt = theme.EltForEditAs<DataElt>("TITLE-DATA", &defaults);
    QVERIFY(pElt);
    // The pointer differs from the defaults' element, so the theme gets its own copy, which starts
    // with the default's text.
    QVERIFY(pElt != defaults.Elt("TITLE-DATA", nullptr));
    QCOMPARE(pElt->content.text.text, QString("Pedigree"));
    pElt->content.text.text = "Mine";
    QCOMPARE(defaults.EltAs<DataElt>("TITLE-DATA", nullptr)->content.text.text, QString("Pedigree"));
    // A second EltForEdit returns the copy already made rather than a fresh one, so the edit is
    // kept.
    QCOMPARE(theme.EltForEdit("TITLE-DATA", &defaults), pElt);
    // The copy now lives in the theme, so the theme no longer equals an empty one.
    QVERIFY(theme != CCmnTheme());
    QVERIFY(!theme.EltForEdit("NOWHERE", &defaults));
}

void CCmnThemeTest::equality()
{
    const CCmnTheme defaults = DefaultsTheme();
    const QByteArray bytes = ThemeBytes({{"TITLE-LAYOUT", RedLayoutBytes()},
                                         {"TITLE-DATA", TextDataBytes("x")},
                                         {"RETIRED", Hex("00")}});
    CCmnTheme a;
    CCmnTheme b;
    QVERIFY(a.FromByteArray(bytes));
    QVERIFY(b.FromByteArray(bytes));
    QVERIFY(a == b);

    // One side parsed, the other still pending: compared like with like.
    QVERIFY(a.Elt("TITLE-LAYOUT", &defaults));
    QVERIFY(a == b);
    // Compared in both directions, so each side's mix of live and pending entries is matched
    // against the other's.
    QVERIFY(b == a);

    a.EltForEditAs<DataElt>("TITLE-DATA", &defaults)->content.text.text = "y";
    QVERIFY(a != b);
    QVERIFY(b != a);

    CCmnTheme c;
    QVERIFY(c.FromByteArray(ThemeBytes({{"TITLE-LAYOUT", RedLayoutBytes()}})));
    // c holds only TITLE-LAYOUT. Its one matching entry is not enough, because b also has
    // TITLE-DATA and RETIRED.
    QVERIFY(c != b);
    QVERIFY(CCmnTheme() == CCmnTheme());
}

void CCmnThemeTest::copiesAreDeep()
{
    CCmnTheme theme;
    QVERIFY(theme.FromByteArray(ThemeBytes({{"P", Hex("01")}})));
    theme.AddElt(RedLayout("L"));
    // The copy holds both a pending entry (P) and a live element (L).
    CCmnTheme copy(theme);
    QVERIFY(copy == theme);
    copy.EltForEditAs<LayoutElt>("L", nullptr)->content.textcolor.color = Qt::blue;
    // The original stays red after the copy's element is edited, so the copy owns separate
    // elements.
    QCOMPARE(theme.EltAs<LayoutElt>("L", nullptr)->content.textcolor.color, QColor(Qt::red));
    QVERIFY(copy != theme);
    CCmnTheme assigned;
    assigned = theme;
    // Taken through a reference so that the next line assigns the object to itself.
    const CCmnTheme& self = assigned;
    assigned = self; // assignment to itself keeps the value
    QVERIFY(assigned == theme);
    // Pending entries survive both the copy and the self-assignment.
    QCOMPARE(assigned.PendingNames(), QStringList({"P"}));
}

void CCmnThemeTest::addEltReplaces()
{
    CCmnTheme theme;
    QVERIFY(theme.FromByteArray(ThemeBytes({{"L", Hex("99")}})));
    // AddElt over a pending name removes its bytes, and adding the same name again replaces the
    // first element; only the red one is written.
    theme.AddElt(new LayoutElt("L"));
    theme.AddElt(RedLayout("L"));
    QCOMPARE(theme.LiveNames(), QStringList({"L"}));
    QVERIFY(theme.PendingNames().isEmpty());
    const QList<SEntry> written = Entries(theme.ToByteArray());
    QCOMPARE(written.size(), 1);
    QCOMPARE(written.at(0).content, RedLayoutBytes());
}

void CCmnThemeTest::refusesWrongHeader()
{
    // One header with a tag other than 34 and one with a version other than 0.
    for (const QByteArray& bytes : {Hex("230000"), Hex("220100")})
    {
        CCmnTheme theme;
        theme.AddElt(new LayoutElt("KEEP"));
        auto stream = CmnMakeByteArrayStream(bytes);
        // Load refuses without marking the stream and without touching the theme: the element
        // added before the read is still there.
        QVERIFY(!theme.Load(stream));
        QCOMPARE(stream.status(), QDataStream::Ok);
        QCOMPARE(theme.LiveNames(), QStringList({"KEEP"}));
        auto marked = CmnMakeByteArrayStream(bytes);
        // On the same refusal, operator>> marks the stream ReadCorruptData, unlike Load.
        marked >> theme;
        QCOMPARE(marked.status(), QDataStream::ReadCorruptData);
    }
}

void CCmnThemeTest::damagedStreams()
{
    const QByteArray bytes = ThemeBytes({{"CMN-DEFAULT", Hex(kUnsetLayout)}, {"TITLE-DATA", Hex("2300")}});
    // Every strict prefix of a valid stream must fail, including cuts inside a name, inside a
    // content and just before the end marker.
    for (int size = 0; size < bytes.size(); ++size)
    {
        CCmnTheme theme;
        QVERIFY2(!theme.FromByteArray(bytes.left(size)), qPrintable(QString::number(size)));
    }
    // Hostile lengths: a name and a content claiming gigabytes end the read when the
    // data runs out.
    CCmnTheme theme;
    QVERIFY(!theme.FromByteArray(Hex("2200017ffffffe")));
    // Here the name "A" is read whole, and only the content length that follows it is hostile.
    QVERIFY(!theme.FromByteArray(Hex("220001000000020041" "7fffffff")));
    // A name of odd byte length is corrupt.
    QVERIFY(!theme.FromByteArray(Hex("22000100000003004100")));
    // Every byte replaced: the reader always ends.
    for (int i = 0; i < bytes.size(); ++i)
    {
        QByteArray damaged = bytes;
        damaged[i] = '\xff';
        theme.FromByteArray(damaged);
        const CCmnTheme defaults = DefaultsTheme();
        theme.Elt("CMN-DEFAULT", &defaults);
        theme.Elt("TITLE-DATA", &defaults);
    }
}

void CCmnThemeTest::elementClasses()
{
    const std::unique_ptr<LayoutElt> layout(RedLayout("L"));
    // The clone keeps the name, the class and the content.
    const std::unique_ptr<CCmnThemeElt> clone(layout->Clone());
    QCOMPARE(clone->Name(), QString("L"));
    QVERIFY(clone->IsEqual(*layout));
    QVERIFY(dynamic_cast<LayoutElt*>(clone.get()));
    const std::unique_ptr<DataElt> data(TextData("L", QString()));
    QVERIFY(!layout->IsEqual(*data));
    QVERIFY(!data->IsEqual(*layout));
    // Same class and same name, but a red text colour against an unset one, so the two elements
    // are not equal.
    QVERIFY(!layout->IsEqual(LayoutElt("L")));
}

VORLIN_TEST_MAIN(CCmnThemeTest)
#include "CmnThemeTest.moc"
