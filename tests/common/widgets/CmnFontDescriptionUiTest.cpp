// Font description text: parsing, the three text operations and the default face.
#include "support/VorlinTestUi.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QTextCursor>
#include <QTextDocument>

#include "common/widgets/CmnFontDescription.h"

class CCmnFontDescriptionUiTest : public QObject
{
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void toText();
    void withDefaults_data();
    void withDefaults();
    void withoutSizeAndSizeOnly_data();
    void withoutSizeAndSizeOnly();
    void defaultFace_data();
    void defaultFace();
    void fontFromText();
    void namedStyleAndTextMarks_data();
    void namedStyleAndTextMarks();
};

void CCmnFontDescriptionUiTest::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("face"); // empty: the default face
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("style");
    QTest::newRow("empty") << QString() << QString() << 0 << QString();
    QTest::newRow("face only") << QStringLiteral("Arial") << QStringLiteral("Arial") << 0 << QString();
    QTest::newRow("face and size") << QStringLiteral("Arial;12") << QStringLiteral("Arial") << 12 << QString();
    QTest::newRow("bad size") << QStringLiteral("Arial;x;Bold") << QStringLiteral("Arial") << 0
                              << QStringLiteral("Bold");
    QTest::newRow("empty face") << QStringLiteral(";14;Italic") << QString() << 14 << QStringLiteral("Italic");
    QTest::newRow("extra parts") << QStringLiteral("Arial;9;Bold;more") << QStringLiteral("Arial") << 9
                                 << QStringLiteral("Bold");
}

void CCmnFontDescriptionUiTest::parse()
{
    QFETCH(QString, text);
    QFETCH(QString, face);
    QFETCH(int, size);
    QFETCH(QString, style);
    const CCmnFontDescription description(text);
    QCOMPARE(description.face, face.isEmpty() ? CmnDefaultFontFace() : face);
    QCOMPARE(description.size, size);
    QCOMPARE(description.style, style);
}

void CCmnFontDescriptionUiTest::toText()
{
    QCOMPARE(CCmnFontDescription(QString()).ToText(), CmnDefaultFontFace() + QStringLiteral(";0;"));
    QCOMPARE(CCmnFontDescription(QStringLiteral("Arial;12;Bold")).ToText(), QStringLiteral("Arial;12;Bold"));
}

void CCmnFontDescriptionUiTest::withDefaults_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    QTest::newRow("size zero") << QStringLiteral("Arial;0;") << QStringLiteral("Arial;11;Italic");
    QTest::newRow("all from defaults") << QStringLiteral(";;") << QStringLiteral("Georgia;11;Italic");
    QTest::newRow("nothing missing") << QStringLiteral("Arial;9;Bold") << QStringLiteral("Arial;9;Bold");
    QTest::newRow("short text") << QStringLiteral("Arial") << QStringLiteral("Arial;11;Italic");
    QTest::newRow("extra parts kept") << QStringLiteral(";;;x") << QStringLiteral("Georgia;11;Italic;x");
}

void CCmnFontDescriptionUiTest::withDefaults()
{
    QFETCH(QString, text);
    QFETCH(QString, result);
    QCOMPARE(CmnFontTextWithDefaults(text, QStringLiteral("Georgia;11;Italic")), result);
}

void CCmnFontDescriptionUiTest::withoutSizeAndSizeOnly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("withoutSize");
    QTest::addColumn<QString>("sizeOnly");
    QTest::newRow("full") << QStringLiteral("Arial;12;Bold") << QStringLiteral("Arial;;Bold") << QStringLiteral(";12;");
    QTest::newRow("face only") << QStringLiteral("Arial") << QStringLiteral("Arial;;") << QStringLiteral(";;");
    QTest::newRow("extra parts") << QStringLiteral("A;1;B;C") << QStringLiteral("A;;B;C") << QStringLiteral(";1;;C");
}

void CCmnFontDescriptionUiTest::withoutSizeAndSizeOnly()
{
    QFETCH(QString, text);
    QFETCH(QString, withoutSize);
    QFETCH(QString, sizeOnly);
    QCOMPARE(CmnFontTextWithoutSize(text), withoutSize);
    QCOMPARE(CmnFontTextSizeOnly(text), sizeOnly);
}

void CCmnFontDescriptionUiTest::defaultFace_data()
{
    QTest::addColumn<QStringList>("families");
    QTest::addColumn<QString>("face");
    QTest::newRow("Georgia") << QStringList({QStringLiteral("Palatino"), QStringLiteral("Georgia")})
                             << QStringLiteral("Georgia");
    QTest::newRow("Palatino") << QStringList({QStringLiteral("DejaVu Serif"), QStringLiteral("Palatino")})
                              << QStringLiteral("Palatino");
    QTest::newRow("neither") << QStringList({QStringLiteral("DejaVu Sans")}) << QStringLiteral("Times New Roman");
    QTest::newRow("case matters") << QStringList({QStringLiteral("georgia")}) << QStringLiteral("Times New Roman");
}

void CCmnFontDescriptionUiTest::defaultFace()
{
    QFETCH(QStringList, families);
    QFETCH(QString, face);
    QCOMPARE(CmnChooseDefaultFontFace(families), face);
    // The run's own choice comes from the families the system has.
    QCOMPARE(CmnDefaultFontFace(), CmnChooseDefaultFontFace(QFontDatabase().families()));
}

void CCmnFontDescriptionUiTest::fontFromText()
{
    const QString family = QFontDatabase().families().value(0);
    QVERIFY(!family.isEmpty());
    CCmnFontDescription effective;
    const QFont font = CmnFontFromText(family + QStringLiteral(";0;"), &effective);
    QCOMPARE(effective.face, family);
    QVERIFY(effective.size > 0);
    QCOMPARE(effective.size, font.pointSize());
    QVERIFY(!effective.style.isEmpty());
    CCmnFontDescription sized;
    CmnFontFromText(family + QStringLiteral(";17;"), &sized);
    QCOMPARE(sized.size, 17);
    CmnFontFromText(family); // without a description

    // A font without a style leaves bold and italic to the text drawn in it; a style
    // given is kept.
    const QString dejaVu = QStringLiteral("DejaVu Sans");
    QVERIFY(CmnFontFromText(dejaVu + QStringLiteral(";12;")).styleName().isEmpty());
    QCOMPARE(CmnFontFromText(dejaVu + QStringLiteral(";12;Bold")).styleName(), QStringLiteral("Bold"));
    QTextDocument document;
    document.setDefaultFont(CmnFontFromText(dejaVu + QStringLiteral(";12;")));
    document.setHtml(QStringLiteral("<b>Sex</b>: Female"));
    QTextCursor cursor(&document);
    cursor.setPosition(1);
    const QFont label = cursor.charFormat().font().resolve(document.defaultFont());
    QVERIFY(QFontInfo(label).bold());
}

void CCmnFontDescriptionUiTest::namedStyleAndTextMarks_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("plainStyle");
    QTest::addColumn<bool>("fMarksApply");
    const QString dejaVu = QStringLiteral("DejaVu Sans");
    QTest::newRow("no style") << dejaVu << QString() << QStringLiteral("Book") << true;
    // The face's regular style named: the text's bold and italic are still drawn in
    // the face's own bold and oblique, not dropped or faked from the regular one.
    QTest::newRow("Book") << dejaVu << QStringLiteral("Book") << QStringLiteral("Book") << true;
    QTest::newRow("Regular") << QStringLiteral("Nimbus Roman") << QStringLiteral("Regular")
                             << QStringLiteral("Regular") << true;
    // Styles that weight and slant alone do not give keep their name.
    QTest::newRow("Condensed") << dejaVu << QStringLiteral("Condensed") << QStringLiteral("Condensed") << false;
    QTest::newRow("Bold") << dejaVu << QStringLiteral("Bold") << QStringLiteral("Bold") << false;
}

// A box text's field labels are bold and some words may be italic: a font whose
// style is the face's regular one draws them so, as a font without a style does.
void CCmnFontDescriptionUiTest::namedStyleAndTextMarks()
{
    QFETCH(QString, face);
    QFETCH(QString, style);
    QFETCH(QString, plainStyle);
    QFETCH(bool, fMarksApply);
    // The font database may name the face with its foundry ("Nimbus Roman [urw]").
    if (!QFontInfo(QFont(face)).family().startsWith(face))
        QSKIP("The face is not installed");
    const QString fontText = face + QStringLiteral(";12;") + style;
    QTextDocument document;
    document.setDefaultFont(CmnFontFromText(fontText));
    document.setHtml(QStringLiteral("<b>Sex</b>: Female <i>imported</i>"));
    // The face the text is drawn in: the font database's answer for the style
    // name, if the font has one, else for its weight and slant.
    const auto styleAt = [&](int position) {
        QTextCursor cursor(&document);
        cursor.setPosition(position);
        const QFontInfo info(cursor.charFormat().font().resolve(document.defaultFont()));
        return info.family().startsWith(face) ? info.styleName() : info.family();
    };
    QCOMPARE(styleAt(8), plainStyle);
    if (fMarksApply)
    {
        QCOMPARE(styleAt(1), QStringLiteral("Bold"));
        QVERIFY2(QStringList({QStringLiteral("Italic"), QStringLiteral("Oblique")}).contains(styleAt(16)),
                 qPrintable(styleAt(16)));
    }
    // The description keeps the style as given.
    CCmnFontDescription effective;
    CmnFontFromText(fontText, &effective);
    if (!style.isEmpty())
        QCOMPARE(effective.style, style);
}

VORLIN_TEST_MAIN(CCmnFontDescriptionUiTest)
#include "CmnFontDescriptionUiTest.moc"
