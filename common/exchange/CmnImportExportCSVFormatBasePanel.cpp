/*
 * Builds the panel in which the user keeps the automatic CSV format or sets a custom one:
 * separator, quote character, how embedded quotes are escaped, an optional comment character, the
 * header line, optional space stripping and, for export, a note on quoting. The flags decide which
 * of the optional controls exist and how the header box is worded. ExchangeFormat moves these
 * settings between the controls and either the automatic or the custom half of the shared choice,
 * and OnCustomChanged reloads the controls when the Customize box flips. The import panel deduces
 * the automatic format from the sample lines before loading and splits the sample with the chosen
 * format after saving. Each page wraps one panel and adds the import or export flag.
 */
#include "common/exchange/CmnImportExportCSVFormatBasePanel.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>

#include "common/text/CmnApplicationDescriptor.h"
#include "common/widgets/CmnCheckBox.h"
#include "common/widgets/CmnDataExchange.h"
#include "common/widgets/CmnDx.h"
#include "common/widgets/CmnGridLayoutEx.h"
#include "common/widgets/CmnLabel.h"
#include "common/widgets/CmnLineEdit.h"
#include "common/widgets/CmnRadioButton.h"

namespace
{
QString Tr(const char* text)
{
    // The panel's name serves as the translation context for every text here.
    return QCoreApplication::translate("CmnImportExportCSVFormatBasePanel", text);
}

QString ImportDescription()
{
    // %1 is filled with the application's name.
    return Tr("<p>%1 has deduced the column formatting of the input data as shown below. To use custom settings "
              "instead, click <b>Customize</b> &amp; make changes.</p><p>NOTE: In most cases you need make no "
              "changes, just click <b>Next</b> to proceed.</p>")
        .arg(CmnAppDescriptor()->ApplicationName());
}

QString ExportDescription()
{
    return Tr("<p>The <b>Column Formatting</b> controls how the columns of text in the output file are "
              "structured. To use custom settings, click <b>Customize</b> &amp; make changes.</p><p>NOTE: In "
              "most cases you need make no changes, just click <b>Next</b> to proceed.</p>");
}

CCmnLineEdit* MakeCharEdit(int maxLength)
{
    // Every character box gets the same fixed width of five characters; the length limit lets the
    // separator box hold the two characters of \t.
    auto* edit = new CCmnLineEdit;
    edit->setMaxLength(maxLength);
    edit->SetMinimumWidthInChars(5);
    edit->SetMaximumWidthInChars(5);
    return edit;
}

QHBoxLayout* Row(QWidget* first, QWidget* second = nullptr)
{
    auto* row = new QHBoxLayout;
    row->addWidget(first);
    if (second)
        row->addWidget(second);
    // The stretch keeps the controls at the left of the row.
    row->addStretch(1);
    return row;
}
}

CCmnImportExportCSVFormatBasePanel::CCmnImportExportCSVFormatBasePanel(const QString& description,
                                                                       const QString& helpPage, int flags,
                                                                       TCmnAutomaticOrCustomCSVFormat* choice,
                                                                       QBoxLayout* hostLayout, QObject* parent)
    : CCmnAutomaticOrCustomPanel(2, &choice->fAutomatic, hostLayout, parent)
    , m_nFlags(flags)
    , m_choice(choice)
{
    m_explanationText = description;
    SetHelpPageName(helpPage);

    auto* grid = new CCmnGridLayoutEx;
    int row = 0;

    m_separatorEdit = MakeCharEdit(2);
    auto* separatorLabel = new CCmnLabel(Tr("Separator:"));
    separatorLabel->setBuddy(m_separatorEdit);
    SetWhatsThis(m_separatorEdit, QStringLiteral("Separator"));
    grid->AddWidget(separatorLabel, row, 0);
    // The row only advances after the second cell, so the label and the box share one grid row;
    // the same holds for the rows below.
    grid->AddLayout(Row(m_separatorEdit, new CCmnLabel(Tr("use \\t for TAB"))), row++, 1);

    m_quoteEdit = MakeCharEdit(1);
    auto* quoteLabel = new CCmnLabel(Tr("Quote character:"));
    quoteLabel->setBuddy(m_quoteEdit);
    SetWhatsThis(m_quoteEdit, QStringLiteral("QuoteCharacter"));
    auto* quoteExample = new CCmnLabel(Tr("e.g. ' or \""));
    quoteExample->setTextFormat(Qt::PlainText);
    grid->AddWidget(quoteLabel, row, 0);
    grid->AddLayout(Row(m_quoteEdit, quoteExample), row++, 1);

    m_doubledRadio = new CCmnRadioButton(Tr("Doubled"));
    m_backslashRadio = new CCmnRadioButton(Tr("Escaped with \\"));
    auto* group = new QButtonGroup(this);
    // One exclusive group, so exactly one escape style is chosen at a time.
    group->setExclusive(true);
    group->addButton(m_doubledRadio);
    group->addButton(m_backslashRadio);
    SetWhatsThis(m_doubledRadio, QStringLiteral("EmbeddedQuotes"));
    SetWhatsThis(m_backslashRadio, QStringLiteral("EmbeddedQuotes"));
    auto* quotesLabel = new CCmnLabel(Tr("Embedded quotes: "));
    // The label's buddy is the first radio, so its shortcut focuses "Doubled".
    quotesLabel->setBuddy(m_doubledRadio);
    grid->AddWidget(quotesLabel, row, 0);
    grid->AddLayout(Row(m_doubledRadio, m_backslashRadio), row++, 1);

    if (m_nFlags & Flag_Comment)
    {
        m_commentEdit = MakeCharEdit(2);
        auto* commentLabel = new CCmnLabel(Tr("Comment:"));
        commentLabel->setBuddy(m_commentEdit);
        SetWhatsThis(m_commentEdit, QStringLiteral("Comment"));
        grid->AddWidget(commentLabel, row, 0);
        grid->AddLayout(Row(m_commentEdit), row++, 1);
    }

    // On import the box describes the input; on export it asks that a header line be written.
    m_headerCheck = new CCmnCheckBox((m_nFlags & Flag_Import) ? Tr("Has header line (column labels)")
                                                               : Tr("Write header line (column labels)"));
    SetWhatsThis(m_headerCheck, QStringLiteral("HeaderLine"));
    grid->AddWidget(m_headerCheck, row++, 1);

    if (m_nFlags & Flag_StripSpaces)
    {
        m_stripCheck = new CCmnCheckBox(Tr("Strip spaces"));
        SetWhatsThis(m_stripCheck, QStringLiteral("StripSpaces"));
        grid->AddWidget(m_stripCheck, row++, 1);
    }

    // An empty quote box does not mean that nothing is ever enclosed; the export
    // says what it writes instead.
    if (m_nFlags & Flag_Export)
    {
        m_quoteNote = new CCmnLabel(Tr("With no quote character, a value holding the separator, a quote or a line "
                                       "break is still enclosed in double quotes, so that it reads back as "
                                       "written."));
        m_quoteNote->setTextFormat(Qt::PlainText);
        m_quoteNote->setWordWrap(true);
        // Its room is kept while it is hidden: the wizard is sized for the page when the
        // page is entered, and the note comes and goes later, as Customize is ticked
        // and the quote box typed in.
        QSizePolicy policy = m_quoteNote->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        m_quoteNote->setSizePolicy(policy);
        grid->AddWidget(m_quoteNote, row++, 0, 1, 2);
        // The note's visibility follows every edit of the quote box.
        connect(m_quoteEdit, &QLineEdit::textChanged, this, &CCmnImportExportCSVFormatBasePanel::UpdateQuoteNote);
    }
    // The stretch below the last row keeps the controls at the top, and column 1 takes the spare
    // width.
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);
    CreateContents(grid);
    SetInitialFocusWidget(CheckBox());
    // Sets the note's first visibility from the loaded quote box; the import panel has no note, so
    // this does nothing there.
    UpdateQuoteNote();
}

void CCmnImportExportCSVFormatBasePanel::EnableCustomControls(bool fEnable)
{
    // The base enables or disables the custom controls, which include the note; it is then
    // re-enabled so it stays readable while the automatic format is in use.
    CCmnAutomaticOrCustomPanel::EnableCustomControls(fEnable);
    // The note explains what is written; it is read, not set, in either mode.
    if (m_quoteNote)
        m_quoteNote->setEnabled(true);
}

void CCmnImportExportCSVFormatBasePanel::UpdateQuoteNote()
{
    // A blank quote character trims to none.
    if (m_quoteNote)
        m_quoteNote->setVisible(m_quoteEdit->text().trimmed().isEmpty());
}

bool CCmnImportExportCSVFormatBasePanel::ExchangeFormat(CCmnDataExchange& context, bool fCustom)
{
    // Saving in automatic mode writes nothing back: the automatic values come from the format
    // itself, and the controls only show them.
    if (context.IsSave() && !fCustom)
        return true;
    CCmnCSVFormat& target = fCustom ? m_choice->custom : m_choice->automatic;
    // A failure on a required or unreadable value stops the exchange and returns false before the
    // later fields are touched.
    if (!CmnDxLineEditChar(context, target.chSeparator, m_separatorEdit, CmnDx_Required | CmnDx_EscapeTab))
        return false;
    // With CmnDx_Trim, a blank quote box is read as no quote character.
    if (!CmnDxLineEditChar(context, target.chQuote, m_quoteEdit, CmnDx_Trim))
        return false;
    CmnDxRadioButtonPair(context, target.fBackslashEscapes, m_doubledRadio, m_backslashRadio);
    // The comment and strip fields are exchanged only when their controls were created by the
    // flags.
    if (m_commentEdit && !CmnDxLineEditChar(context, target.chComment, m_commentEdit, CmnDx_Trim))
        return false;
    CmnDxButton(context, target.fHeaderLine, m_headerCheck);
    if (m_stripCheck)
        CmnDxButton(context, target.fStripSpaces, m_stripCheck);
    return true;
}

bool CCmnImportExportCSVFormatBasePanel::DataExchange(CCmnDataExchange& context)
{
    // On load the mode comes from the stored choice, and on save from the panel's Customize state.
    const bool fCustom = context.IsLoad() ? !m_choice->fAutomatic : IsCustom();
    if (!ExchangeFormat(context, fCustom))
        return false;
    // The format fields are exchanged before the base exchanges its own state.
    return CCmnAutomaticOrCustomPanel::DataExchange(context);
}

void CCmnImportExportCSVFormatBasePanel::OnCustomChanged(bool fCustom)
{
    if (!fCustom)
    {
        // Leaving custom mode first saves the controls into the custom format, so the user's edits
        // are kept for a later return; the automatic values are then loaded for display.
        CCmnDataExchange save(true);
        ExchangeFormat(save, true);
    }
    CCmnDataExchange load(false);
    // Entering custom mode loads the custom values into the controls.
    ExchangeFormat(load, fCustom);
}

// ---- Import --------------------------------------------------------------------

CCmnImportCSVFormatPanel::CCmnImportCSVFormatPanel(const QString& description, const QString& helpPage, int flags,
                                                   TCmnAutomaticOrCustomCSVFormat* choice,
                                                   const QStringList* sampleLines, QStringList* headerLabels,
                                                   QList<QStringList>* dataRows, QBoxLayout* hostLayout,
                                                   QObject* parent)
    : CCmnImportExportCSVFormatBasePanel(description, helpPage, flags, choice, hostLayout, parent)
    , m_sampleLines(sampleLines)
    , m_headerLabels(headerLabels)
    , m_dataRows(dataRows)
{
}

bool CCmnImportCSVFormatPanel::DataExchange(CCmnDataExchange& context)
{
    // Deducing before the load makes the automatic half current when the controls are filled.
    if (context.IsLoad())
        DeduceFormat();
    const bool fResult = CCmnImportExportCSVFormatBasePanel::DataExchange(context);
    // After a save the sample is split with the format now in force; this runs even when the
    // exchange returned false, whose result is then passed on.
    if (context.IsSave())
        SplitSample();
    return fResult;
}

void CCmnImportCSVFormatPanel::DeduceFormat()
{
    CCmnCSVFormat deduced;
    // The comment character is not deduced: the automatic format's current one is passed in.
    deduced.Deduce(*m_sampleLines, m_choice->automatic.chComment);
    m_choice->SetDeduced(deduced);
}

void CCmnImportCSVFormatPanel::SplitSample()
{
    const CCmnCSVFormat& format = m_choice->Current();
    *m_headerLabels = format.HeaderFields(*m_sampleLines);
    *m_dataRows = format.DataRows(*m_sampleLines);
}

// ---- Export --------------------------------------------------------------------

CCmnExportCSVFormatPanel::CCmnExportCSVFormatPanel(const QString& description, const QString& helpPage, int flags,
                                                   TCmnAutomaticOrCustomCSVFormat* choice, QBoxLayout* hostLayout,
                                                   QObject* parent)
    : CCmnImportExportCSVFormatBasePanel(description, helpPage, flags, choice, hostLayout, parent)
{
}

// ---- Pages ---------------------------------------------------------------------

CCmnImportCSVFormatPage::CCmnImportCSVFormatPage(int flags, TCmnAutomaticOrCustomCSVFormat* choice,
                                                 const QStringList* sampleLines, QStringList* headerLabels,
                                                 QList<QStringList>* dataRows, QWidget* parent)
    : CCmnWizardPanelPage(parent)
    , m_choice(choice)
    , m_snapshot(*choice)
{
    // m_snapshot holds a copy of the choice as it stood when the page was built.
    setTitle(Tr("Column Formatting"));
    SetHelpPageName(QStringLiteral("CCmnImportCSVFormatPage.html"));
    // Flag_Import is added here so the panel words its header box for input; the page's help page
    // is passed on to it.
    m_panel = new CCmnImportCSVFormatPanel(ImportDescription(), HelpPageName(),
                                           flags | CCmnImportExportCSVFormatBasePanel::Flag_Import, choice,
                                           sampleLines, headerLabels, dataRows, MainLayout());
    SetPanel(m_panel);
    FinishContents();
}

CCmnExportCSVFormatPage::CCmnExportCSVFormatPage(int flags, TCmnAutomaticOrCustomCSVFormat* choice,
                                                 QWidget* parent)
    : CCmnWizardPanelPage(parent)
    , m_choice(choice)
    , m_snapshot(*choice)
{
    setTitle(Tr("Column Formatting"));
    SetHelpPageName(QStringLiteral("CCmnExportCSVFormatPage.html"));
    // Flag_Export is added here, which gives the panel its quote note.
    m_panel = new CCmnExportCSVFormatPanel(ExportDescription(), HelpPageName(),
                                           flags | CCmnImportExportCSVFormatBasePanel::Flag_Export, choice,
                                           MainLayout());
    SetPanel(m_panel);
    FinishContents();
}
