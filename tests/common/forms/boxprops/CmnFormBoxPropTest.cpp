// Box property values: byte-exact stream forms, round trips, damaged input, equality
// and the few calculations the records carry.
#include "support/VorlinTest.h"

#include <functional>

#include "common/forms/boxprops/CmnFormBoxGap.h"
#include "common/forms/boxprops/CmnFormBoxPropBordercolor.h"
#include "common/forms/boxprops/CmnFormBoxPropBorderstyle.h"
#include "common/forms/boxprops/CmnFormBoxPropFillcolor.h"
#include "common/forms/boxprops/CmnFormBoxPropFillstyle.h"
#include "common/forms/boxprops/CmnFormBoxPropMargins.h"
#include "common/forms/boxprops/CmnFormBoxPropPadding.h"
#include "common/forms/boxprops/CmnFormBoxPropPicpos.h"
#include "common/forms/boxprops/CmnFormBoxPropPicture.h"
#include "common/forms/boxprops/CmnFormBoxPropText.h"
#include "common/forms/boxprops/CmnFormBoxPropTextalign.h"
#include "common/forms/boxprops/CmnFormBoxPropTextcolor.h"
#include "common/forms/boxprops/CmnFormBoxPropTextface.h"
#include "common/forms/boxprops/CmnFormBoxPropTextscale.h"
#include "common/forms/boxprops/CmnFormBoxPropTextsize.h"
#include "common/text/CmnStream.h"
#include "common/widgets/CmnFontDescription.h"

namespace
{
const char* const kRed = "01ffffffff000000000000";     // the toolkit's form of Qt::red
const char* const kBlack = "01ffff0000000000000000";   // ... and of Qt::black
const char* const kInch0 = "29000000000000000000";      // a length of 0 inches
const char* const kInchTenth = "29003fb999999999999a"; // 0.1 inch

// Expected bytes are written as hex text and turned into raw bytes here, so a fixture can be built
// by joining hex strings such as the length constants above.
QByteArray Hex(const QByteArray& text)
{
    return QByteArray::fromHex(text);
}

// The fixtures expect Inches(0.1) to write exactly kInchTenth, so the one-argument constructor
// must keep giving that inch form.
CCmnMetricLength Inches(double value)
{
    return CCmnMetricLength(value);
}

// Builds all four sides in one unit, so a test can check whether a unit survives a write and a
// read.
CCmnFormBoxPropMargins Margins(double left, double top, double right, double bottom,
                               ECmnMeasurementUnit unit = ECmnMeasurementUnit::Inches)
{
    CCmnFormBoxPropMargins margins;
    margins.left = CCmnMetricLength(left, unit);
    margins.top = CCmnMetricLength(top, unit);
    margins.right = CCmnMetricLength(right, unit);
    margins.bottom = CCmnMetricLength(bottom, unit);
    return margins;
}

// Works for any record with a public color member; the three colour records share it and differ
// only in which colour counts as their default.
template <class T>
T WithColor(const QColor& color)
{
    T value;
    value.color = color;
    return value;
}

// Shared by the face and size records, which both keep their value as a single fontText string.
template <class T>
T WithFontText(const QString& text)
{
    T value;
    value.fontText = text;
    return value;
}

// Each builder below sets every field it takes and leaves the rest at the record's own defaults,
// so fixture bytes depend only on the arguments shown.
CCmnFormBoxPropBorderstyle Border(double thickness, int roundness, int style)
{
    CCmnFormBoxPropBorderstyle border;
    border.thickness = Inches(thickness);
    border.roundness = roundness;
    border.style = style;
    return border;
}

CCmnFormBoxPropFillstyle Fill(int style, int opacity)
{
    CCmnFormBoxPropFillstyle fill;
    fill.style = style;
    fill.opacity = opacity;
    return fill;
}

CCmnFormBoxPropTextalign Align(int vertical, int horizontal)
{
    CCmnFormBoxPropTextalign align;
    align.vertical = vertical;
    align.horizontal = horizontal;
    return align;
}

// The gap is always given in inches, which is why the fixtures can end with kInch0 or kInchTenth.
CCmnFormBoxPropPicpos Picpos(int mode, int alignment, int scaling, double gap)
{
    CCmnFormBoxPropPicpos picpos;
    picpos.mode = mode;
    picpos.alignment = alignment;
    picpos.scaling = scaling;
    picpos.gap = Inches(gap);
    return picpos;
}

CCmnFormBoxPropPicture Picture(const QString& fileName, int gamma)
{
    CCmnFormBoxPropPicture part;
    part.picture.fileName = fileName;
    part.picture.gamma = gamma;
    return part;
}

CCmnFormBoxPropText Text(const QString& text, bool fHtml)
{
    CCmnFormBoxPropText part;
    part.text = text;
    part.fHtml = fHtml;
    return part;
}

// One kind of record, seen through its byte-array and stream operations, so that the
// damaged-input tests can run over every kind alike.
struct SKind
{
    // Reads the bytes with Load; *pStatus receives the stream status afterwards.
    std::function<bool(const QByteArray&, QDataStream::Status*)> load;
    // Reads the bytes with operator>> and returns the stream status.
    std::function<QDataStream::Status(const QByteArray&)> read;
};

// Adapts one record type to SKind. Each lambda captures nothing and builds a fresh value and
// stream per call, so rows are independent and SKind copies stay cheap.
template <class T>
SKind Kind()
{
    SKind kind;
    kind.load = [](const QByteArray& bytes, QDataStream::Status* pStatus) {
        T value;
        auto stream = CmnMakeByteArrayStream(bytes);
        const bool fOk = value.Load(stream);
        *pStatus = stream.status();
        return fOk;
    };
    kind.read = [](const QByteArray& bytes) {
        T value;
        auto stream = CmnMakeByteArrayStream(bytes);
        // The operator path has no return value, so the stream status is its only verdict.
        stream >> value;
        return stream.status();
    };
    return kind;
}

// The box gap has free load and byte-array functions rather than a record class, so it gets its
// own adapter.
SKind GapKind()
{
    SKind kind;
    kind.load = [](const QByteArray& bytes, QDataStream::Status* pStatus) {
        CCmnMetricLength gap;
        auto stream = CmnMakeByteArrayStream(bytes);
        const bool fOk = CmnLoadBoxGap(stream, gap);
        *pStatus = stream.status();
        return fOk;
    };
    // There is no stream operator for a gap; every test checks read for null before calling it.
    kind.read = nullptr;
    return kind;
}
}

// Lets SKind be a QTest data column. std::function members keep it default-constructible and
// copyable, as the metatype requires.
Q_DECLARE_METATYPE(SKind)

class CCmnFormBoxPropTest : public QObject
{
    Q_OBJECT
private slots:
    // Each slot ending in _data fills the rows for the slot of the same name, which QTest then
    // runs once per row.
    void fixtures_data();
    void fixtures();
    void roundTrips();
    void emptyFormsReadBackAsDefaults();
    void defaults();
    void unknownVersionsFail_data();
    void unknownVersionsFail();
    void truncatedInputFails_data();
    void truncatedInputFails();
    void damagedBytesNeverCrash_data();
    void damagedBytesNeverCrash();
    void valuesThatAreNoNumberAreRefused_data();
    void valuesThatAreNoNumberAreRefused();
    void hostileStringLengthFails();
    void singleBytesReadUnsigned();
    void cornerRadius_data();
    void cornerRadius();
    void markup_data();
    void markup();
    void scaleByPercent_data();
    void scaleByPercent();
};

// Pins the exact bytes the current writers produce. A changed row means stored forms have changed,
// so readers of older data must be checked too.
void CCmnFormBoxPropTest::fixtures_data()
{
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("margins zero") << Margins(0, 0, 0, 0).ToByteArray() << Hex("2b001500");
    // Zero margins in centimetres give the same bytes as zero inches, so a unit is not written for
    // the empty form.
    QTest::newRow("margins zero cm") << Margins(0, 0, 0, 0, ECmnMeasurementUnit::Centimeters).ToByteArray()
                                     << Hex("2b001500");
    QTest::newRow("margins") << Margins(0.1, 0, 0, 0).ToByteArray()
                             << Hex(QByteArray("2b00160000") + kInchTenth + kInch0 + kInch0 + kInch0);
    QTest::newRow("padding preset") << CCmnFormBoxPropPadding::Preset_StdAllRound().ToByteArray()
                                    << Hex(QByteArray("2c00160000") + kInchTenth + kInchTenth + kInchTenth
                                           + kInchTenth);
    // Black is the border colour default and is written as the short form, while red carries the
    // full colour value.
    QTest::newRow("border colour black") << WithColor<CCmnFormBoxPropBordercolor>(Qt::black).ToByteArray()
                                         << Hex("2d001100");
    QTest::newRow("border colour red") << WithColor<CCmnFormBoxPropBordercolor>(Qt::red).ToByteArray()
                                       << Hex(QByteArray("2d0012000001ffffffff000000000000"));
    // For fill colour the short form belongs to transparent, not black, so each colour record
    // decides its own default.
    QTest::newRow("fill colour transparent")
        << WithColor<CCmnFormBoxPropFillcolor>(Qt::transparent).ToByteArray() << Hex("2e000d00");
    QTest::newRow("fill colour black") << WithColor<CCmnFormBoxPropFillcolor>(Qt::black).ToByteArray()
                                       << Hex(QByteArray("2e000e0000") + kBlack);
    QTest::newRow("text colour red") << WithColor<CCmnFormBoxPropTextcolor>(Qt::red).ToByteArray()
                                     << Hex(QByteArray("3200120000") + kRed);
    // Text colour, like border colour, writes black as the short form.
    QTest::newRow("text colour black") << WithColor<CCmnFormBoxPropTextcolor>(Qt::black).ToByteArray()
                                       << Hex("32001100");
    QTest::newRow("text face empty") << WithFontText<CCmnFormBoxPropTextface>(QString()).ToByteArray()
                                     << Hex("2f000f00");
    QTest::newRow("text face") << WithFontText<CCmnFormBoxPropTextface>("A;;B").ToByteArray()
                               << Hex("2f00100000" "00000008" "0041003b003b0042");
    QTest::newRow("text size") << WithFontText<CCmnFormBoxPropTextsize>(";24;").ToByteArray()
                               << Hex("3000100000" "00000008" "003b00320034003b");
    // A default-constructed scale is zero and is written as the short form; 0.5 forces the full
    // form with the raw double.
    CCmnFormBoxPropTextscale scale;
    QTest::newRow("text scale zero") << scale.ToByteArray() << Hex("31001300");
    scale.scale = 0.5;
    QTest::newRow("text scale") << scale.ToByteArray() << Hex("3100140000" "3fe0000000000000");
    // Zero thickness, roundness and style collapse to two bytes, shorter than any of the four-byte
    // short forms above.
    QTest::newRow("border style empty") << Border(0, 0, 0).ToByteArray() << Hex("1700");
    QTest::newRow("border style") << Border(0.1, 2, 1).ToByteArray()
                                  << Hex(QByteArray("1800000200000001") + kInchTenth);
    // Opacity 100 with style 0 is the default, so only a change to either field forces the full
    // form.
    QTest::newRow("fill style empty") << Fill(0, 100).ToByteArray() << Hex("1900");
    QTest::newRow("fill style") << Fill(1, 50).ToByteArray() << Hex("1a00000000000132");
    QTest::newRow("text align empty") << Align(0, 0).ToByteArray() << Hex("1b00");
    QTest::newRow("text align") << Align(2, 1).ToByteArray() << Hex("1c00000201");
    // Scaling 100 is the default; 95 alone is enough to force the full form, which then includes
    // the zero gap.
    QTest::newRow("photo position empty") << Picpos(0, 0, 100, 0).ToByteArray() << Hex("1d00");
    QTest::newRow("photo position scaling 95") << Picpos(0, 0, 95, 0).ToByteArray()
                                               << Hex(QByteArray("1e000000005f") + kInch0);
    QTest::newRow("box gap empty") << CmnBoxGapToByteArray(Inches(0)) << Hex("1f00");
    QTest::newRow("box gap") << CmnBoxGapToByteArray(Inches(0.1)) << Hex(QByteArray("200000") + kInchTenth);
    // A null QString is written with the all-ones length that QDataStream uses for null strings,
    // followed by the html flag.
    QTest::newRow("text part null") << CCmnFormBoxPropText().ToByteArray() << Hex("3300ffffffff00");
    // The text is written as big-endian UTF-16 with a byte length of 4 for two characters,
    // followed by the html flag byte.
    QTest::newRow("text part html") << Text("a<", true).ToByteArray() << Hex("3300000000040061003c01");
    // The picture's own record: tag 10, version 1, no flags, no flips, no rotation.
    QTest::newRow("picture part empty") << CCmnFormBoxPropPicture().ToByteArray() << Hex("3400" "0a0100000000");
    // A gamma of 150 makes the picture's inner record longer than the empty case, so the outer
    // record just wraps whatever the picture writes.
    QTest::newRow("picture part gamma") << Picture(QString(), 150).ToByteArray()
                                        << Hex("3400" "0a0104" "00000096" "000000");
}

void CCmnFormBoxPropTest::fixtures()
{
    QFETCH(QByteArray, written);
    QFETCH(QByteArray, expected);
    // Comparing hex strings makes a failure message show readable bytes instead of raw binary.
    QCOMPARE(written.toHex(), expected.toHex());
}

namespace
{
// Checks both the byte-array pair and the stream operators, since records can be read either alone
// or nested in larger records.
template <class T>
void CheckRoundTrip(const T& value, const char* what)
{
    T read;
    QVERIFY2(read.FromByteArray(value.ToByteArray()), what);
    QVERIFY2(read == value, what);

    // Through the stream operators, with data following, as records are read inside others.
    QByteArray bytes;
    {
        auto stream = CmnMakeByteArrayStream(&bytes, QIODevice::WriteOnly);
        // The trailing qint8 fails the check if a reader takes too few or too many bytes, because
        // 99 would then not be read next.
        stream << value << qint8(99);
    }
    auto stream = CmnMakeByteArrayStream(bytes);
    T streamed;
    qint8 after = 0;
    stream >> streamed >> after;
    QVERIFY2(stream.status() == QDataStream::Ok, what);
    QVERIFY2(streamed == value, what);
    QVERIFY2(after == 99, what);
}
}

// Values are chosen away from the defaults so that most rows go through the full form, plus cases
// such as an invalid colour, a negative scale and non-ASCII text.
void CCmnFormBoxPropTest::roundTrips()
{
    CheckRoundTrip(Margins(1, 2.5, 0, 3, ECmnMeasurementUnit::Millimeters), "margins");
    CheckRoundTrip(CCmnFormBoxPropPadding::Preset_StdAllRound(), "padding");
    CheckRoundTrip(WithColor<CCmnFormBoxPropBordercolor>(QColor(10, 20, 30)), "border colour");
    // An invalid QColor must come back still invalid, not as some default colour.
    CheckRoundTrip(WithColor<CCmnFormBoxPropBordercolor>(QColor()), "invalid border colour");
    CheckRoundTrip(WithColor<CCmnFormBoxPropFillcolor>(QColor(10, 20, 30, 40)), "fill colour");
    // QColor equality also compares the colour spec, so this row requires the HSV spec itself to
    // survive the round trip.
    CheckRoundTrip(WithColor<CCmnFormBoxPropFillcolor>(QColor::fromHsv(120, 200, 100)), "fill colour hsv");
    CheckRoundTrip(WithColor<CCmnFormBoxPropTextcolor>(Qt::darkGreen), "text colour");
    CheckRoundTrip(WithFontText<CCmnFormBoxPropTextface>(QString::fromUtf8("Zapf Ä;;Bold")), "text face");
    CheckRoundTrip(WithFontText<CCmnFormBoxPropTextsize>(";9;"), "text size");
    CCmnFormBoxPropTextscale scale;
    scale.scale = -0.25;
    CheckRoundTrip(scale, "text scale");
    CheckRoundTrip(Border(0.02, 3, 5), "border style");
    CheckRoundTrip(Border(0, 0, 2), "border style without thickness");
    CheckRoundTrip(Fill(14, 0), "fill style");
    CheckRoundTrip(Align(1, 0), "text align");
    CheckRoundTrip(Picpos(3, 4, 0, 0.5), "photo position");
    CheckRoundTrip(Text(QString::fromUtf8("Line 1\nLine 2 é"), false), "text part");
    CheckRoundTrip(Picture(":/cmn/pixmaps/ornament.png", 80), "picture part");

    // A non-zero length keeps its unit, unlike the zero margins checked below.
    CCmnMetricLength gap(2.5, ECmnMeasurementUnit::Centimeters);
    CCmnMetricLength readGap;
    QVERIFY(CmnBoxGapFromByteArray(readGap, CmnBoxGapToByteArray(gap)));
    QCOMPARE(readGap, gap);
}

void CCmnFormBoxPropTest::emptyFormsReadBackAsDefaults()
{
    // Zero lengths lose their unit: the empty form has none.
    const CCmnFormBoxPropMargins zeroCm = Margins(0, 0, 0, 0, ECmnMeasurementUnit::Centimeters);
    // Filled with non-default values first, so a pass proves FromByteArray overwrites every side.
    CCmnFormBoxPropMargins margins = Margins(1, 1, 1, 1);
    QVERIFY(margins.FromByteArray(zeroCm.ToByteArray()));
    QVERIFY(margins == Margins(0, 0, 0, 0));
    // Equality does compare units, so zero centimetres really are read back as zero inches rather
    // than being judged equal.
    QVERIFY(margins != zeroCm);

    // An empty but non-null face is written as the empty form and read back null.
    CCmnFormBoxPropTextface face = WithFontText<CCmnFormBoxPropTextface>("x");
    QVERIFY(face.FromByteArray(WithFontText<CCmnFormBoxPropTextface>(QString("")).ToByteArray()));
    QVERIFY(face.fontText.isNull());
    // The null face read back still compares equal to the empty one, because QString equality does
    // not tell null from empty.
    QVERIFY(face == WithFontText<CCmnFormBoxPropTextface>(QString("")));

    // Every field starts away from the default, and the short form must reset scaling to 100, not
    // 0.
    CCmnFormBoxPropPicpos picpos = Picpos(1, 1, 1, 1);
    QVERIFY(picpos.FromByteArray(Hex("1d00")));
    QVERIFY(picpos == CCmnFormBoxPropPicpos::Defaults());
    QCOMPARE(picpos.scaling, 100);

    CCmnFormBoxPropFillcolor fill = WithColor<CCmnFormBoxPropFillcolor>(Qt::red);
    // The short form of a fill colour means transparent, so the red set above must be replaced.
    QVERIFY(fill.FromByteArray(Hex("2e000d00")));
    QCOMPARE(fill.color, QColor(Qt::transparent));
}

void CCmnFormBoxPropTest::defaults()
{
    QCOMPARE(CCmnFormBoxPropBordercolor::Defaults().color, QColor(Qt::black));
    QCOMPARE(CCmnFormBoxPropFillcolor::Defaults().color, QColor(Qt::transparent));
    QCOMPARE(CCmnFormBoxPropTextcolor::Defaults().color, QColor(Qt::black));
    QVERIFY(CCmnFormBoxPropTextface::Defaults().fontText.isNull());
    QCOMPARE(CCmnFormBoxPropFillstyle::Defaults().opacity, 100);
    QCOMPARE(CCmnFormBoxPropPicpos::Defaults().scaling, 100);
    QVERIFY(CCmnFormBoxPropMargins::Defaults() == Margins(0, 0, 0, 0));
    // A default-constructed padding must match Defaults(), so records can be built without calling
    // it.
    QVERIFY(CCmnFormBoxPropPadding() == CCmnFormBoxPropPadding::Defaults());
    const CCmnFormBoxPropPadding& preset = CCmnFormBoxPropPadding::Preset_StdAllRound();
    QCOMPARE(preset.left, Inches(0.1));
    QCOMPARE(preset.bottom, Inches(0.1));
}

// loadStatus is the stream status Load must leave. Ok means Load refused the bytes without marking
// the stream, and ReadCorruptData means Load marked it itself. In every row the stream operator
// must report corruption.
void CCmnFormBoxPropTest::unknownVersionsFail_data()
{
    QTest::addColumn<SKind>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("loadStatus");

    // Value version 1 after tag 22: the read fails, the stream stays usable for the
    // caller to judge; the record reader then calls the stream corrupt.
    QTest::newRow("value version") << Kind<CCmnFormBoxPropMargins>() << Hex("2b00160001") << int(QDataStream::Ok);
    // A later version of an empty form: refused, not taken as success.
    QTest::newRow("empty form version") << Kind<CCmnFormBoxPropMargins>() << Hex("2b001501")
                                        << int(QDataStream::Ok);
    QTest::newRow("full form version") << Kind<CCmnFormBoxPropTextcolor>()
                                       << Hex(QByteArray("3200120100") + kRed) << int(QDataStream::Ok);
    QTest::newRow("record version") << Kind<CCmnFormBoxPropTextcolor>() << Hex("32011100") << int(QDataStream::Ok);
    // The record tag here differs from the text colour's own, and the refusal leaves the stream
    // untouched.
    QTest::newRow("record tag") << Kind<CCmnFormBoxPropTextcolor>() << Hex("31001100") << int(QDataStream::Ok);
    // An unexpected inner tag under the right record tag is marked corrupt by Load itself, unlike
    // a wrong outer tag.
    QTest::newRow("value tag") << Kind<CCmnFormBoxPropTextcolor>() << Hex("32001300")
                               << int(QDataStream::ReadCorruptData);
    // The border style reader is handed the fill style's short form, which also ends as corrupt
    // data.
    QTest::newRow("plain form tag") << Kind<CCmnFormBoxPropBorderstyle>() << Hex("1900")
                                    << int(QDataStream::ReadCorruptData);
    QTest::newRow("plain form version") << Kind<CCmnFormBoxPropFillstyle>() << Hex("1a01000000000132")
                                        << int(QDataStream::Ok);
    QTest::newRow("text part version") << Kind<CCmnFormBoxPropText>() << Hex("3301ffffffff00")
                                       << int(QDataStream::Ok);
    // A picture record read under the text part's tag is refused with the stream left Ok.
    QTest::newRow("picture part tag") << Kind<CCmnFormBoxPropPicture>() << Hex("33000a0100000000")
                                      << int(QDataStream::Ok);
    // Here the outer tag is right but the picture's own inner tag is not, and Load marks the
    // stream corrupt.
    QTest::newRow("picture record tag") << Kind<CCmnFormBoxPropPicture>() << Hex("34000b0100000000")
                                        << int(QDataStream::ReadCorruptData);
    QTest::newRow("box gap version") << GapKind() << Hex("1f01") << int(QDataStream::Ok);
}

void CCmnFormBoxPropTest::unknownVersionsFail()
{
    QFETCH(SKind, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(int, loadStatus);
    QDataStream::Status status = QDataStream::Ok;
    // Every row must fail, whatever status it leaves.
    QVERIFY(!kind.load(bytes, &status));
    QCOMPARE(int(status), loadStatus);
    if (kind.read)
        QCOMPARE(kind.read(bytes), QDataStream::ReadCorruptData);
}

namespace
{
// Every row holds non-default values, so the bytes are the full form. Both damage tests use these
// rows, and the truncation test first checks that each row loads whole.
void AddDamageRows()
{
    QTest::addColumn<SKind>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("margins") << Kind<CCmnFormBoxPropMargins>() << Margins(1, 2, 3, 4).ToByteArray();
    QTest::newRow("border colour") << Kind<CCmnFormBoxPropBordercolor>()
                                   << WithColor<CCmnFormBoxPropBordercolor>(Qt::red).ToByteArray();
    QTest::newRow("text face") << Kind<CCmnFormBoxPropTextface>()
                               << WithFontText<CCmnFormBoxPropTextface>("Face;;").ToByteArray();
    CCmnFormBoxPropTextscale scale;
    scale.scale = 1.5;
    QTest::newRow("text scale") << Kind<CCmnFormBoxPropTextscale>() << scale.ToByteArray();
    QTest::newRow("border style") << Kind<CCmnFormBoxPropBorderstyle>() << Border(0.1, 2, 1).ToByteArray();
    QTest::newRow("fill style") << Kind<CCmnFormBoxPropFillstyle>() << Fill(3, 20).ToByteArray();
    QTest::newRow("text align") << Kind<CCmnFormBoxPropTextalign>() << Align(2, 1).ToByteArray();
    QTest::newRow("photo position") << Kind<CCmnFormBoxPropPicpos>() << Picpos(1, 2, 30, 0.2).ToByteArray();
    QTest::newRow("box gap") << GapKind() << CmnBoxGapToByteArray(Inches(0.3));
    QTest::newRow("text part") << Kind<CCmnFormBoxPropText>() << Text("Name", true).ToByteArray();
    QTest::newRow("picture part") << Kind<CCmnFormBoxPropPicture>() << Picture("p.jpg", 120).ToByteArray();
}
}

void CCmnFormBoxPropTest::truncatedInputFails_data()
{
    AddDamageRows();
}

void CCmnFormBoxPropTest::truncatedInputFails()
{
    QFETCH(SKind, kind);
    QFETCH(QByteArray, bytes);
    QDataStream::Status status = QDataStream::Ok;
    // The full input must load, so any failure below is caused by the cut alone.
    QVERIFY(kind.load(bytes, &status));
    // Every strict prefix is tried, from the empty array up to one byte short.
    for (int size = 0; size < bytes.size(); ++size)
    {
        QVERIFY2(!kind.load(bytes.left(size), &status), qPrintable(QString::number(size)));
        // The stream operator must not report Ok either, so a short record cannot pass silently
        // when it sits inside another one.
        if (kind.read)
            QVERIFY(kind.read(bytes.left(size)) != QDataStream::Ok);
    }
}

void CCmnFormBoxPropTest::damagedBytesNeverCrash_data()
{
    AddDamageRows();
}

void CCmnFormBoxPropTest::damagedBytesNeverCrash()
{
    // Every byte replaced by a few hostile values: the reader ends, whatever it decides.
    QFETCH(SKind, kind);
    QFETCH(QByteArray, bytes);
    // Each byte is replaced in turn while all others stay intact, so each field's reader sees the
    // bad value on its own.
    for (int i = 0; i < bytes.size(); ++i)
    {
        // The five values cover zero, one, both sides of the sign boundary and all ones, which
        // also hit the version, length and tag checks.
        for (const char value : {'\x00', '\x01', '\x7f', '\x80', '\xff'})
        {
            QByteArray damaged = bytes;
            damaged[i] = value;
            QDataStream::Status status = QDataStream::Ok;
            const bool fOk = kind.load(damaged, &status);
            // The only rule enforced is that a reported success leaves the stream Ok; a failure
            // may leave any status, and the main check is that the load returns at all.
            QVERIFY(!fOk || status == QDataStream::Ok);
        }
    }
}

void CCmnFormBoxPropTest::valuesThatAreNoNumberAreRefused_data()
{
    // A colour kind the toolkit does not know, and numbers that are not finite (the
    // extended colour kind keeps half-precision components, where all ones is not a
    // number and 7c00 is infinite): such a value equals nothing, not even itself, so a theme holding one
    // would never read back as written and would paint or lay out as garbage.
    QTest::addColumn<SKind>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("fReadable");
    const SKind textColor = Kind<CCmnFormBoxPropTextcolor>();
    QTest::newRow("unknown colour kind") << textColor << Hex("3200120000" "09ffffffff000000000000") << false;
    // A control row: the same layout with finite components must load, so the rows below fail only
    // because of the changed component.
    QTest::newRow("extended colour") << textColor << Hex("3200120000" "053c003c00000000000000") << true;
    QTest::newRow("extended colour, alpha no number")
        << textColor << Hex("3200120000" "05ffff3c00000000000000") << false;
    QTest::newRow("extended colour, blue no number")
        << textColor << Hex("3200120000" "053c003c0000007e000000") << false;
    QTest::newRow("extended colour, infinite red")
        << textColor << Hex("3200120000" "053c007c00000000000000") << false;
    const SKind scale = Kind<CCmnFormBoxPropTextscale>();
    // The control value matches the text scale fixture, so only the non-finite doubles below
    // differ.
    QTest::newRow("text scale") << scale << Hex("3100140000" "3fe0000000000000") << true;
    QTest::newRow("text scale no number") << scale << Hex("3100140000" "7ff8000000000000") << false;
    QTest::newRow("text scale infinite") << scale << Hex("3100140000" "fff0000000000000") << false;
    QTest::newRow("border thickness no number")
        << Kind<CCmnFormBoxPropBorderstyle>() << Hex("1800000200000001" "2900ffffffffffffffff") << false;
    QTest::newRow("box gap infinite") << GapKind() << Hex("200000" "29007ff0000000000000") << false;
}

void CCmnFormBoxPropTest::valuesThatAreNoNumberAreRefused()
{
    QFETCH(SKind, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, fReadable);
    QDataStream::Status status = QDataStream::Ok;
    QCOMPARE(kind.load(bytes, &status), fReadable);
    // Unlike the version rows, a refused value must mark the stream corrupt.
    QCOMPARE(status, fReadable ? QDataStream::Ok : QDataStream::ReadCorruptData);
}

void CCmnFormBoxPropTest::hostileStringLengthFails()
{
    // A string claiming 2 GB is refused when the data runs out, not allocated up front.
    CCmnFormBoxPropText text;
    // The length field claims a huge string but only two bytes follow, so the read must stop at
    // the end of data and leave the text empty.
    QVERIFY(!text.FromByteArray(Hex("33007ffffffe0041")));
    QVERIFY(text.text.isEmpty());
    CCmnFormBoxPropTextface face;
    // The face record must refuse an oversized length inside its full form in the same way.
    QVERIFY(!face.FromByteArray(Hex("2f0010000070000000")));
}

void CCmnFormBoxPropTest::singleBytesReadUnsigned()
{
    CCmnFormBoxPropPicpos picpos;
    // Single bytes are read unsigned: c8 gives mode 200 rather than -56, and ff and fe give 255
    // and 254.
    QVERIFY(picpos.FromByteArray(Hex(QByteArray("1e0000c8fffe") + kInch0)));
    QCOMPARE(picpos.mode, 200);
    QCOMPARE(picpos.alignment, 255);
    QCOMPARE(picpos.scaling, 254);
    CCmnFormBoxPropFillstyle fill;
    // The four-byte style field is signed, so ffffffff reads as -1, while the single opacity byte
    // c8 still reads as 200.
    QVERIFY(fill.FromByteArray(Hex("1a0000ffffffff" "c8")));
    QCOMPARE(fill.style, -1);
    QCOMPARE(fill.opacity, 200);
}

// Style 0, roundness 0 and roundness 4 all give no radius. With roundness 1, a 200 by 40 box gives
// 4 and a 200 by 400 box gives 5, so the result depends on the box size as well as on the
// resolution of 100 passed below.
void CCmnFormBoxPropTest::cornerRadius_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("roundness");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("expected");
    QTest::newRow("no frame") << 0 << 3 << 200.0 << 40.0 << 0.0;
    QTest::newRow("square") << 1 << 0 << 200.0 << 40.0 << 0.0;
    QTest::newRow("small, by size") << 1 << 1 << 200.0 << 40.0 << 4.0;
    QTest::newRow("small, by resolution") << 1 << 1 << 200.0 << 400.0 << 5.0;
    QTest::newRow("medium") << 2 << 2 << 50.0 << 400.0 << 10.0;
    QTest::newRow("large") << 1 << 3 << 200.0 << 40.0 << 10.0;
    QTest::newRow("large, by resolution") << 1 << 3 << 200.0 << 400.0 << 20.0;
    QTest::newRow("unknown roundness") << 1 << 4 << 200.0 << 400.0 << 0.0;
}

void CCmnFormBoxPropTest::cornerRadius()
{
    QFETCH(int, style);
    QFETCH(int, roundness);
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(double, expected);
    // The thickness stays fixed and small, so only style, roundness and box size vary; both corner
    // radii must be equal.
    const QPair<double, double> radius = Border(0.01, roundness, style).CornerRadius(width, height, 100.0);
    QCOMPARE(radius.first, expected);
    QCOMPARE(radius.second, expected);
}

void CCmnFormBoxPropTest::markup_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("html");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << QString() << true << QString();
    // Plain text gets &, < and the double quote escaped for HTML, while the newline is kept as it
    // is.
    QTest::newRow("plain") << "a < b & \"c\"\nd" << false << "a &lt; b &amp; &quot;c&quot;\nd";
    // Text flagged as HTML is returned unchanged, tags included.
    QTest::newRow("html") << "a <b>b</b>" << true << "a <b>b</b>";
}

void CCmnFormBoxPropTest::markup()
{
    QFETCH(QString, text);
    QFETCH(bool, html);
    QFETCH(QString, expected);
    QCOMPARE(Text(text, html).Markup(), expected);
}

void CCmnFormBoxPropTest::scaleByPercent_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("expected");
    // An empty face is given the default face by the font description.
    const QString face = CmnDefaultFontFace();
    // 24 at 150 percent is 36; at 75 percent it is 18.
    QTest::newRow("24 by 150") << ";24;" << 150 << face + ";36;";
    QTest::newRow("24 by 75") << ";24;" << 75 << face + ";18;";
    QTest::newRow("24 by 0") << ";24;" << 0 << face + ";0;";
    // 25 at 50 percent is 12.5, and the expected 13 shows halves round up.
    QTest::newRow("25 by 50 rounds up") << ";25;" << 50 << face + ";13;";
    // 11 at 140 percent is 15.4, which gives 15; the face and style fields are kept as they are.
    QTest::newRow("face and style stay") << "Arial;11;Bold" << 140 << "Arial;15;Bold";
    // An empty size counts as 0 and is written out as 0.
    QTest::newRow("no size") << "Arial;;" << 160 << "Arial;0;";
    // 2000000000 at 200 percent is 4000000000, which is beyond int, so the expected result is
    // capped at 2147483647.
    QTest::newRow("size beyond int") << "Arial;2000000000;" << 200 << "Arial;2147483647;";
}

void CCmnFormBoxPropTest::scaleByPercent()
{
    QFETCH(QString, text);
    QFETCH(int, percent);
    QFETCH(QString, expected);
    // The static form rewrites the string passed in, so the fetched text itself becomes the
    // result.
    CCmnFormBoxPropTextsize::ScaleByPercent(text, percent);
    QCOMPARE(text, expected);
    CCmnFormBoxPropTextsize size = WithFontText<CCmnFormBoxPropTextsize>("Arial;20;");
    // The member form scales its own fontText: 20 at 80 percent gives 16.
    size.ScaleByPercent(80);
    QCOMPARE(size.fontText, QString("Arial;16;"));
}

VORLIN_TEST_MAIN(CCmnFormBoxPropTest)
#include "CmnFormBoxPropTest.moc"
