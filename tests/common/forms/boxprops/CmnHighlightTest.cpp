// Highlight styles: stream form, equality, preset names, fonts, per-cell item data,
// settings and variants.
#include "support/VorlinTest.h"

#include <QSettings>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/types.h>

#include "common/forms/boxprops/CmnHighlight.h"
#include "common/printing/CmnPicture.h"
#include "common/text/CmnSettingsExchanger.h"
#include "common/text/CmnStream.h"

namespace
{
// Stream forms of Qt::red and Qt::blue as they appear inside a highlight. They are concatenated
// into the fixture rows below.
const char* const kRed = "01ffffffff000000000000";
const char* const kBlue = "01ffff00000000ffff0000";

CCmnHighlight Highlight(bool fBold, bool fItalic, bool fUnderline, const QColor& text = QColor(),
                        int hatchStyle = 0, const QColor& hatch = QColor(), const QString& decoration = QString())
{
    CCmnHighlight highlight;
    highlight.fBold = fBold;
    highlight.fItalic = fItalic;
    highlight.fUnderline = fUnderline;
    highlight.textColor = text;
    highlight.hatchStyle = hatchStyle;
    highlight.hatchColor = hatch;
    highlight.decoration = decoration;
    return highlight;
}

// A 4 by 4 green pixmap used as an already loaded decoration. Its size identifies it in the
// results.
QPixmap Swatch()
{
    QPixmap pixmap(4, 4);
    pixmap.fill(Qt::green);
    return pixmap;
}
}

class CCmnHighlightTest : public QObject
{
    Q_OBJECT
private slots:
    void fixtures_data();
    void fixtures();
    void roundTrip_data();
    void roundTrip();
    void hatchColourWithoutStyle();
    void invalidColourWithComponentsIsNoColour();
    void wrongTagOrVersionLeavesValue_data();
    void wrongTagOrVersionLeavesValue();
    void damagedInputFails();
    void presetNames_data();
    void presetNames();
    void applyToFontOnlySwitchesOn();
    void itemDataFontAndDecoration();
    void itemDataStyleMap();
    void itemDataLoadsDecorationFromPath();
    void itemDataRefusesUnsafeDecorations_data();
    void itemDataRefusesUnsafeDecorations();
    void exchange();
    void variantRoundTrip();
};

void CCmnHighlightTest::fixtures_data()
{
    QTest::addColumn<CCmnHighlight>("highlight");
    QTest::addColumn<QByteArray>("expected");
    // Pins the exact stream form, so any change to the layout is caught. The "everything" row is
    // the header followed by text colour, hatch colour, style and decoration, in that order.
    QTest::newRow("default") << CCmnHighlight() << QByteArray::fromHex("010000");
    QTest::newRow("bold red") << Highlight(true, false, false, Qt::red)
                              << QByteArray::fromHex(QByteArray("010005") + kRed);
    QTest::newRow("hatch colour only") << Highlight(false, false, false, QColor(), 0, Qt::blue)
                                       << QByteArray::fromHex(QByteArray("010008") + kBlue);
    QTest::newRow("everything") << Highlight(true, true, true, Qt::red, 9, Qt::blue, "a")
                                << QByteArray::fromHex(QByteArray("01007f") + kRed + kBlue + "09" + "000000020061");
    QTest::newRow("underline, style") << Highlight(false, false, true, QColor(), 2)
                                      << QByteArray::fromHex("01003002");
}

void CCmnHighlightTest::fixtures()
{
    QFETCH(CCmnHighlight, highlight);
    QFETCH(QByteArray, expected);
    QCOMPARE(highlight.ToByteArray().toHex(), expected.toHex());
}

void CCmnHighlightTest::roundTrip_data()
{
    QTest::addColumn<CCmnHighlight>("highlight");
    QTest::newRow("default") << CCmnHighlight();
    QTest::newRow("italic") << Highlight(false, true, false);
    QTest::newRow("colours") << Highlight(false, false, false, QColor(1, 2, 3, 4), 14, QColor(200, 100, 0));
    QTest::newRow("decoration") << Highlight(true, false, true, QColor(), 0, QColor(),
                                             QString::fromUtf8(":/cmn/pixmaps/star é.png"));
}

void CCmnHighlightTest::roundTrip()
{
    QFETCH(CCmnHighlight, highlight);
    // Starts from a non-default value, so any field that FromByteArray fails to overwrite shows
    // up.
    CCmnHighlight read = Highlight(true, true, true, Qt::red, 3);
    QVERIFY(read.FromByteArray(highlight.ToByteArray()));
    QVERIFY(read == highlight);
    // Compared separately because equality can skip the hatch colour.
    QCOMPARE(read.hatchColor, highlight.hatchColor);

    QByteArray bytes;
    {
        // The writer lives in its own block, so it is gone before the reader opens the same bytes.
        auto stream = CmnMakeByteArrayStream(&bytes, QIODevice::WriteOnly);
        // A trailing qint8 proves that operator>> consumes exactly the highlight's bytes, leaving
        // 5 to be read next.
        stream << highlight << qint8(5);
    }
    auto stream = CmnMakeByteArrayStream(bytes);
    qint8 after = 0;
    stream >> read >> after;
    QCOMPARE(stream.status(), QDataStream::Ok);
    QVERIFY(read == highlight);
    QCOMPARE(after, qint8(5));
}

void CCmnHighlightTest::hatchColourWithoutStyle()
{
    const CCmnHighlight withColour = Highlight(false, false, false, QColor(), 0, Qt::blue);
    CCmnHighlight read;
    QVERIFY(read.FromByteArray(withColour.ToByteArray()));
    QCOMPARE(read.hatchColor, QColor(Qt::blue));
    // Equality ignores a hatch colour without a hatch style, so this equals a default highlight
    // and is named None.
    QVERIFY(read == CCmnHighlight());
    QCOMPARE(read.PresetName(), QString("None"));

    // With a hatch style the colour counts.
    QVERIFY(Highlight(false, false, false, QColor(), 3, Qt::blue) != Highlight(false, false, false, QColor(), 3));

    // The style is one byte, read back sign-extended.
    QVERIFY(read.FromByteArray(Highlight(false, false, false, QColor(), 200).ToByteArray()));
    // 200 does not fit a signed byte, so it reads back as 200 - 256 = -56.
    QCOMPARE(read.hatchStyle, -56);
}

// A text colour of the invalid spec that still holds component values is no colour:
// the highlight equals the one it saves and reads back as.
void CCmnHighlightTest::invalidColourWithComponentsIsNoColour()
{
    CCmnHighlight read;
    QVERIFY(read.FromByteArray(QByteArray::fromHex("010004" "00" "0000" "3ff0" "0000" "0000" "0000")));
    QCOMPARE(read.textColor, QColor());
    QVERIFY(read == CCmnHighlight());
    CCmnHighlight again;
    QVERIFY(again.FromByteArray(read.ToByteArray()));
    // Saving the read value and reading it again gives the same value, so the form is stable after
    // one pass.
    QVERIFY(again == read);
}

void CCmnHighlightTest::wrongTagOrVersionLeavesValue_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("tag 2") << QByteArray::fromHex("020000");
    QTest::newRow("version 1") << QByteArray::fromHex("010100");
    QTest::newRow("empty") << QByteArray();
}

void CCmnHighlightTest::wrongTagOrVersionLeavesValue()
{
    QFETCH(QByteArray, bytes);
    const CCmnHighlight before = Highlight(true, false, false, Qt::red);
    CCmnHighlight highlight = before;
    // A failed parse returns false and leaves the target exactly as it was. The stream operator
    // below fails the same way, through the stream status.
    QVERIFY(!highlight.FromByteArray(bytes));
    QVERIFY(highlight == before);

    auto stream = CmnMakeByteArrayStream(bytes);
    stream >> highlight;
    QVERIFY(stream.status() != QDataStream::Ok);
    QVERIFY(highlight == before);
}

void CCmnHighlightTest::damagedInputFails()
{
    const QByteArray bytes = Highlight(true, true, true, Qt::red, 9, Qt::blue, "deco").ToByteArray();
    // Every cut from 3 bytes up to one byte short of the full form must fail. The size goes into
    // the failure message.
    for (int size = 3; size < bytes.size(); ++size)
    {
        CCmnHighlight highlight = Highlight(false, false, false, Qt::green);
        QVERIFY2(!highlight.FromByteArray(bytes.left(size)), qPrintable(QString::number(size)));
    }
    // An unknown colour kind and a hostile string length.
    CCmnHighlight highlight;
    QVERIFY(!highlight.FromByteArray(QByteArray::fromHex("01000407ffffffff000000000000")));
    QVERIFY(!highlight.FromByteArray(QByteArray::fromHex("0100407ffffff0")));
    QVERIFY(!highlight.FromByteArray(QByteArray::fromHex("01004000000003")));
}

void CCmnHighlightTest::presetNames_data()
{
    QTest::addColumn<CCmnHighlight>("highlight");
    QTest::addColumn<QString>("name");
    QTest::newRow("none") << CCmnHighlight() << "None";
    QTest::newRow("bold") << Highlight(true, false, false) << "Bold";
    QTest::newRow("italic") << Highlight(false, true, false) << "Italic";
    QTest::newRow("underline") << Highlight(false, false, true) << "Underline";
    // Presets match exact colours, so dark red below is "Custom", as is any mix such as bold red
    // or a decoration.
    QTest::newRow("red") << Highlight(false, false, false, QColor("#ff0000")) << "Red";
    QTest::newRow("green") << Highlight(false, false, false, QColor("#00ff00")) << "Green";
    QTest::newRow("blue") << Highlight(false, false, false, QColor("#0000ff")) << "Blue";
    QTest::newRow("bold red") << Highlight(true, false, false, Qt::red) << "Custom";
    QTest::newRow("dark red") << Highlight(false, false, false, Qt::darkRed) << "Custom";
    QTest::newRow("decoration") << Highlight(false, false, false, QColor(), 0, QColor(), "x.png") << "Custom";
}

void CCmnHighlightTest::presetNames()
{
    QFETCH(CCmnHighlight, highlight);
    QFETCH(QString, name);
    QCOMPARE(highlight.PresetName(), name);
}

void CCmnHighlightTest::applyToFontOnlySwitchesOn()
{
    QFont font;
    font.setWeight(QFont::Bold);
    // ApplyToFont only switches attributes on and never clears one the font already had, so a bold
    // font stays bold under an italic highlight.
    font.setItalic(false);
    const QFont italic = Highlight(false, true, false).ApplyToFont(font);
    QCOMPARE(italic.weight(), int(QFont::Bold));
    QVERIFY(italic.italic());
    QVERIFY(!italic.underline());

    const QFont all = Highlight(true, true, true).ApplyToFont(QFont());
    QCOMPARE(all.weight(), 75);
    QVERIFY(all.italic());
    QVERIFY(all.underline());
}

void CCmnHighlightTest::itemDataFontAndDecoration()
{
    const CCmnHighlight bold = Highlight(true, false, false);
    QFont base;
    base.setPointSize(17);
    QFont own;
    own.setPointSize(9);

    QVariant value = QVariant::fromValue(own);
    // A value that already holds a font keeps its own 9 point size and gains bold.
    bold.ApplyToItemData(value, Qt::FontRole, base);
    QCOMPARE(value.value<QFont>().pointSize(), 9);
    QCOMPARE(value.value<QFont>().weight(), int(QFont::Bold));

    value = QString("text");
    // A value that is not a font is replaced by the 17 point base font, with the highlight applied
    // to it.
    bold.ApplyToItemData(value, Qt::FontRole, base);
    QCOMPARE(value.value<QFont>().pointSize(), 17);

    // Decoration role: the picture when one is loaded, else the value stays.
    const QPixmap swatch = Swatch();
    value = 5;
    // A pixmap passed in is used whatever the path says.
    Highlight(false, false, false, QColor(), 0, QColor(), "ignored").ApplyToItemData(value, Qt::DecorationRole,
                                                                                 base, &swatch);
    QCOMPARE(value.value<QPixmap>().size(), QSize(4, 4));
    value = 5;
    // With no pixmap passed, the path is loaded; a picture that fails to load leaves the value
    // untouched.
    Highlight(false, false, false, QColor(), 0, QColor(), "/no/such/picture.png")
        .ApplyToItemData(value, Qt::DecorationRole, base);
    QCOMPARE(value, QVariant(5));

    // Other roles are left alone.
    value = QString("keep");
    Highlight(true, true, true, Qt::red, 1).ApplyToItemData(value, Qt::DisplayRole, base, &swatch);
    QCOMPARE(value, QVariant(QString("keep")));
}

void CCmnHighlightTest::itemDataStyleMap()
{
    const QPixmap swatch = Swatch();
    // The style role is checked to be 356, so later tests can use the literal.
    const int role = 356;
    QCOMPARE(CCmnHighlight::kStyleRole, role);

    // Only a decoration: nothing to paint in the cell, so the value stays.
    QVariant value = QString("unchanged");
    Highlight(false, false, false, QColor(), 0, QColor(), "deco").ApplyToItemData(value, role, QFont(), &swatch);
    QCOMPARE(value, QVariant(QString("unchanged")));

    // Text colour and decoration, added to the keys the map had.
    QVariantMap before;
    before.insert("OTHER", 1);
    value = before;
    // The map keeps the keys it already had and adds TEXTCOLOR and DECORATION. QVariantMap keys
    // come back sorted, hence the order. The blue hatch colour adds nothing because the hatch
    // style is 0.
    Highlight(false, false, false, Qt::red, 0, Qt::blue, "deco").ApplyToItemData(value, role, QFont(), &swatch);
    QVariantMap map = value.toMap();
    QCOMPARE(map.keys(), QStringList({"DECORATION", "OTHER", "TEXTCOLOR"}));
    QCOMPARE(map.value("TEXTCOLOR").value<QColor>(), QColor(Qt::red));
    QCOMPARE(map.value("DECORATION").value<QPixmap>().size(), QSize(4, 4));

    // Hatch style with and without its colour.
    value = QVariant();
    Highlight(false, false, false, QColor(), 12, Qt::blue).ApplyToItemData(value, role, QFont());
    map = value.toMap();
    // A hatch style writes both hatch keys when it has a colour, and only HATCHSTYLE when the
    // colour is invalid.
    QCOMPARE(map.keys(), QStringList({"HATCHCOLOR", "HATCHSTYLE"}));
    QCOMPARE(map.value("HATCHSTYLE").toInt(), 12);
    QCOMPARE(map.value("HATCHCOLOR").value<QColor>(), QColor(Qt::blue));
    value = QVariant();
    Highlight(false, false, false, QColor(), 12).ApplyToItemData(value, role, QFont());
    QCOMPARE(value.toMap().keys(), QStringList({"HATCHSTYLE"}));
}

void CCmnHighlightTest::itemDataLoadsDecorationFromPath()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("deco.png");
    QVERIFY(Swatch().save(path, "PNG"));
    QVariant value;
    // With no pixmap passed, the decoration is loaded from the file at the path.
    Highlight(false, false, false, Qt::red, 0, QColor(), path).ApplyToItemData(value, 356, QFont());
    QCOMPARE(value.toMap().value("DECORATION").value<QPixmap>().size(), QSize(4, 4));

    // A picture that cannot be loaded is left out; the path stays in the value.
    const CCmnHighlight missing = Highlight(false, false, false, Qt::red, 0, QColor(), dir.filePath("gone.png"));
    value = QVariant();
    missing.ApplyToItemData(value, 356, QFont());
    QCOMPARE(value.toMap().keys(), QStringList({"TEXTCOLOR"}));
    QCOMPARE(missing.decoration, dir.filePath("gone.png"));
}

void CCmnHighlightTest::itemDataRefusesUnsafeDecorations_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("fifo") << "fifo";
    QTest::newRow("folder") << "folder";
    QTest::newRow("oversized file") << "big";
    QTest::newRow("too many pixels") << "pixels";
    QTest::newRow("not an image") << "text";
}

void CCmnHighlightTest::itemDataRefusesUnsafeDecorations()
{
    // A decoration path read from a file must not block the program or make it
    // decode an image of any size: such pictures are left out.
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString path = dir.filePath("deco");
    // Each kind builds one file that the loader must skip: a FIFO a read would block on, a
    // directory, a file one byte over CCmnPicture::MaxFileBytes, a PPM header declaring 20000 by
    // 20000 pixels, or text in a .png.
    if (kind == "fifo")
    {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }
    else if (kind == "folder")
    {
        QVERIFY(QDir(dir.path()).mkdir("deco"));
    }
    else
    {
        path += kind == "pixels" ? ".ppm" : ".png";
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (kind == "big")
            QVERIFY(file.resize(CCmnPicture::MaxFileBytes + 1)); // sparse: no disk used
        else if (kind == "pixels")
            file.write("P6\n20000 20000\n255\n");
        else
            file.write("not a picture");
    }
    const CCmnHighlight highlight = Highlight(false, false, false, Qt::red, 0, QColor(), path);
    QVariant value;
    highlight.ApplyToItemData(value, 356, QFont());
    // In the style role only TEXTCOLOR is written, and the decoration role leaves the value
    // unchanged.
    QCOMPARE(value.toMap().keys(), QStringList({"TEXTCOLOR"}));
    value = 1;
    highlight.ApplyToItemData(value, Qt::DecorationRole, QFont());
    QCOMPARE(value, QVariant(1));
}

void CCmnHighlightTest::exchange()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // An INI file in the temporary directory. The save and load exchangers share the store and the
    // key.
    auto store = QSharedPointer<QSettings>::create(dir.filePath("settings.ini"), QSettings::IniFormat);
    const CCmnHighlight stored = Highlight(false, true, false, Qt::blue, 4, Qt::red, "x.png");
    const CCmnHighlight defaults = Highlight(true, false, false);

    CCmnHighlight toSave = stored;
    CCmnSettingsExchanger saver(true, "group/title", store);
    toSave.Exchange(saver, defaults);

    CCmnHighlight loaded;
    CCmnSettingsExchanger loader(false, "group/title", store);
    loaded.Exchange(loader, defaults);
    QVERIFY(loaded == stored);
    // The stored setting is exactly the highlight's stream form.
    QCOMPARE(store->value("group/title").toByteArray(), stored.ToByteArray());

    // Missing or unreadable values give the defaults.
    CCmnSettingsExchanger missing(false, "group/other", store);
    // A missing key gives the defaults.
    loaded.Exchange(missing, defaults);
    QVERIFY(loaded == defaults);
    // Bytes that fail to parse also give the defaults, overwriting the value that was there
    // before.
    store->setValue("group/bad", QByteArray::fromHex("0901"));
    CCmnSettingsExchanger bad(false, "group/bad", store);
    loaded = stored;
    loaded.Exchange(bad, defaults);
    QVERIFY(loaded == defaults);
}

void CCmnHighlightTest::variantRoundTrip()
{
    // Registers the type, so that a QVariant holding a highlight can be streamed and read back
    // under its type name.
    CmnRegisterHighlightMetaType();
    const CCmnHighlight highlight = Highlight(true, false, true, QColor(10, 20, 30), 5, Qt::yellow, "p.png");
    QByteArray bytes;
    {
        auto stream = CmnMakeByteArrayStream(&bytes, QIODevice::WriteOnly);
        stream << QVariant::fromValue(highlight);
        QCOMPARE(stream.status(), QDataStream::Ok);
    }
    auto stream = CmnMakeByteArrayStream(bytes);
    QVariant read;
    stream >> read;
    QCOMPARE(stream.status(), QDataStream::Ok);
    QCOMPARE(QByteArray(read.typeName()), QByteArray("CCmnHighlight"));
    QVERIFY(read.value<CCmnHighlight>() == highlight);
    QVERIFY(QMetaType::type("CCmnHighlight") != QMetaType::UnknownType);
}

VORLIN_TEST_MAIN(CCmnHighlightTest)
#include "CmnHighlightTest.moc"
