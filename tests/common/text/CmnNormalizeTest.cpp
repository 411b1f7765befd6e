/*
 * Checks text normalization, which upper-cases text, can fold letters through a fixed table to one
 * or two ASCII letters or digits, and treats white-space runs according to the flags. Each case
 * runs twice, once alone and once with the precomputed upper-case text, and both runs must give
 * the same key. The fold table is checked against an independent list of code-unit ranges. Each
 * row is then checked through CmnNormalizeText in both the case-keeping and the upper-casing flag
 * sets.
 */
#include "support/VorlinTest.h"

#include "common/text/CmnNormalize.h"
#include "common/text/CmnNormalizeTable.h"

#include <QSet>

namespace
{
// Builds a string from raw UTF-16 code units, for control characters, other white space and
// surrogate halves that are awkward to write as literals.
QString Units(std::initializer_list<ushort> units)
{
    QString text;
    for (const ushort unit : units)
        text.append(QChar(unit));
    return text;
}

// The letters whose plain form is not their compatibility decomposition without marks.
const char* const s_specialRows =
    "00C6 AE, 00D0 D, 00D8 O, 00DE P, 00DF ss, 00E6 ae, 00F0 d, 00F8 o, 00FE p, 0110 D, 0111 d, 0126 H, "
    "0127 h, 0131 i, 0138 k, 013F L, 0140 l, 0141 L, 0142 l, 0149 n, 014A N, 014B n, 0152 OE, 0153 oe, "
    "0166 T, 0167 t, 0180 b, 0181 B, 0182 B, 0183 b, 0184 B, 0185 b, 0186 O, 0187 C, 0188 c, 0189 D, "
    "018A D, 018B D, 018C d, 018D o, 018E E, 018F E, 0190 E, 0191 F, 0192 f, 0193 G, 0194 Y, 0195 hv, "
    "0196 I, 0197 I, 0198 K, 0199 k, 019A l, 019B a, 019C M, 019D N, 019E n, 019F O, 01A2 OI, 01A3 oi, "
    "01A4 P, 01A5 p, 01A6 R, 01A7 S, 01A8 s, 01A9 E, 01AA E, 01AB t, 01AC T, 01AD t, 01AE T, 01B1 U, "
    "01B2 V, 01B3 Y, 01B4 y, 01B5 Z, 01B6 z, 01B7 E, 01B8 E, 01B9 e, 01BA e, 01BB 2, 01BC 5, 01BD 5, "
    "01BF p, 01DD e, 01E2 AE, 01E3 ae, 01E4 G, 01E5 g, 01EE E, 01EF e, 01F6 Hu, 01F7 P, 01FC AE, 01FD ae, "
    "01FE O, 01FF o, 021C 3, 021D 3, 0220 N, 0221 d, 0222 OU, 0223 ou, 0224 Z, 0225 z, 0234 l, 0235 n, "
    "0236 t, 0237 j, 0238 db, 0239 qp, 023A A, 023B C, 023C c, 023D L, 023E T, 023F s, 0240 z, 0243 B, "
    "0244 U, 0245 V, 0246 E, 0247 e, 0248 J, 0249 j, 024A Q, 024B q, 024C R, 024D r, 024E Y, 024F y";

// Inclusive first and last code units of the letter ranges the fold table must cover; together
// they hold 414 units.
const ushort s_ranges[][2] = {
    {0x00C0, 0x00D6}, {0x00D8, 0x00F6}, {0x00F8, 0x01BD}, {0x01BF, 0x01BF}, {0x01C4, 0x0240}, {0x0243, 0x024F},
    {0x1E02, 0x1E03}, {0x1E0A, 0x1E0B}, {0x1E1E, 0x1E1F}, {0x1E40, 0x1E41}, {0x1E56, 0x1E57}, {0x1E60, 0x1E61},
    {0x1E6A, 0x1E6B}, {0x1E80, 0x1E85}, {0x1E9B, 0x1E9B}, {0x1EF2, 0x1EF3},
};
} // namespace

class CmnNormalizeTest : public QObject
{
    Q_OBJECT

private slots:
    void normalize_data();
    void normalize();
    void tableCoversTheLetterRanges();
    void rows_data();
    void rows();
    void everyRowFolds();
};

void CmnNormalizeTest::normalize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("expected");
    const QString ae = QString::fromUtf8("Æ");
    // The leading and trailing runs are each collapsed to one blank but kept, not trimmed.
    QTest::newRow("runs at both ends") << "  " + ae + QString::fromUtf8("rø\t  ") << 5 << " AERO ";
    QTest::newRow("collapsed run") << "a\t\nb" << 1 << "A B";
    // With flags 0, each white-space character becomes its own blank, so the tab and the newline
    // give two.
    QTest::newRow("each white space") << "a\t\nb" << 0 << "A  B";
    QTest::newRow("sharp s") << QString::fromUtf8("ß") << 5 << "SS";
    QTest::newRow("thorn") << QString::fromUtf8("Þór") << 5 << "POR";
    QTest::newRow("ij kept case") << QString::fromUtf8("ĳ") << 6 << "ij";
    QTest::newRow("IJ kept case") << QString::fromUtf8("Ĳ") << 6 << "IJ";
    // A symbol next to the letter ranges is kept as it is and is not folded.
    QTest::newRow("multiplication sign") << QString::fromUtf8("×") << 5 << QString::fromUtf8("×");
    QTest::newRow("ASCII with fold") << "Rex of Lyn" << 5 << "REX OF LYN";
    QTest::newRow("ASCII without fold") << "Rex of Lyn" << 1 << "REX OF LYN";
    QTest::newRow("accents kept without fold") << QString::fromUtf8("Émile") << 1 << QString::fromUtf8("ÉMILE");
    QTest::newRow("case kept without fold") << QString::fromUtf8("Émile  x") << 2 << QString::fromUtf8("Émile  x");
    QTest::newRow("no-break space is white space") << Units({'a', 0x00A0, 0x2003, 'b'}) << 1 << "A B";
    // Both single blanks around the folded letter are kept.
    QTest::newRow("fold resets the space run") << Units({' ', 0x00E9, ' '}) << 5 << " E ";
    // A surrogate pair passes through untouched as two units.
    QTest::newRow("surrogate pair passes") << Units({0xD83D, 0xDC36}) << 5 << Units({0xD83D, 0xDC36});
    QTest::newRow("empty 0") << "" << 0 << "";
    QTest::newRow("empty 1") << "" << 1 << "";
    QTest::newRow("empty 5") << "" << 5 << "";
    QTest::newRow("empty 7") << "" << 7 << "";
    // A null string gives an empty string, like the empty rows.
    QTest::newRow("null") << QString() << 5 << "";
    QTest::newRow("ASCII runs collapsed") << "Rex  of   Lyn" << 5 << "REX OF LYN";
    QTest::newRow("ASCII runs kept") << "a  b" << 0 << "A  B";
    QTest::newRow("ASCII case kept") << "Rex of Lyn" << 6 << "Rex of Lyn";
    QTest::newRow("ASCII tab") << "a\tb" << 1 << "A B";
    // Control characters and delete are kept; only the letters are upper-cased.
    QTest::newRow("ASCII control and delete") << Units({'a', 0x01, 'b', 0x7F}) << 5 << Units({'A', 0x01, 'B', 0x7F});
    QTest::newRow("ASCII upper already") << "REX 12" << 5 << "REX 12";
    // Letters outside the fold table still go through ordinary upper-casing.
    QTest::newRow("Greek upper-cased") << QString::fromUtf8("σίσυφος") << 1 << QString::fromUtf8("σίσυφος").toUpper();
    QTest::newRow("ASCII then a folded letter") << QString::fromUtf8("abc é") << 5 << "ABC E";
    QTest::newRow("folded letter then lower ASCII") << QString::fromUtf8("ébc") << 5 << "EBC";
}

void CmnNormalizeTest::normalize()
{
    QFETCH(QString, text);
    QFETCH(int, flags);
    QFETCH(QString, expected);
    QCOMPARE(CmnNormalizeText(text, flags), expected);
    // Made beside the upper-case text, the key is the same, and that text itself when
    // the two are equal.
    const QString upper = text.toUpper();
    // CmnUpperCase must match QString::toUpper exactly for every row.
    QCOMPARE(CmnUpperCase(text), upper);
    const QString shared = CmnNormalizeText(text, flags, upper);
    QCOMPARE(shared, expected);
    // When the key equals the upper-case text, equal data pointers show that the key reuses that
    // text's buffer rather than a copy. Empty text is left out of this pointer check.
    if (!text.isEmpty() && shared == upper)
        QCOMPARE(shared.constData(), upper.constData());
}

void CmnNormalizeTest::tableCoversTheLetterRanges()
{
    int count = 0;
    const CCmnNormalizeFoldRow* rows = CmnNormalizeFoldRows(&count);
    // The table is compared with the 414 units of s_ranges. The rows strictly increase, so none
    // repeats; each lies in the ranges; and the counts match. Together these show that every unit
    // in the ranges has exactly one row.
    QCOMPARE(count, 414);

    QSet<ushort> expected;
    for (const auto& range : s_ranges) {
        for (int unit = range[0]; unit <= range[1]; ++unit)
            expected.insert(ushort(unit));
    }
    QCOMPARE(expected.size(), 414);

    for (int i = 0; i < count; ++i) {
        const ushort unit = rows[i].unit;
        // The strict order also rules out duplicate rows.
        if (i > 0)
            QVERIFY2(rows[i - 1].unit < unit, qPrintable(QString("row %1 out of order").arg(i)));
        QVERIFY2(expected.contains(unit), qPrintable(QString("U+%1 is not a letter of the table").arg(unit, 4, 16)));
        const QByteArray replacement(rows[i].replacement);
        // Each replacement is one or two characters, all ASCII letters or digits.
        QVERIFY2(replacement.size() == 1 || replacement.size() == 2, replacement.constData());
        for (const char c : replacement)
            QVERIFY2(QChar(c).isLetterOrNumber() && uchar(c) < 0x80, replacement.constData());
    }
}

void CmnNormalizeTest::rows_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("replacement");
    const QStringList items = QString::fromLatin1(s_specialRows).split(", ");
    // The special list holds 132 items, each a hexadecimal code unit and its replacement separated
    // by one blank, as in "00C6 AE".
    QCOMPARE(items.size(), 132);
    for (const QString& item : items) {
        const QStringList parts = item.split(' ');
        // The row name keeps the hexadecimal text, while the unit column holds that text parsed in
        // base 16.
        QTest::newRow(qPrintable("U+" + parts[0])) << parts[0].toInt(nullptr, 16) << parts[1];
    }
    // Rows given by the compatibility decomposition without marks.
    QTest::newRow("U+00C0") << 0x00C0 << "A";
    QTest::newRow("U+0107") << 0x0107 << "c";
    QTest::newRow("U+01C4") << 0x01C4 << "DZ";
    // A mixed-case replacement checks that flags 6 keeps the replacement's own case while flags 5
    // upper-cases all of it.
    QTest::newRow("U+01C8") << 0x01C8 << "Lj";
    QTest::newRow("U+017F") << 0x017F << "s";
    QTest::newRow("U+1E9B") << 0x1E9B << "s";
    QTest::newRow("U+0133") << 0x0133 << "ij";
    QTest::newRow("U+1EF3") << 0x1EF3 << "y";
}

void CmnNormalizeTest::rows()
{
    QFETCH(int, unit);
    QFETCH(QString, replacement);
    // With flags 6, the replacement must come back exactly as written; with flags 5, it must come
    // back upper-cased.
    QCOMPARE(CmnNormalizeText(QString(QChar(ushort(unit))), 6), replacement);
    QCOMPARE(CmnNormalizeText(QString(QChar(ushort(unit))), 5), replacement.toUpper());
}

void CmnNormalizeTest::everyRowFolds()
{
    int count = 0;
    const CCmnNormalizeFoldRow* rows = CmnNormalizeFoldRows(&count);
    // Each table row must fold to its own replacement read as Latin-1. The neighbours checked
    // afterwards each lie in a gap between ranges of s_ranges or just past the end of the last
    // range.
    for (int i = 0; i < count; ++i)
        QCOMPARE(CmnNormalizeText(QString(QChar(ushort(rows[i].unit))), 6), QString::fromLatin1(rows[i].replacement));
    // Letters next to the table stay as they are.
    for (const ushort outside : {0x00D7, 0x00F7, 0x01BE, 0x01C0, 0x01C3, 0x0241, 0x0242, 0x1E00, 0x1EF4})
        QCOMPARE(CmnNormalizeText(QString(QChar(outside)), 6), QString(QChar(outside)));
}

VORLIN_TEST_MAIN(CmnNormalizeTest)
#include "CmnNormalizeTest.moc"
