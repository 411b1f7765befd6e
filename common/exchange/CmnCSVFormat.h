#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

// How a delimited text file is laid out: the separator between the fields of a
// record, the character (if any) that encloses a field and how that character is
// written inside one, the comment character, whether the first record holds column
// labels and whether blanks around a field are dropped. It splits records into
// fields, writes fields as a record, guesses itself from sample lines and keeps
// itself as a one-line settings text.
//
// With a quote character a field is read the way spreadsheet programs and Python's
// csv module read it: inside an enclosed field the separator and line breaks are part
// of the value, and an escaped quote (doubled, or after a backslash) is one quote.
// A record can therefore take several lines of the file; SplitLine takes the text
// of one record, and NeedsMoreLines tells a reader that the record goes on.
class CCmnCSVFormat
{
public:
    CCmnCSVFormat() = default;

    // True: quote '"', separator ','; false: no quote and TAB separator. Both choose
    // doubled escapes, as spreadsheet programs and Python's csv write an embedded
    // quote, so that they read the file back as it was written. The other members
    // stay.
    void SetCommaSeparated(bool fComma);
    void SetTabSeparated(bool fTab);

    // The fields of one record; the empty list for a comment line.
    QStringList SplitLine(const QString& line) const;
    // True when the record text ends inside an enclosed field, so that the next line
    // of the file belongs to the same record.
    bool NeedsMoreLines(const QString& line) const;
    // The labels of the header record of a sample (the first record that is not a
    // comment), each trimmed; empty without a header line.
    QStringList HeaderFields(const QStringList& lines) const;
    // The data records of a sample, header excluded; comment lines are skipped and a
    // blank line gives a row of one empty field.
    QList<QStringList> DataRows(const QStringList& lines) const;
    // The records of a list of lines, from the line index first on; a record whose
    // enclosed field holds line breaks joins its lines with LF. Comment lines give no
    // record. *nextLine (when given) gets the index after the last line used.
    QList<QStringList> Records(const QStringList& lines, int first, int maxRecords, int* nextLine) const;

    // One output record without line terminator. A field holding a line feed keeps
    // it; the text writer turns it into the file's line ending. Without a quote
    // character, a field holding the separator, a line break or a double quote, and
    // a first field that begins with the comment character, are still enclosed, in
    // double quotes, a quote inside escaped in the chosen style.
    QString FormatLine(const QStringList& fields) const;

    // Why a field as FormatLine writes it would not read back as it was, read by
    // this program's import or by Python's csv with the matching dialect (the same
    // separator, the quote character or else '"', doubled quotes or backslash as
    // escape character). The field is written all the same.
    enum EWriteProblem
    {
        Write_Readable,
        // Enclosed, with backslash escapes: the closing quote reads as an escaped one.
        Write_EndsInBackslash,
        // Enclosed in the separator character, which then splits it, or empty where
        // the separator is also the quote a reader knows.
        Write_QuoteIsSeparator,
        // The first field of a record written so that its line begins with the
        // comment character: the record reads as a comment line.
        Write_CommentLine,
        // With backslash escapes, a backslash that is no escape is written in or
        // around the field (in the value, as quote character or as separator): a
        // reader that takes every backslash for an escape drops it and keeps the
        // character after it. This program reads the field back; the causes above
        // come first.
        Write_Backslash,
        Write_ProblemCount
    };
    EWriteProblem WriteProblem(const QString& field, bool fFirstField) const;
    bool WritesReadably(const QString& field, bool fFirstField = false) const
    {
        return WriteProblem(field, fFirstField) == Write_Readable;
    }

    // Guesses separator, quote, escape style and header line from sample lines.
    void Deduce(const QStringList& lines, QChar chComment);

    // "quote,escapes,separator,comment,header,strip", e.g. none,1,tab,#,1,1.
    QString ToString() const;
    // False (and nothing changed) for a text of fewer than six parts.
    bool FromString(const QString& text);
    // A short summary: "TAB sep, unquoted, comment=#, has header, strip spaces".
    QString Description(bool fImport) const;

    bool operator==(const CCmnCSVFormat& other) const;
    bool operator!=(const CCmnCSVFormat& other) const { return !(*this == other); }

    QChar chQuote;                 // 0: fields are not enclosed
    bool fBackslashEscapes = true; // an enclosed quote is \" (true) or "" (false)
    QChar chSeparator = QChar(9);
    QChar chComment = QChar('#'); // 0: no comment lines
    bool fHeaderLine = true;
    bool fStripSpaces = true;

    // A record is refused beyond these: a file that is not delimited text (a binary
    // file, a stray quote that never closes) must end in a message, not in a
    // reading that takes all memory.
    static constexpr int kMaxRecordLength = 1 << 20; // characters
    static constexpr int kMaxFields = 16384;

    // The quote character in force when splitting: none when it is also the
    // separator, which could otherwise never be told apart.
    QChar EffectiveQuote() const;

private:
    // The character FormatLine encloses a field in (already trimmed where blanks are
    // stripped), or none when it writes the field bare.
    QChar EnclosingQuote(const QString& field, bool fFirstField) const;
};
