#pragma once

#include <QList>

#include "breeding/legacy/conversion/BioLegacyDataImportParams.h"
#include "common/widgets/CmnDialogEx.h"

class CCmnCheckBox;
class QScrollArea;

// The options of an import of an older program's file: which of the offered legacy
// fields become user fields of the new data file (check boxes grouped in columns of
// about twenty, scrolling on a small screen), the inbuilt fields shown ticked and greyed (they are always taken),
// and the two text options. Edits a copy of the parameters; the caller reads it back
// after OK.
class CBioLegacyDataImportParamsDialog : public CCmnDialogEx
{
    Q_OBJECT
public:
    CBioLegacyDataImportParamsDialog(const CBioLegacyDataImportParams& params, QWidget* parent);
    ~CBioLegacyDataImportParamsDialog() override;

    bool DataExchange(CCmnDataExchange& context) override;

    const CBioLegacyDataImportParams& Params() const { return m_params; }

    // The number of rows a column holds before a group that does not fit starts the
    // next one.
    static constexpr int kColumnRows = 20;

    // One offered field: where its candidate is in the copy and its check box.
    struct CCandidateBox
    {
        int list = 0;
        int index = 0;
        CCmnCheckBox* checkBox = nullptr;
        int group = 0;
        int order = 0;
    };
    const QList<CCandidateBox>& CandidateBoxes() const { return m_candidateBoxes; }
    // Null for a file whose program has no long titles.
    CCmnCheckBox* UseLongTitleBox() const { return m_useLongTitle; }
    CCmnCheckBox* StripEscapesBox() const { return m_stripEscapes; }
    // The columns of fields, which scroll when they are larger than the screen.
    QScrollArea* FieldsArea() const { return m_fieldsArea; }

private:
    CBioLegacyDataImportParams m_params;
    QScrollArea* m_fieldsArea = nullptr;
    CCmnCheckBox* m_useLongTitle = nullptr;
    CCmnCheckBox* m_stripEscapes = nullptr;
    QList<CCandidateBox> m_candidateBoxes;
};
