#pragma once

#include <QPointer>
#include <QString>

class CCmnLabel;
class CCmnLineEdit;
class CCmnReg;
class CCmnRegIndex;
class CCmnRegIndexListModel;
class CCmnWidget;
class QListView;

// The list of all records beside the chart: an optional title, a "Find: " box with
// type-ahead, the sorted names of one of the register's name indexes and a count
// line. A plain object: its owner builds the widget once, connects the signals of
// the list and the box, and keeps the panel as long as the widget lives.
//
// The list asks for the width of a long name in its font, at any text size.
//
// Built for large registers: the rows have one height, typed text is looked up by
// binary search in the index, and nothing visits every row as the user types.
class CCmnRegFindPanel
{
public:
    // The model (without an index), the list view, the box and the count label.
    CCmnRegFindPanel();
    // The widgets not yet handed over with the widget are deleted; the model is
    // detached from its index and deleted.
    ~CCmnRegFindPanel();
    CCmnRegFindPanel(const CCmnRegFindPanel&) = delete;
    CCmnRegFindPanel& operator=(const CCmnRegFindPanel&) = delete;

    // Top to bottom: the title (only when set), "Find: " with the box, the list, the
    // count line; the widgets belong to the new widget from now on.
    CCmnWidget* CreateWidget();
    // Shows another index (or none) and empties the Find box.
    void SetIndex(CCmnRegIndex* index);
    // The words of the count line; updates it.
    void SetTerms(const QString& singular, const QString& plural);
    // "1,204 animals"; the owner calls it when the list's rows change.
    void UpdateCountLabel();

    // Selects record n (scrolled into view) and returns -1 when the register holds
    // it; otherwise leaves the selection and returns the record selected instead
    // (the first row's when none was; 0 for an empty list). -1 without a register.
    int SelectRecNo(const CCmnReg* reg, int recNo);
    // Selects the first name that starts with the typed text (trimmed, compared in
    // the index's key form, so without regard to case) and returns the selected
    // record number; an empty text changes nothing and returns 0.
    int FindText(const QString& text);
    // The record number of the single selected row; 0 unless exactly one is selected.
    int SelectionChangedRecNo() const;
    int DoubleClickedRecNo() const { return SelectionChangedRecNo(); }

    QString m_title;

    CCmnRegIndexListModel* Model() const { return m_model; }
    // The widgets; null once the widget holding them is gone.
    QListView* ListView() const;
    CCmnLineEdit* FindEdit() const;
    CCmnLabel* CountLabel() const;
    CCmnLabel* TitleLabel() const;

private:
    void SelectRow(int row, bool scroll);

    CCmnRegIndexListModel* m_model;
    QPointer<QListView> m_listView;
    QPointer<CCmnLineEdit> m_findEdit;
    QPointer<CCmnLabel> m_countLabel;
    QString m_singular;
    QString m_plural;
    QPointer<CCmnLabel> m_titleLabel;
};
