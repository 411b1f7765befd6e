#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

class CCmnCSVFormat;

// Splits the text of one record into fields as it comes, line by line, so that a
// record whose enclosed field holds line breaks is read in one pass however many
// lines it takes.
//
// Inside an enclosed field the separator is data, an escaped quote is one quote,
// and a line break (with any carriage returns before it) is read as LF. After the
// closing quote, text up to the separator is added to the value as it stands, as
// Python's csv does. A field that is not enclosed keeps its text but for escaped
// quotes, which become one quote. With blank stripping, blanks before an opening
// quote are skipped. A quote that is still open when the record ends is data: the
// field is then read as plain text from that quote on.
class CCmnCSVRecordSplitter
{
public:
    explicit CCmnCSVRecordSplitter(const CCmnCSVFormat& format);

    // The text of one line, without its line break.
    void Feed(const QString& text);
    // The record goes on with the next line; only meaningful while IsOpen.
    void LineBreak();
    // Whether the text so far ends inside an enclosed field.
    bool IsOpen() const { return m_state == State_Quoted; }
    // Whether the record has more fields than a record may have; fields past the
    // limit are dropped instead of stored.
    bool HasTooManyFields() const { return m_fTooManyFields; }
    // The fields of the record; the splitter is then ready for the next one.
    QStringList Finish();

private:
    enum EState
    {
        State_FieldStart, // nothing but blanks of the field read yet
        State_Plain,      // in a field that is not enclosed
        State_Quoted,     // inside an enclosed field
        State_AfterQuote  // after the closing quote, before the separator
    };

    void EndField();
    void AppendField(const QString& value);
    // Replaces the escaped quotes of a field that is not enclosed.
    QString Unescape(const QString& field) const;

    QChar m_quote;
    QChar m_separator;
    bool m_fBackslash;
    bool m_fStrip;
    EState m_state = State_FieldStart;
    QString m_value; // the value of an enclosed field
    QString m_raw;   // the field's text as written
    QStringList m_fields;
    bool m_fTooManyFields = false;
};
