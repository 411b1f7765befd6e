/*
 * Edits one CCmnHighlight, m_highlight, with a row for each part its flags do not exclude: text
 * style checks, text colour, hatch style and colour, decoration, and a sample. Rows are numbered
 * as they are added, so left-out sections leave no gaps in the grid. DataExchange moves
 * m_highlight to and from the controls that exist. While the user edits, each control's change
 * signal redraws the sample from the controls, and the hatch style switches the hatch colour row
 * on or off.
 */
#include "common/forms/boxprops/CmnHighlightDialog.h"

#include <QBoxLayout>
#include <QGridLayout>

#include "common/forms/boxprops/CmnHighlightSampleWidget.h"
#include "common/text/CmnString.h"
#include "common/widgets/CmnCheckBox.h"
#include "common/widgets/CmnColorButton.h"
#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnDataExchange.h"
#include "common/widgets/CmnDx.h"
#include "common/widgets/CmnEnumComboBoxes.h"
#include "common/widgets/CmnLabel.h"
#include "common/widgets/CmnPixmapButton.h"

CCmnHighlightDialog::CCmnHighlightDialog(int flags, const QString& sampleText, QWidget* parent)
    : CCmnDialogEx(parent, CmnDefaultDialogFlags)
    , m_nFlags(flags)
    , m_sampleText(sampleText.isEmpty() ? tr("Sample") : sampleText)
    , m_grid(new QGridLayout)
{
    setWindowTitle(tr("Highlighting"));
    MainLayout()->addLayout(m_grid);
    // The colour word is lowercased so it can sit inside the "Text ..." and "Hatch ..." labels.
    const QString colourWord = CmnColorWord().toLower();
    const int startWithDefault = CCmnColorButton::Flag_StartWithDefault;
    int row = 0;

    if (!(flags & Flag_NoTextStyle))
    {
        m_textStyleLabel = new CCmnLabel(tr("Text style:"), this);
        m_boldCheck = new CCmnCheckBox(tr("Bold"), this);
        m_italicCheck = new CCmnCheckBox(tr("Italic"), this);
        m_underlineCheck = new CCmnCheckBox(tr("Underline"), this);
        auto* checks = new QHBoxLayout;
        checks->addWidget(m_boldCheck);
        checks->addWidget(m_italicCheck);
        checks->addWidget(m_underlineCheck);
        checks->addStretch(1);
        m_grid->addWidget(m_textStyleLabel, row, 0);
        m_grid->addLayout(checks, row, 1);
        connect(m_boldCheck, &QCheckBox::stateChanged, this, &CCmnHighlightDialog::Slot_stateChanged_CheckBox_Bold);
        connect(m_italicCheck, &QCheckBox::stateChanged, this, &CCmnHighlightDialog::Slot_stateChanged_CheckBox_Italic);
        connect(m_underlineCheck, &QCheckBox::stateChanged, this,
                &CCmnHighlightDialog::Slot_stateChanged_CheckBox_Underline);
        ++row;
    }
    if (!(flags & Flag_NoTextColor))
    {
        m_textColorLabel = new CCmnLabel(tr("Text %1:").arg(colourWord), this);
        m_textColorButton = new CCmnColorButton(CmnNamedColorList(), startWithDefault, QString(), this);
        m_textColorLabel->setBuddy(m_textColorButton);
        m_grid->addWidget(m_textColorLabel, row, 0);
        m_grid->addWidget(m_textColorButton, row, 1);
        connect(m_textColorButton, &CCmnColorButton::valueChanged, this,
                &CCmnHighlightDialog::Slot_valueChanged_ColorButton_TextColor);
        ++row;
    }
    // The hatch style and hatch colour controls are created together, so RefreshSample can read
    // the colour button whenever the style combo exists.
    if (!(flags & Flag_NoHatch))
    {
        m_hatchStyleLabel = new CCmnLabel(tr("Hatch style:"), this);
        m_hatchStyleCombo = CmnMakeBrushStyleComboBox(this);
        m_hatchStyleLabel->setBuddy(m_hatchStyleCombo);
        m_grid->addWidget(m_hatchStyleLabel, row, 0);
        m_grid->addWidget(m_hatchStyleCombo, row, 1);
        connect(m_hatchStyleCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &CCmnHighlightDialog::Slot_currentIndexChanged_ComboBox_HatchStyle);
        ++row;

        m_hatchColorLabel = new CCmnLabel(tr("Hatch %1:").arg(colourWord), this);
        m_hatchColorButton = new CCmnColorButton(CmnPaleColorList(), startWithDefault, QString(), this);
        m_hatchColorLabel->setBuddy(m_hatchColorButton);
        m_grid->addWidget(m_hatchColorLabel, row, 0);
        m_grid->addWidget(m_hatchColorButton, row, 1);
        connect(m_hatchColorButton, &CCmnColorButton::valueChanged, this,
                &CCmnHighlightDialog::Slot_valueChanged_ColorButton_HatchColor);
        ++row;
    }
    if (!(flags & Flag_NoDecoration))
    {
        m_decorationLabel = new CCmnLabel(tr("Decoration:"), this);
        m_decorationButton = new CCmnPixmapButton(CmnStandardPixmapList(), 4, QString(), this);
        m_decorationLabel->setBuddy(m_decorationButton);
        m_grid->addWidget(m_decorationLabel, row, 0);
        m_grid->addWidget(m_decorationButton, row, 1);
        connect(m_decorationButton, &CCmnPixmapButton::valueChanged, this,
                &CCmnHighlightDialog::Slot_valueChanged_PixmapButton_Decoration);
        ++row;
    }
    if (!(flags & Flag_NoSample))
    {
        m_sample = new CCmnHighlightSampleWidget(flags & Flag_DecorationFirst, m_sampleText, this);
        // The sample spans both columns below the last row.
        m_grid->addWidget(m_sample, row, 0, 1, 2);
    }
}

bool CCmnHighlightDialog::DataExchange(CCmnDataExchange& context)
{
    // Each existing control is exchanged in turn, and the first refusal stops the exchange with
    // false. A part with no control keeps its value in m_highlight, so a decoration that was set
    // before a dialog with Flag_NoDecoration opened comes back unchanged.
    if ((m_boldCheck && !CmnDxButton(context, m_highlight.fBold, m_boldCheck))
        || (m_italicCheck && !CmnDxButton(context, m_highlight.fItalic, m_italicCheck))
        || (m_underlineCheck && !CmnDxButton(context, m_highlight.fUnderline, m_underlineCheck))
        || (m_textColorButton && !CmnDxColorButton(context, m_highlight.textColor, m_textColorButton))
        || (m_hatchStyleCombo && !CmnDxBrushStyleComboBox(context, m_highlight.hatchStyle, m_hatchStyleCombo))
        || (m_hatchColorButton && !CmnDxColorButton(context, m_highlight.hatchColor, m_hatchColorButton))
        || (m_decorationButton && !CmnDxPixmapButton(context, m_highlight.decoration, m_decorationButton)))
        return false;
    // After a load, the sample shows the whole value, including parts that have no control. The
    // hatch colour is enabled only when there is a hatch style, because operator== likewise
    // ignores the colour without one.
    if (context.IsLoad())
    {
        if (m_sample)
            m_sample->SetHighlight(m_highlight);
        EnableHatchColor(m_highlight.hatchStyle != 0);
    }
    return CCmnDialogEx::DataExchange(context);
}

void CCmnHighlightDialog::RefreshSample()
{
    if (!m_sample)
        return;
    // The sample is built from the controls alone, so a part without a control shows here as its
    // default, unlike after a load.
    CCmnHighlight shown;
    shown.fBold = m_boldCheck && m_boldCheck->isChecked();
    shown.fItalic = m_italicCheck && m_italicCheck->isChecked();
    shown.fUnderline = m_underlineCheck && m_underlineCheck->isChecked();
    if (m_hatchStyleCombo)
    {
        shown.hatchStyle = CmnBrushStyleComboBoxValue(m_hatchStyleCombo);
        shown.hatchColor = m_hatchColorButton->Color();
    }
    if (m_textColorButton)
        shown.textColor = m_textColorButton->Color();
    if (m_decorationButton)
        shown.decoration = m_decorationButton->Filename();
    m_sample->SetHighlight(shown);
}

void CCmnHighlightDialog::EnableHatchColor(bool fEnable)
{
    if (m_hatchColorButton)
        m_hatchColorButton->setEnabled(fEnable);
    if (m_hatchColorLabel)
        m_hatchColorLabel->setEnabled(fEnable);
}

// This slot and the colour and decoration slots below only redraw the sample; the controls' states
// reach m_highlight only through DataExchange.
void CCmnHighlightDialog::Slot_stateChanged_CheckBox_Bold(int)
{
    RefreshSample();
}

void CCmnHighlightDialog::Slot_stateChanged_CheckBox_Italic(int)
{
    RefreshSample();
}

void CCmnHighlightDialog::Slot_stateChanged_CheckBox_Underline(int)
{
    RefreshSample();
}

void CCmnHighlightDialog::Slot_valueChanged_ColorButton_TextColor(const QColor&)
{
    RefreshSample();
}

void CCmnHighlightDialog::Slot_currentIndexChanged_ComboBox_HatchStyle(int)
{
    if (!m_hatchStyleCombo)
        return;
    RefreshSample();
    // Choosing style 0, which means no hatched background, disables the hatch colour row; any
    // other style enables it.
    EnableHatchColor(CmnBrushStyleComboBoxValue(m_hatchStyleCombo) != 0);
}

void CCmnHighlightDialog::Slot_valueChanged_ColorButton_HatchColor(const QColor&)
{
    RefreshSample();
}

void CCmnHighlightDialog::Slot_valueChanged_PixmapButton_Decoration(const QString&)
{
    RefreshSample();
}
