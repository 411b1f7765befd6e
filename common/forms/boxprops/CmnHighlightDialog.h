#pragma once

#include <QString>

#include "common/forms/boxprops/CmnHighlight.h"
#include "common/widgets/CmnDialogEx.h"

class CCmnCheckBox;
class CCmnColorButton;
class CCmnComboBox;
class CCmnHighlightSampleWidget;
class CCmnLabel;
class CCmnPixmapButton;
class QGridLayout;

// Edits every attribute of a highlight ("Highlighting"): text style, text colour,
// hatch style and colour, decoration picture, with a sample drawn as it will
// print. The flags hide rows: 0x02 the decoration, 0x04 the two hatch rows, 0x08
// the text colour, 0x10 the text style, 0x20 the sample; 0x01 draws the
// decoration before the text. The caller sets m_highlight, runs exec and reads
// m_highlight after acceptance.
class CCmnHighlightDialog : public CCmnDialogEx
{
    Q_OBJECT
public:
    enum EFlags
    {
        Flag_DecorationFirst = 0x01,
        Flag_NoDecoration = 0x02,
        Flag_NoHatch = 0x04,
        Flag_NoTextColor = 0x08,
        Flag_NoTextStyle = 0x10,
        Flag_NoSample = 0x20,
    };

    // An empty sample text shows "Sample".
    CCmnHighlightDialog(int flags, const QString& sampleText, QWidget* parent = nullptr);

    bool DataExchange(CCmnDataExchange& context) override;
    // Shows the highlight the widgets hold now in the sample.
    void RefreshSample();

    int Flags() const { return m_nFlags; }
    const QString& SampleText() const { return m_sampleText; }
    QGridLayout* GridLayout() const { return m_grid; }
    CCmnCheckBox* BoldCheckBox() const { return m_boldCheck; }
    CCmnCheckBox* ItalicCheckBox() const { return m_italicCheck; }
    CCmnCheckBox* UnderlineCheckBox() const { return m_underlineCheck; }
    CCmnLabel* TextColorLabel() const { return m_textColorLabel; }
    CCmnColorButton* TextColorButton() const { return m_textColorButton; }
    CCmnComboBox* HatchStyleCombo() const { return m_hatchStyleCombo; }
    CCmnLabel* HatchColorLabel() const { return m_hatchColorLabel; }
    CCmnColorButton* HatchColorButton() const { return m_hatchColorButton; }
    CCmnPixmapButton* DecorationButton() const { return m_decorationButton; }
    CCmnHighlightSampleWidget* Sample() const { return m_sample; }

    CCmnHighlight m_highlight;

public slots:
    void Slot_stateChanged_CheckBox_Bold(int nState);
    void Slot_stateChanged_CheckBox_Italic(int nState);
    void Slot_stateChanged_CheckBox_Underline(int nState);
    void Slot_valueChanged_ColorButton_TextColor(const QColor& color);
    void Slot_currentIndexChanged_ComboBox_HatchStyle(int nIndex);
    void Slot_valueChanged_ColorButton_HatchColor(const QColor& color);
    void Slot_valueChanged_PixmapButton_Decoration(const QString& strDecoration);

private:
    void EnableHatchColor(bool fEnable);

    int m_nFlags;
    QString m_sampleText;
    QGridLayout* m_grid;
    CCmnLabel* m_textStyleLabel = nullptr;
    CCmnCheckBox* m_boldCheck = nullptr;
    CCmnCheckBox* m_italicCheck = nullptr;
    CCmnCheckBox* m_underlineCheck = nullptr;
    CCmnLabel* m_textColorLabel = nullptr;
    CCmnColorButton* m_textColorButton = nullptr;
    CCmnLabel* m_hatchStyleLabel = nullptr;
    CCmnComboBox* m_hatchStyleCombo = nullptr;
    CCmnLabel* m_hatchColorLabel = nullptr;
    CCmnColorButton* m_hatchColorButton = nullptr;
    CCmnLabel* m_decorationLabel = nullptr;
    CCmnPixmapButton* m_decorationButton = nullptr;
    CCmnHighlightSampleWidget* m_sample = nullptr;
};
