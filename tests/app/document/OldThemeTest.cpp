// Pedigree themes of the older format: the prototype elements, reading with the
// closing bytes, and damaged or hostile input.
#include "support/VorlinTest.h"

#include "app/document/OldTheme.h"
#include "breeding/pedigree/BioThemedFormWithAncestryPanelsCellDataElt.h"
#include "breeding/pedigree/BioThemedFormWithAncestryPanelsCellLayoutElt.h"
#include "breeding/register/BioTerminologySettings.h"
#include "common/forms/themes/CmnTheme.h"
#include "common/forms/themes/CmnThemedFormBoxGenericDataElt.h"
#include "common/forms/themes/CmnThemedFormBoxGenericLayoutElt.h"
#include "common/text/CmnStream.h"

namespace
{
// The elements a freshly built old theme holds, in the order Elts() returns them. Loading never
// adds or drops a name, so several tests compare against this list.
const QStringList kOldNames = {
    "CMN-DEFAULT",
    "CMN-HEADER",
    "CMN-FOOTER",
    "BIO-REGRECORDANIPED-RIGHTHEADERORNAMENT-LAYOUT",
    "BIO-REGRECORDANIPED-RIGHTHEADERORNAMENT-DATA",
    "BIO-REGRECORD-LEFTHEADERORNAMENT-LAYOUT",
    "BIO-REGRECORD-LEFTHEADERORNAMENT-DATA",
    "BIO-REGRECORDANIPED-TOPLEVEL-LAYOUT",
    "BIO-REGRECORDANIPED-TOPLEVEL-DATA",
    "BIO-REGRECORDANIPED-TITLE-LAYOUT",
    "BIO-REGRECORDANIPED-TITLE-DATA",
    "PEDIGREE-DETAILS-LAYOUT",
    "PEDIGREE-DETAILS-DATA",
    "BIO-REGRECORDANIPED-ANC-TABLELAYOUT",
    "BIO-REGRECORDANIPED-ANC-TABLEDATA",
    "BIO-REGRECORDANIPED-ANC-CELLLAYOUT",
    "BIO-REGRECORDANIPED-ANC-CELLDATA",
    "BIO-REGRECORDANIPED-SUBJECTPIC-LAYOUT",
    "BIO-REGRECORDANIPED-SUBJECTPIC-DATA",
    "BIO-REGRECORDANIPED-LEFTFOOTERORNAMENT-LAYOUT",
    "BIO-REGRECORDANIPED-LEFTFOOTERORNAMENT-DATA",
};

QStringList Names(const CCmnThemeOld& theme)
{
    QStringList names;
    for (const CCmnThemeElt* pElt : theme.Elts())
        names.append(pElt->Name());
    return names;
}

QString Text(const CCmnThemeOld& theme, const QString& name)
{
    // Reads the plain text held by a named element that is a generic data box.
    return dynamic_cast<CCmnThemedFormBoxGenericDataElt*>(theme.FindElt(name))->content.text.text;
}

// An old theme stream: the entries, the end of the list and the closing bytes.
QByteArray OldThemeBytes(const QList<QPair<QString, QByteArray>>& entries,
                         const QByteArray& closing = QByteArray("\x85\x00", 2))
{
    QByteArray bytes;
    {
        // The stream is scoped so it is flushed and released before the closing bytes are appended
        // to the array. It writes the leading pair 34 and 0, which the tag registry test gives for
        // the current theme record, then a flag of 1 before each name and value, and a 0 to end
        // the list.
        auto stream = CmnMakeByteArrayStream(&bytes, QIODevice::WriteOnly);
        stream << qint8(34) << qint8(0);
        for (const auto& entry : entries)
            stream << qint8(1) << entry.first << entry.second;
        stream << qint8(0);
    }
    return bytes + closing;
}

QByteArray RedLayoutBytes()
{
    CCmnThemedFormBoxGenericLayout layout;
    // Clearing the unset flag makes the text colour part of the layout, so the red survives into
    // the bytes and can be checked after loading.
    layout.fUnsetTextcolor = false;
    layout.textcolor.color = Qt::red;
    return layout.ToByteArray();
}
}

class COldThemeTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanupTestCase();
    void prototypeElements();
    void emptyThemeKeepsThePrototypes();
    void storedElementsAreParsed();
    void closingBytesRequired_data();
    void closingBytesRequired();
    void damagedElementFails();
    void truncatedAndHostileInput();
    void copiesIntoTodaysTheme();
};

void COldThemeTest::cleanupTestCase()
{
    CBioTerminologySettings::DestroyGlobal();
}

void COldThemeTest::prototypeElements()
{
    const COldTheme theme;
    QCOMPARE(Names(theme), kOldNames);
    auto* pLeft = dynamic_cast<CCmnThemedFormBoxGenericLayoutElt*>(
        theme.FindElt("BIO-REGRECORD-LEFTHEADERORNAMENT-LAYOUT"));
    QVERIFY(pLeft);
    // In this element every one of the low twelve unset flags except 0x40 is set.
    QCOMPARE(pLeft->content.UnsetFlags(), 0xfff & ~0x40);
    QCOMPARE(pLeft->content.textsize.fontText, QString(";24;"));
    QCOMPARE(Text(theme, "BIO-REGRECORDANIPED-TITLE-DATA"),
             QString("Pedigree Of\n{S 120}[#Name]{/S}\n{S 40}[$b * L]{/S}"));
    QCOMPARE(Text(theme, "PEDIGREE-DETAILS-DATA"), QString("[$b * T]"));
    QCOMPARE(Text(theme, "BIO-REGRECORDANIPED-LEFTFOOTERORNAMENT-DATA"),
             QString("I certify this pedigree to be true.  Signed: ......................"));
    // The top-level data element carries no text at all, which is why isNull holds and not just
    // isEmpty.
    QVERIFY(Text(theme, "BIO-REGRECORDANIPED-TOPLEVEL-DATA").isNull());
    QVERIFY(dynamic_cast<CBioThemedFormWithAncestryPanelsCellLayoutElt*>(
        theme.FindElt("BIO-REGRECORDANIPED-ANC-CELLLAYOUT")));
    QVERIFY(dynamic_cast<CBioThemedFormWithAncestryPanelsCellDataElt*>(
        theme.FindElt("BIO-REGRECORDANIPED-ANC-CELLDATA")));
}

void COldThemeTest::emptyThemeKeepsThePrototypes()
{
    COldTheme theme;
    // The theme is loaded after one of its elements has been removed. Because loading an empty
    // entry list gives back a theme equal to a fresh one, loading rebuilds every prototype element
    // rather than working on what is left.
    theme.RemoveElt("CMN-DEFAULT");
    QVERIFY(theme.FromByteArray(QByteArray::fromHex("2200" "00" "8500")));
    QVERIFY(theme == COldTheme());
    QCOMPARE(Names(theme), kOldNames);
}

void COldThemeTest::storedElementsAreParsed()
{
    CBioThemedFormWithAncestryPanelsCellLayout cells;
    cells.GensLayout(4).fUnsetTextcolor = false;
    COldTheme theme;
    QVERIFY(theme.FromByteArray(OldThemeBytes({{"CMN-FOOTER", RedLayoutBytes()},
                                               {"BIO-REGRECORDTRIALMATING-RIGHTHEADERORNAMENT-DATA", "whatever"},
                                               {"BIO-REGRECORDANIPED-ANC-CELLLAYOUT", cells.ToByteArray()}})));
    QCOMPARE(Names(theme), kOldNames);
    QCOMPARE(dynamic_cast<CCmnThemedFormBoxGenericLayoutElt*>(theme.FindElt("CMN-FOOTER"))->content.textcolor.color,
             QColor(Qt::red));
    QVERIFY(dynamic_cast<CBioThemedFormWithAncestryPanelsCellLayoutElt*>(
                theme.FindElt("BIO-REGRECORDANIPED-ANC-CELLLAYOUT"))
                ->content
            == cells);
}

void COldThemeTest::closingBytesRequired_data()
{
    QTest::addColumn<QByteArray>("closing");
    // Each case damages only the bytes after the entry list. The entries themselves stay valid, so
    // any failure comes from the closing bytes alone.
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("half") << QByteArray("\x85", 1);
    QTest::newRow("other tag") << QByteArray("\x84\x00", 2);
    QTest::newRow("other version") << QByteArray("\x85\x01", 2);
}

void COldThemeTest::closingBytesRequired()
{
    QFETCH(QByteArray, closing);
    const QByteArray bytes = OldThemeBytes({{"CMN-HEADER", RedLayoutBytes()}}, closing);
    COldTheme theme;
    QVERIFY(!theme.FromByteArray(bytes));
    auto stream = CmnMakeByteArrayStream(bytes);
    stream >> theme;
    // The same bytes must fail both through FromByteArray and through operator>>, which also
    // leaves a non-Ok status on the stream.
    QVERIFY(stream.status() != QDataStream::Ok);
}

void COldThemeTest::damagedElementFails()
{
    COldTheme theme;
    // The value bytes for the default element are deliberately not a valid box record.
    auto stream = CmnMakeByteArrayStream(OldThemeBytes({{"CMN-DEFAULT", QByteArray::fromHex("2400ffff")}}));
    QVERIFY(!theme.Load(stream));
    auto marked = CmnMakeByteArrayStream(OldThemeBytes({{"CMN-DEFAULT", QByteArray::fromHex("2400ffff")}}));
    marked >> theme;
    // Reading with operator>> marks the stream as ReadCorruptData, so callers can tell damage
    // apart from plain truncation.
    QCOMPARE(marked.status(), QDataStream::ReadCorruptData);
    // Layout bytes stored under a data element's name are refused, because each element parses its
    // value as its own type.
    QVERIFY(!theme.FromByteArray(OldThemeBytes({{"BIO-REGRECORDANIPED-ANC-CELLDATA", RedLayoutBytes()}})));
    QVERIFY(!theme.FromByteArray(QByteArray::fromHex("2201008500")));
}

void COldThemeTest::truncatedAndHostileInput()
{
    const QByteArray bytes = OldThemeBytes({{"CMN-HEADER", RedLayoutBytes()},
                                            {"BIO-REGRECORDANIPED-ANC-CELLDATA",
                                             CBioThemedFormWithAncestryPanelsCellData().ToByteArray()}});
    COldTheme theme;
    QVERIFY(theme.FromByteArray(bytes));
    // Every prefix up to 64 bytes is tried, then every thirteenth. None of them may load.
    for (int size = 0; size < bytes.size(); size += (size < 64 ? 1 : 13))
        QVERIFY2(!theme.FromByteArray(bytes.left(size)), qPrintable(QString::number(size)));
    // Short hand-written streams from the hostile cases must also be refused.
    QVERIFY(!theme.FromByteArray(QByteArray::fromHex("2200017ffffffe")));
    QVERIFY(!theme.FromByteArray(QByteArray::fromHex("220001000000020041" "7ffffff0")));
    for (int i = 0; i < 80; ++i)
    {
        QByteArray damaged = bytes;
        damaged[i] = '\xff';
        // The result is not checked. Overwriting each of the first 80 bytes in turn only has to
        // complete without crashing or tripping the sanitizer.
        theme.FromByteArray(damaged);
    }
}

void COldThemeTest::copiesIntoTodaysTheme()
{
    COldTheme old;
    QVERIFY(old.FromByteArray(OldThemeBytes({{"CMN-HEADER", RedLayoutBytes()}})));
    old.RenameElt("BIO-REGRECORDANIPED-TITLE-DATA", "PEDIGREE-TITLE-DATA");
    CCmnTheme theme;
    // CopyInto places the old elements, renamed ones included, into the current theme as 21 live
    // names.
    old.CopyInto(theme);
    QCOMPARE(theme.LiveNames().size(), 21);
    QVERIFY(theme.Elt("PEDIGREE-TITLE-DATA", nullptr));
    CCmnTheme reread;
    QVERIFY(reread.FromByteArray(theme.ToByteArray()));
    // Saving and reading the theme again gives pending names equal to the live names of the theme
    // that was saved.
    QCOMPARE(reread.PendingNames(), theme.LiveNames());
}

VORLIN_TEST_MAIN(COldThemeTest)
#include "OldThemeTest.moc"
