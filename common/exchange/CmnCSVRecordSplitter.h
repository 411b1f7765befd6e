#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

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
//
// The values of a record are kept one after another in one text of the splitter's
// own, which keeps its storage from record to record: a large file is split without
// an allocation per field. FinishRecord gives them as views into that text; Finish
// copies them into a list.
class CCmnCSVRecordSplitter
{
public:
    explicit CCmnCSVRecordSplitter(const CCmnCSVFormat& format);

    // The text of one line, without its line break. The first text after a finished
    // record begins the next record.
    void Feed(const QString& text) { Feed(text.constData(), text.size()); }
    void Feed(const QChar* chars, int n);
    // The record goes on with the next line; only meaningful while IsOpen.
    void LineBreak();
    // Whether the text so far ends inside an enclosed field.
    bool IsOpen() const { return m_state == State_Quoted; }
    // Whether the record has more fields than a record may have; fields past the
    // limit are dropped instead of stored.
    bool HasTooManyFields() const { return m_fTooManyFields; }
    // Ends the record. Its fields are then FieldCount() and Field(i), valid until the
    // next Feed.
    void FinishRecord();
    int FieldCount() const { return int(m_bounds.size()); }
    QStringView Field(int i) const
    {
        return QStringView(m_out.constData() + m_bounds[size_t(i)].first, m_bounds[size_t(i)].second);
    }
    // The fields of the record as a list; the splitter is then ready for the next one.
    QStringList Finish();

private:
    enum EState
    {
        State_FieldStart, // nothing but blanks of the field read yet
        State_Plain,      // in a field that is not enclosed
        State_Quoted,     // inside an enclosed field
        State_AfterQuote  // after the closing quote, before the separator
    };

    void BeginRecord();
    void EndField();
    // Takes m_out from m_fieldStart on as the value of a field.
    void AppendField();
    // Appends a piece of text that is not enclosed as a field, its escaped quotes made
    // single.
    void AppendUnescaped(const QChar* chars, int n);
    // Replaces the escaped quotes of m_out from m_fieldStart on.
    void UnescapeInPlace();

    QChar m_quote;
    QChar m_separator;
    bool m_fBackslash;
    bool m_fStrip;
    EState m_state = State_FieldStart;
    // The values of the record so far, the current field's from m_fieldStart on: as
    // written in a field that is not enclosed, the value of an enclosed one.
    QString m_out;
    int m_fieldStart = 0;
    // The text of an enclosed field as written, from its opening quote (with the
    // blanks before it), for a quote that never closes.
    QString m_raw;
    // Start and length of each field in m_out.
    std::vector<std::pair<int, int>> m_bounds;
    bool m_fTooManyFields = false;
    bool m_fFinished = false;
};
