#pragma once

#include <QChar>
#include <QStringView>

class CCmnCSVFormat;

// Follows the lines of a record as CCmnCSVRecordSplitter reads them, without keeping
// any of their text: it tells whether the record is still open at the end of a line
// (an enclosed field holding line breaks) and how many fields the record has. A
// reader can so find where each record ends, and refuse one with too many fields,
// while the splitting itself is done later, elsewhere (on other cores).
//
// It follows the splitter exactly for the formats Supports accepts; for the others
// (a separator or quote that is a line break, a quote that is also the separator or
// the escape) only the splitter itself reads them correctly.
class CCmnCSVRecordScanner
{
public:
    explicit CCmnCSVRecordScanner(const CCmnCSVFormat& format);
    static bool Supports(const CCmnCSVFormat& format);

    // Begins a record.
    void Begin();
    // The text of one line of the record, without its line break.
    void Feed(QStringView text);
    // Whether the text so far ends inside an enclosed field.
    bool IsOpen() const { return m_state == State_Quoted; }
    // Ends the record and gives its number of fields, as the splitter would give
    // them (counting those past its limit).
    qint64 Finish();

private:
    enum EState
    {
        State_FieldStart,
        State_Plain,
        State_Quoted,
        State_AfterQuote
    };

    QChar m_quote;
    QChar m_separator;
    bool m_fBackslash;
    bool m_fStrip;
    EState m_state = State_FieldStart;
    qint64 m_fields = 0;
    // Separators since the opening quote of the enclosed field read now: should the
    // quote never close, they divide the rest of the record into fields.
    qint64 m_quotedSeparators = 0;
};
