// Themes of the older format: read once against a prototype list, renamed, pruned and
// copied into today's themes; damaged and hostile input ends in a clean failure.
#include "support/VorlinTest.h"

#include <memory>

#include "common/forms/themes/CmnTheme.h"
#include "common/forms/themes/CmnThemeOld.h"
#include "common/forms/themes/CmnThemedFormBoxGenericDataElt.h"
#include "common/forms/themes/CmnThemedFormBoxGenericLayoutElt.h"
#include "common/text/CmnStream.h"

namespace
{
using LayoutElt = CCmnThemedFormBoxGenericLayoutElt;
using DataElt = CCmnThemedFormBoxGenericDataElt;

// Builds a data element whose content holds only the given text.
DataElt* TextData(const QString& name, const QString& text)
{
    auto* pElt = new DataElt(name);
    pElt->content.text.text = text;
    return pElt;
}

// A prototype list in the manner of the old format's.
CCmnThemeOld Prototype()
{
    CCmnThemeOld theme;
    theme.AddElt(new LayoutElt("CMN-DEFAULT"));
    theme.AddElt(new LayoutElt("CMN-HEADER"));
    auto* pLeft = new LayoutElt("BIO-REGRECORD-LEFTHEADERORNAMENT-LAYOUT");
    pLeft->content.fUnsetTextsize = false;
    pLeft->content.textsize.fontText = ";24;";
    theme.AddElt(pLeft);
    theme.AddElt(new DataElt("BIO-REGRECORD-LEFTHEADERORNAMENT-DATA"));
    theme.AddElt(TextData("PEDIGREE-DETAILS-DATA", "[$b * T]"));
    return theme;
}

QByteArray RedLayoutBytes()
{
    CCmnThemedFormBoxGenericLayout layout;
    // Clearing fUnsetTextcolor makes the red colour a set value; otherwise the layout would carry
    // no colour.
    layout.fUnsetTextcolor = false;
    layout.textcolor.color = Qt::red;
    return layout.ToByteArray();
}

QByteArray TextBytes(const QString& text)
{
    CCmnThemedFormBoxGenericData data;
    data.text.text = text;
    return data.ToByteArray();
}

QByteArray OldThemeBytes(const QList<QPair<QString, QByteArray>>& entries)
{
    QByteArray bytes;
    auto stream = CmnMakeByteArrayStream(&bytes, QIODevice::WriteOnly);
    // The old format is tag 34 and version 0. Each entry is a marker 1, the element name and the
    // element's bytes, and a 0 marker ends the list.
    stream << qint8(34) << qint8(0);
    for (const auto& entry : entries)
        stream << qint8(1) << entry.first << entry.second;
    stream << qint8(0);
    return bytes;
}

// Every load is checked against a freshly built prototype list. The stream status is handed back
// only when asked for.
bool LoadOld(CCmnThemeOld& theme, const QByteArray& bytes, QDataStream::Status* pStatus = nullptr)
{
    auto stream = CmnMakeByteArrayStream(bytes);
    const bool fOk = theme.Load(stream, Prototype());
    if (pStatus)
        *pStatus = stream.status();
    return fOk;
}

QStringList Names(const CCmnThemeOld& theme)
{
    QStringList names;
    for (const CCmnThemeElt* pElt : theme.Elts())
        names.append(pElt->Name());
    return names;
}

// Gives null when the name is absent or the element is of another class.
template <class TElt>
TElt* Find(const CCmnThemeOld& theme, const QString& name)
{
    return dynamic_cast<TElt*>(theme.FindElt(name));
}
}

class CCmnThemeOldTest : public QObject
{
    Q_OBJECT
private slots:
    void noEntriesGivesThePrototype();
    void entriesParsedIntoTheirElements();
    void unknownEntrySkipped();
    void damagedEntryFailsTheRead();
    void wrongHeaderTouchesNothing();
    void truncatedAndHostileInput();
    void renameAndRemoveActOnFirst();
    void copyIntoLaterWins();
    void copiesAndEquality();
};

void CCmnThemeOldTest::noEntriesGivesThePrototype()
{
    CCmnThemeOld theme;
    // The element added here is not in the prototype and must be gone after the load.
    theme.AddElt(new LayoutElt("LEFTOVER"));
    // The bytes are tag, version and the end marker at once, so the theme becomes exactly the
    // prototype.
    QVERIFY(LoadOld(theme, QByteArray::fromHex("220000")));
    QVERIFY(theme == Prototype());
    QCOMPARE(Names(theme), Names(Prototype()));
    QCOMPARE(Find<LayoutElt>(theme, "BIO-REGRECORD-LEFTHEADERORNAMENT-LAYOUT")->content.textsize.fontText,
             QString(";24;"));
}

void CCmnThemeOldTest::entriesParsedIntoTheirElements()
{
    CCmnThemeOld theme;
    QVERIFY(LoadOld(theme, OldThemeBytes({{"CMN-HEADER", RedLayoutBytes()},
                                          {"PEDIGREE-DETAILS-DATA", TextBytes("Bred by me")}})));
    // Entries change only the elements they name. The order stays the prototype's, and CMN-DEFAULT
    // keeps a default layout.
    QCOMPARE(Names(theme), Names(Prototype()));
    QCOMPARE(Find<LayoutElt>(theme, "CMN-HEADER")->content.textcolor.color, QColor(Qt::red));
    QCOMPARE(Find<DataElt>(theme, "PEDIGREE-DETAILS-DATA")->content.text.text, QString("Bred by me"));
    QVERIFY(Find<LayoutElt>(theme, "CMN-DEFAULT")->content == CCmnThemedFormBoxGenericLayout());
}

void CCmnThemeOldTest::unknownEntrySkipped()
{
    CCmnThemeOld theme;
    // The unknown name's bytes are passed over, and the entry after it is still read.
    QVERIFY(LoadOld(theme, OldThemeBytes({{"BIO-REGRECORDTRIALMATING-LAYOUT", QByteArray("anything")},
                                          {"CMN-HEADER", RedLayoutBytes()}})));
    QCOMPARE(Names(theme), Names(Prototype()));
    QCOMPARE(Find<LayoutElt>(theme, "CMN-HEADER")->content.textcolor.color, QColor(Qt::red));
}

void CCmnThemeOldTest::damagedEntryFailsTheRead()
{
    // Elements read before the damaged one keep what was read.
    CCmnThemeOld theme;
    QDataStream::Status status = QDataStream::Ok;
    QVERIFY(!LoadOld(theme,
                     OldThemeBytes({{"CMN-HEADER", RedLayoutBytes()}, {"CMN-DEFAULT", QByteArray::fromHex("2400")}}),
                     &status));
    QCOMPARE(Find<LayoutElt>(theme, "CMN-HEADER")->content.textcolor.color, QColor(Qt::red));
    // An element of the wrong class and one of a later version fail alike.
    QVERIFY(!LoadOld(theme, OldThemeBytes({{"CMN-DEFAULT", TextBytes("x")}})));
    QVERIFY(!LoadOld(theme, OldThemeBytes({{"PEDIGREE-DETAILS-DATA", QByteArray::fromHex("2301")}})));
}

void CCmnThemeOldTest::wrongHeaderTouchesNothing()
{
    for (const QByteArray& bytes : {QByteArray::fromHex("230000"), QByteArray::fromHex("220100")})
    {
        CCmnThemeOld theme;
        theme.AddElt(new LayoutElt("MINE"));
        // The status starts as ReadPastEnd, so reading Ok afterwards proves the header check left
        // the stream status Ok.
        QDataStream::Status status = QDataStream::ReadPastEnd;
        QVERIFY(!LoadOld(theme, bytes, &status));
        QCOMPARE(status, QDataStream::Ok);
        // A refused header leaves the theme as it was, not replaced by the prototype.
        QCOMPARE(Names(theme), QStringList({"MINE"}));
    }
}

void CCmnThemeOldTest::truncatedAndHostileInput()
{
    const QByteArray bytes = OldThemeBytes({{"CMN-HEADER", RedLayoutBytes()},
                                            {"OBSOLETE", QByteArray(40, 'x')},
                                            {"PEDIGREE-DETAILS-DATA", TextBytes("Signed")}});
    CCmnThemeOld theme;
    QVERIFY(LoadOld(theme, bytes));
    // The full bytes load, but every shorter prefix must fail.
    for (int size = 0; size < bytes.size(); ++size)
        QVERIFY2(!LoadOld(theme, bytes.left(size)), qPrintable(QString::number(size)));

    // Names and contents that claim gigabytes, and an odd-length name.
    QVERIFY(!LoadOld(theme, QByteArray::fromHex("2200017ffffffe0041")));
    QVERIFY(!LoadOld(theme, QByteArray::fromHex("220001000000020041" "7ffffff0")));
    QVERIFY(!LoadOld(theme, QByteArray::fromHex("22000100000001")));
    // No end marker: the stream runs out.
    QVERIFY(!LoadOld(theme, QByteArray::fromHex("2200" "01" "00000000" "00000000" "01")));

    // Every byte replaced by hostile values: the reader always ends.
    for (int i = 0; i < bytes.size(); ++i)
    {
        // The results are ignored. The loop only requires every damaged input to return.
        for (const char value : {'\x00', '\x01', '\x7f', '\x80', '\xff'})
        {
            QByteArray damaged = bytes;
            damaged[i] = value;
            LoadOld(theme, damaged);
        }
    }
}

void CCmnThemeOldTest::renameAndRemoveActOnFirst()
{
    CCmnThemeOld theme;
    theme.AddElt(new LayoutElt("A"));
    theme.AddElt(TextData("B", "first"));
    theme.AddElt(TextData("B", "second"));
    // Only the first "B" is renamed, and it keeps its place. A rename of an absent name changes
    // nothing.
    theme.RenameElt("B", "C");
    QCOMPARE(Names(theme), QStringList({"A", "C", "B"}));
    QCOMPARE(Find<DataElt>(theme, "C")->content.text.text, QString("first"));
    theme.RenameElt("missing", "D");
    theme.AddElt(TextData("C", "third"));
    // RemoveElt drops the first "C", the renamed one, so the later "C" with "third" remains.
    theme.RemoveElt("C");
    QCOMPARE(Names(theme), QStringList({"A", "B", "C"}));
    QCOMPARE(Find<DataElt>(theme, "C")->content.text.text, QString("third"));
    theme.RemoveElt("missing");
    QCOMPARE(theme.Elts().size(), 3);
}

void CCmnThemeOldTest::copyIntoLaterWins()
{
    CCmnThemeOld old;
    old.AddElt(TextData("X-DATA", "earlier"));
    old.AddElt(new LayoutElt("X-LAYOUT"));
    old.AddElt(TextData("X-DATA", "later"));
    CCmnTheme theme;
    // Duplicate names collapse into one live element. X-DATA keeps the place of its first
    // occurrence but the content of the last.
    old.CopyInto(theme);
    QCOMPARE(theme.LiveNames(), QStringList({"X-DATA", "X-LAYOUT"}));
    QCOMPARE(theme.EltAs<DataElt>("X-DATA", nullptr)->content.text.text, QString("later"));
    // The theme holds copies.
    theme.EltAs<DataElt>("X-DATA", nullptr)->content.text.text = "changed";
    QCOMPARE(Find<DataElt>(old, "X-DATA")->content.text.text, QString("earlier"));
}

void CCmnThemeOldTest::copiesAndEquality()
{
    const CCmnThemeOld prototype = Prototype();
    CCmnThemeOld copy(prototype);
    QVERIFY(copy == prototype);
    // The copy holds its own elements, not the prototype's pointers.
    QVERIFY(copy.Elts().first() != prototype.Elts().first());
    Find<DataElt>(copy, "PEDIGREE-DETAILS-DATA")->content.text.text = "changed";
    QVERIFY(copy != prototype);
    copy = prototype;
    QVERIFY(copy == prototype);
    const CCmnThemeOld& self = copy;
    copy = self; // assignment to itself keeps the value
    QVERIFY(copy == prototype);
    copy.RenameElt("CMN-DEFAULT", "OTHER");
    QVERIFY(copy != prototype);
    copy.RemoveElt("OTHER");
    // Removing an element shortens the list, so the copy still differs from the prototype.
    QVERIFY(copy != prototype);
}

VORLIN_TEST_MAIN(CCmnThemeOldTest)
#include "CmnThemeOldTest.moc"
