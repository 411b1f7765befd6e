// Name display settings: defaults, the byte-exact stream record, round trips, damaged
// input, and titled names as HTML.
#include "support/VorlinTest.h"

#include "breeding/register/BioRegNameDisplaySettings.h"
#include "common/text/CmnStream.h"

namespace
{
// The defaults: tag 100, version 0, flags 3, then the highlight record (tag 1,
// version 0, flag byte 4: a text colour follows) with red in the stream's colour form.
const char* const s_defaultsHex = "64000000000301000401ffffffff000000000000";

// Builds a highlight from the three style flags and a text colour; hatch style, hatch colour and
// decoration stay at their defaults.
CCmnHighlight Highlight(bool fBold, bool fItalic, bool fUnderline, const QColor& text)
{
    CCmnHighlight highlight;
    highlight.fBold = fBold;
    highlight.fItalic = fItalic;
    highlight.fUnderline = fUnderline;
    highlight.textColor = text;
    return highlight;
}

// Streams the settings alone at the given stream version and returns the bytes written.
QByteArray Written(const CBioRegNameDisplaySettings& settings, int version)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(version);
    stream << settings;
    return bytes;
}

// The tests first set fIncludeSuffix to false on the value they read into. A true result therefore
// shows that the read reset it to the defaults, rather than leaving it as it was.
bool IsDefault(const CBioRegNameDisplaySettings& settings)
{
    return settings == CBioRegNameDisplaySettings() && settings.fIncludeSuffix
           && settings.titleHighlight.textColor == QColor(Qt::red);
}
}

class CBioRegNameDisplaySettingsTest : public QObject
{
    Q_OBJECT
private slots:
    void defaults();
    void defaultsByteExact_data();
    void defaultsByteExact();
    void roundTrip_data();
    void roundTrip();
    void withoutSuffixWritesFlagsTwo();
    void noHighlightFollows();
    void wrongTagOrVersion_data();
    void wrongTagOrVersion();
    void truncatedEverywhere();
    void damagedHighlight();
    void equality();
    void highlightHtml_data();
    void highlightHtml();
};

void CBioRegNameDisplaySettingsTest::defaults()
{
    const CBioRegNameDisplaySettings settings;
    QVERIFY(settings.fIncludeSuffix);
    QCOMPARE(settings.titleHighlight, Highlight(false, false, false, QColor(0xff, 0, 0)));
    QCOMPARE(settings.titleHighlight.hatchStyle, 0);
    QVERIFY(!settings.titleHighlight.hatchColor.isValid());
    QVERIFY(settings.titleHighlight.decoration.isEmpty());
}

// The data file (stream version 12) and the packed section (version 17) give the same
// bytes.
void CBioRegNameDisplaySettingsTest::defaultsByteExact_data()
{
    QTest::addColumn<int>("version");
    QTest::newRow("data file") << 12;
    QTest::newRow("byte array") << 17;
}

// The same bytes must come from both stream versions and from ToByteArray, and reading them back
// must consume every byte.
void CBioRegNameDisplaySettingsTest::defaultsByteExact()
{
    QFETCH(int, version);
    const CBioRegNameDisplaySettings settings;
    QCOMPARE(Written(settings, version).toHex(), QByteArray(s_defaultsHex));
    QCOMPARE(settings.ToByteArray().toHex(), QByteArray(s_defaultsHex));

    CBioRegNameDisplaySettings read;
    // Set against the default, so that only a read which restores the suffix flag passes
    // IsDefault.
    read.fIncludeSuffix = false;
    QByteArray bytes = QByteArray::fromHex(s_defaultsHex);
    QDataStream stream(&bytes, QIODevice::ReadOnly);
    stream.setVersion(version);
    stream >> read;
    QCOMPARE(stream.status(), QDataStream::Ok);
    QVERIFY(stream.atEnd());
    QVERIFY(IsDefault(read));
}

void CBioRegNameDisplaySettingsTest::roundTrip_data()
{
    QTest::addColumn<bool>("includeSuffix");
    QTest::addColumn<CCmnHighlight>("highlight");
    QTest::newRow("defaults") << true << Highlight(false, false, false, Qt::red);
    QTest::newRow("bold blue, no suffix") << false << Highlight(true, false, false, Qt::blue);
    QTest::newRow("no highlight at all") << true << CCmnHighlight();
    QTest::newRow("everything") << false << Highlight(true, true, true, QColor(0x12, 0x34, 0x56));
    // This highlight has no text colour but has a hatch and a decoration, so the parts Highlight
    // leaves at their defaults are carried through the round trip too.
    CCmnHighlight hatched = Highlight(false, true, false, QColor());
    hatched.hatchStyle = Qt::BDiagPattern;
    hatched.hatchColor = Qt::darkGreen;
    hatched.decoration = QStringLiteral(":/icons/star.png");
    QTest::newRow("hatch and decoration") << true << hatched;
}

void CBioRegNameDisplaySettingsTest::roundTrip()
{
    QFETCH(bool, includeSuffix);
    QFETCH(CCmnHighlight, highlight);
    CBioRegNameDisplaySettings settings;
    settings.fIncludeSuffix = includeSuffix;
    settings.titleHighlight = highlight;

    CBioRegNameDisplaySettings packed;
    // The decoration is compared on its own, so the round trip is checked for it whatever
    // operator== compares.
    QVERIFY(packed.FromByteArray(settings.ToByteArray()));
    QCOMPARE(packed, settings);
    QCOMPARE(packed.titleHighlight.decoration, highlight.decoration);

    // In the data file, followed by other values.
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(12);
        // The value written after the settings shows that reading takes exactly the settings'
        // bytes: a byte too many or too few would misread the -7.
        out << settings << qint32(-7);
    }
    QDataStream in(&bytes, QIODevice::ReadOnly);
    in.setVersion(12);
    CBioRegNameDisplaySettings read;
    qint32 after = 0;
    in >> read >> after;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(read, settings);
    QCOMPARE(after, -7);
}

void CBioRegNameDisplaySettingsTest::withoutSuffixWritesFlagsTwo()
{
    CBioRegNameDisplaySettings settings;
    settings.fIncludeSuffix = false;
    const QByteArray bytes = settings.ToByteArray();
    // Only the sixth byte changes: with the suffix off, the flags go from 3 to 2, and everything
    // after them matches the defaults' record. Together with the flags 1 and 0 cases, this shows
    // that flag 1 is the suffix and flag 2 announces the highlight record.
    QCOMPARE(bytes.left(6).toHex(), QByteArray("640000000002"));
    QCOMPARE(bytes.mid(6), CBioRegNameDisplaySettings().ToByteArray().mid(6));

    CBioRegNameDisplaySettings read;
    QVERIFY(read.FromByteArray(bytes));
    QVERIFY(!read.fIncludeSuffix);
    QCOMPARE(read.titleHighlight, settings.titleHighlight);
}

// Flags 1: no highlight record; the red default stays and the next byte belongs to
// whatever follows.
void CBioRegNameDisplaySettingsTest::noHighlightFollows()
{
    // The settings are preloaded with no suffix and a bold blue highlight. After reading flags 1,
    // the suffix is on and the highlight is back to the red default, not the preloaded one.
    QByteArray bytes = QByteArray::fromHex("640000000001" "7f");
    auto stream = CmnMakeByteArrayStream(bytes);
    CBioRegNameDisplaySettings read;
    read.fIncludeSuffix = false;
    read.titleHighlight = Highlight(true, false, false, Qt::blue);
    stream >> read;
    QCOMPARE(stream.status(), QDataStream::Ok);
    QVERIFY(IsDefault(read));
    qint8 next = 0;
    // The reader stops after the six bytes, leaving 0x7f for the next value.
    stream >> next;
    QCOMPARE(next, qint8(0x7f));

    // Flags 0: no suffix, default highlight.
    QVERIFY(read.FromByteArray(QByteArray::fromHex("640000000000")));
    // Flags 0 give neither the suffix nor a highlight record.
    QVERIFY(!read.fIncludeSuffix);
    QCOMPARE(read.titleHighlight, CBioRegNameDisplaySettings().titleHighlight);
}

void CBioRegNameDisplaySettingsTest::wrongTagOrVersion_data()
{
    QTest::addColumn<QByteArray>("hex");
    // Each row changes only the tag or the version of the defaults' record. The tag 1 row is a
    // bare highlight record placed where the settings record should begin.
    QByteArray defaults(s_defaultsHex);
    QTest::newRow("tag 99") << "63" + defaults.mid(2);
    QTest::newRow("tag 1 (a highlight)") << QByteArray("01000401ffffffff000000000000");
    QTest::newRow("version 1") << "6401" + defaults.mid(4);
    QTest::newRow("version 255") << "64ff" + defaults.mid(4);
}

void CBioRegNameDisplaySettingsTest::wrongTagOrVersion()
{
    QFETCH(QByteArray, hex);
    CBioRegNameDisplaySettings read;
    read.fIncludeSuffix = false;
    // Both readers refuse the record and leave the defaults; the stream reader marks the data
    // corrupt, not merely short.
    QVERIFY(!read.FromByteArray(QByteArray::fromHex(hex)));
    QVERIFY(IsDefault(read));

    auto stream = CmnMakeByteArrayStream(QByteArray::fromHex(hex));
    stream >> read;
    QCOMPARE(stream.status(), QDataStream::ReadCorruptData);
    QVERIFY(IsDefault(read));
}

void CBioRegNameDisplaySettingsTest::truncatedEverywhere()
{
    CBioRegNameDisplaySettings settings;
    settings.fIncludeSuffix = false;
    // Every part is set, decoration included, so that the prefixes cut through every field of the
    // record.
    settings.titleHighlight = Highlight(true, true, true, Qt::blue);
    settings.titleHighlight.decoration = QStringLiteral("deco.png");
    const QByteArray bytes = settings.ToByteArray();
    // Every proper prefix must fail, from empty up to one byte short; the full length is excluded
    // from the loop.
    for (int length = 0; length < bytes.size(); ++length)
    {
        CBioRegNameDisplaySettings read;
        read.fIncludeSuffix = false;
        QVERIFY2(!read.FromByteArray(bytes.left(length)), qPrintable(QString::number(length)));
        QVERIFY2(IsDefault(read), qPrintable(QString::number(length)));

        auto stream = CmnMakeByteArrayStream(bytes.left(length));
        stream >> read;
        // Any error status passes; which one is set depends on where the cut falls.
        QVERIFY(stream.status() != QDataStream::Ok);
    }
}

void CBioRegNameDisplaySettingsTest::damagedHighlight()
{
    const struct
    {
        const char* name;
        const char* hex;
    } cases[] = {
        {"highlight of a later version", "640000000003" "0101" "04" "01ffffffff000000000000"},
        {"colour kind the toolkit does not define", "640000000003" "0100" "04" "09ffffffff000000000000"},
        {"decoration longer than the stream", "640000000003" "0100" "40" "00001000" "0041"},
        {"decoration of odd length", "640000000003" "0100" "40" "00000003" "004142"},
        {"another record where the highlight belongs", "640000000002" "02000401ffffffff000000000000"},
    };
    // Each case starts with a valid settings header that announces a highlight, followed by a
    // highlight record that must be refused. The whole read fails and the defaults stay, even
    // though the header alone was good.
    for (const auto& c : cases)
    {
        CBioRegNameDisplaySettings read;
        read.fIncludeSuffix = false;
        QVERIFY2(!read.FromByteArray(QByteArray::fromHex(c.hex)), c.name);
        QVERIFY2(IsDefault(read), c.name);
    }
}

void CBioRegNameDisplaySettingsTest::equality()
{
    CBioRegNameDisplaySettings a;
    CBioRegNameDisplaySettings b;
    QVERIFY(a == b);
    b.fIncludeSuffix = false;
    QVERIFY(a != b);
    // Copying a back between the checks makes each change the only difference being compared.
    b = a;
    b.titleHighlight.fItalic = true;
    QVERIFY(a != b);
    b = a;
    b.titleHighlight.hatchColor = Qt::green; // without a hatch style it makes no difference
    QVERIFY(a == b);
}

void CBioRegNameDisplaySettingsTest::highlightHtml_data()
{
    QTest::addColumn<CCmnHighlight>("highlight");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("html");

    // The text is escaped first, then wrapped in b, i and u from the inside out, with the colour
    // span outermost.
    QTest::newRow("bold underlined blue") << Highlight(true, false, true, Qt::blue) << "A&B"
                                          << "<span style='color:#0000ff;'><u><b>A&amp;B</b></u></span>";
    QTest::newRow("default red") << CBioRegNameDisplaySettings().titleHighlight << "CH. Bonzo"
                                 << "<span style='color:#ff0000;'>CH. Bonzo</span>";
    QTest::newRow("all three, no colour") << Highlight(true, true, true, QColor()) << "x"
                                          << "<u><i><b>x</b></i></u>";
    QTest::newRow("italic only") << Highlight(false, true, false, QColor()) << "Rex" << "<i>Rex</i>";
    // <, >, & and the double quote are escaped; the apostrophe is left as it is.
    QTest::newRow("plain escapes") << CCmnHighlight() << "<b>\"O'Neill\" & co</b>"
                                   << "&lt;b&gt;&quot;O'Neill&quot; &amp; co&lt;/b&gt;";
    // The colour is written as lower-case #rrggbb, and an empty text still gets its span.
    QTest::newRow("mixed-case colour lower-cased") << Highlight(false, false, false, QColor(0xAB, 0xCD, 0xEF))
                                                   << "" << "<span style='color:#abcdef;'></span>";
    CCmnHighlight hatched;
    hatched.hatchStyle = Qt::CrossPattern;
    hatched.hatchColor = Qt::yellow;
    hatched.decoration = QStringLiteral("star.png");
    // Hatch and decoration add nothing to the HTML, so the text comes back plain.
    QTest::newRow("hatch and decoration ignored") << hatched << "Tess" << "Tess";
}

void CBioRegNameDisplaySettingsTest::highlightHtml()
{
    QFETCH(CCmnHighlight, highlight);
    QFETCH(QString, text);
    QFETCH(QString, html);
    QCOMPARE(BioHighlightHtml(highlight, text), html);
}

VORLIN_TEST_MAIN(CBioRegNameDisplaySettingsTest)
#include "BioRegNameDisplaySettingsTest.moc"
