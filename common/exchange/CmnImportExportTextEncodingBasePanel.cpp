/*
 * Builds the character-encoding page shared by text import and export: a grid with a charset list,
 * a line-ending list and a BOM check box, bound to a choice that holds an automatic and a custom
 * encoding. DataExchange moves the custom value both ways between the controls and the choice, but
 * only loads the automatic one, which never comes from the controls. The import's panel detects
 * the automatic value from the head bytes on each load. On save it decodes those bytes into the
 * sample text and lines the format page reads, and refuses a sample that CmnCheckSampleIsText
 * objects to. Each page keeps a snapshot of its choice to restore.
 */
#include "common/exchange/CmnImportExportTextEncodingBasePanel.h"

#include <QCoreApplication>
#include <QTextCodec>

#include "common/exchange/CmnCSVRecordReader.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/widgets/CmnCheckBox.h"
#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnDataExchange.h"
#include "common/widgets/CmnDx.h"
#include "common/widgets/CmnEnumComboBoxes.h"
#include "common/widgets/CmnGridLayoutEx.h"
#include "common/widgets/CmnLabel.h"

namespace
{
QString Tr(const char* text)
{
    return QCoreApplication::translate("CmnImportExportTextEncodingBasePanel", text);
}

QString ImportDescription()
{
    // The application's name goes in after translation, so translators see only the placeholder.
    return Tr("<p>%1 has deduced the encoding of your input file as shown. If you need to alter these, click "
              "<b>Customize</b>.</p><p>NOTE: In most cases you need make no changes, just click <b>Next</b> to "
              "proceed.</p>")
        .arg(CmnAppDescriptor()->ApplicationName());
}

QString ExportDescription()
{
    return Tr("<p>The <b>Character Encoding</b> controls the low-level format of the output file - character "
              "set, line endings etc. If you need to alter these, click <b>Customize</b>.</p><p>NOTE: In most "
              "cases you need make no changes, just click <b>Next</b> to proceed.</p>");
}
}

CCmnImportExportTextEncodingBasePanel::CCmnImportExportTextEncodingBasePanel(
    const QString& description, const QString& helpPage, int flags, TCmnAutomaticOrCustomTextEncoding* choice,
    QBoxLayout* hostLayout, QObject* parent)
    : CCmnAutomaticOrCustomPanel(2, &choice->fAutomatic, hostLayout, parent)
    , m_nFlags(flags)
    , m_choice(choice)
{
    m_explanationText = description;
    SetHelpPageName(helpPage);

    m_charsetLabel = new CCmnLabel(Tr("Character set:"));
    m_charsetCombo = CmnMakeTextEncodingComboBox();
    m_charsetLabel->setBuddy(m_charsetCombo);
    m_lineEndingLabel = new CCmnLabel(Tr("Line endings:"));
    m_lineEndingCombo = CmnMakeLineEndingComboBox();
    m_lineEndingLabel->setBuddy(m_lineEndingCombo);
    m_bomCheck = new CCmnCheckBox(Tr("UTF byte order marker (BOM)"));
    SetWhatsThis(m_charsetCombo, QStringLiteral("Codec"));
    SetWhatsThis(m_lineEndingCombo, QStringLiteral("LineEnding"));
    SetWhatsThis(m_bomCheck, QStringLiteral("SkipBOM"));

    // Labels sit in column 0 and controls in column 1, with the BOM box under the lists and no
    // label; stretching row 3 keeps the rows at the top and stretching column 1 widens the lists.
    auto* grid = new CCmnGridLayoutEx;
    grid->AddWidget(m_charsetLabel, 0, 0);
    grid->AddWidget(m_charsetCombo, 0, 1);
    grid->AddWidget(m_lineEndingLabel, 1, 0);
    grid->AddWidget(m_lineEndingCombo, 1, 1);
    grid->AddWidget(m_bomCheck, 2, 1);
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(1, 1);
    CreateContents(grid);
    SetInitialFocusWidget(CheckBox());
}

bool CCmnImportExportTextEncodingBasePanel::ExchangeEncoding(CCmnDataExchange& context, bool fCustom)
{
    // Saving the automatic value would overwrite the detected encoding with whatever the controls
    // show, so it returns early; every path returns true, so this step never refuses.
    if (context.IsSave() && !fCustom)
        return true;
    // Line endings go through the combo's item data and the BOM through the check box; the charset
    // has its own matching in ExchangeCharset.
    CCmnTextEncoding& target = fCustom ? m_choice->custom : m_choice->automatic;
    ExchangeCharset(context, target.charset);
    CmnDxComboBoxText(context, target.lineEndings, m_lineEndingCombo, CmnDx_ItemData);
    CmnDxButton(context, target.fBom, m_bomCheck);
    return true;
}

void CCmnImportExportTextEncodingBasePanel::ExchangeCharset(CCmnDataExchange& context, QString& charset)
{
    // The list names each codec once, the locale's under "LOCALE", and detection
    // gives names of its own ("UTF16-BE"). A name without an item of its own shows
    // the item of the same codec, and saving that item keeps the name, so that
    // ticking Customize and going on never turns a readable charset into none.
    QTextCodec* codec = CmnTextCodecForEncodingName(charset);
    // Load: an item whose data equals the name wins, compared case-insensitively through
    // MatchFixedString; otherwise the first item of the same codec does, so "UTF16-BE" shows that
    // codec's item. With no match, or no codec for the name, the index stays -1 and nothing is
    // selected.
    if (context.IsLoad())
    {
        int index = m_charsetCombo->findData(charset, Qt::UserRole, Qt::MatchFixedString);
        for (int i = 0; index < 0 && codec && i < m_charsetCombo->count(); ++i)
        {
            if (CmnTextCodecForEncodingName(m_charsetCombo->itemData(i).toString()) == codec)
                index = i;
        }
        m_charsetCombo->setCurrentIndex(index);
        return;
    }
    // Save: if the chosen item has the same codec as the stored name, the name is kept, so
    // "UTF16-BE" survives a load and save through its item; otherwise, or when the stored name has
    // no codec, the item's name replaces it.
    const QString chosen = m_charsetCombo->currentData().toString();
    if (codec && CmnTextCodecForEncodingName(chosen) == codec)
        return;
    charset = chosen;
}

bool CCmnImportExportTextEncodingBasePanel::DataExchange(CCmnDataExchange& context)
{
    // On load the controls follow the model's fAutomatic; on save they follow the check box, so
    // ticking Customize on this visit saves the controls as the custom value before the base panel
    // does its part.
    const bool fCustom = context.IsLoad() ? !m_choice->fAutomatic : IsCustom();
    if (!ExchangeEncoding(context, fCustom))
        return false;
    return CCmnAutomaticOrCustomPanel::DataExchange(context);
}

void CCmnImportExportTextEncodingBasePanel::OnCustomChanged(bool fCustom)
{
    // Saving before unticking keeps the user's custom edits, which the load below would otherwise
    // replace with the automatic value in the controls. Ticking needs no save, since the controls
    // then held the automatic value, which is never stored.
    if (!fCustom)
    {
        CCmnDataExchange save(true);
        ExchangeEncoding(save, true);
    }
    CCmnDataExchange load(false);
    ExchangeEncoding(load, fCustom);
}

// ---- Import --------------------------------------------------------------------

CCmnImportTextEncodingPanel::CCmnImportTextEncodingPanel(const QString& description, const QString& helpPage,
                                                         int flags, TCmnAutomaticOrCustomTextEncoding* choice,
                                                         const QByteArray* headBytes, QString* sampleText,
                                                         QStringList* sampleLines, QBoxLayout* hostLayout,
                                                         QObject* parent)
    : CCmnImportExportTextEncodingBasePanel(description, helpPage, flags, choice, hostLayout, parent)
    , m_headBytes(headBytes)
    , m_sampleText(sampleText)
    , m_sampleLines(sampleLines)
{
}

bool CCmnImportTextEncodingPanel::DataExchange(CCmnDataExchange& context)
{
    // Detection runs on every load, so the controls show an automatic value freshly worked out
    // from the head bytes each time the page is entered.
    if (context.IsLoad())
        DeduceEncoding();
    if (!CCmnImportExportTextEncodingBasePanel::DataExchange(context))
        return false;
    if (context.IsSave())
    {
        // Decoding follows the base save, so it uses the choice just taken from the controls; the
        // sample lines it writes are what the format page splits next.
        DecodeSample();
        const QString problem = CmnCheckSampleIsText(*m_sampleText, m_choice->Current());
        // A refusal returns false with the problem text and points at the charset list when
        // Customize is ticked, or at the check box otherwise, where the user can change the
        // charset.
        if (!problem.isEmpty())
            return CCmnDataExchange::Fail(context, problem, QString(), QString(), QString(),
                                          IsCustom() ? static_cast<QWidget*>(CharsetCombo())
                                                     : static_cast<QWidget*>(CheckBox()));
    }
    return true;
}

void CCmnImportTextEncodingPanel::DeduceEncoding()
{
    // Detects from the same head bytes the sample is later decoded from, and hands the result to
    // the choice through SetDeduced.
    CCmnTextEncoding deduced;
    deduced.DetectFromBytes(*m_headBytes);
    m_choice->SetDeduced(deduced);
}

// Decodes with the encoding in force (Current), filling the sample text through its pointer and
// replacing the sample lines.
void CCmnImportTextEncodingPanel::DecodeSample()
{
    *m_sampleLines = CmnDecodeSampleLines(*m_headBytes, m_choice->Current(), m_sampleText);
}

// ---- Export --------------------------------------------------------------------

CCmnExportTextEncodingPanel::CCmnExportTextEncodingPanel(const QString& description, const QString& helpPage,
                                                         int flags, TCmnAutomaticOrCustomTextEncoding* choice,
                                                         QBoxLayout* hostLayout, QObject* parent)
    : CCmnImportExportTextEncodingBasePanel(description, helpPage, flags, choice, hostLayout, parent)
{
}

// ---- Pages ---------------------------------------------------------------------

CCmnImportTextEncodingPage::CCmnImportTextEncodingPage(int flags, TCmnAutomaticOrCustomTextEncoding* choice,
                                                       const QByteArray* headBytes, QString* sampleText,
                                                       QStringList* sampleLines, QWidget* parent)
    : CCmnWizardPanelPage(parent)
    , m_choice(choice)
    , m_snapshot(*choice)
{
    // m_snapshot starts as the choice at construction, so RestoreInitialValues has a value even
    // before SaveInitialValues runs.
    setTitle(Tr("Character Encoding"));
    SetHelpPageName(QStringLiteral("CCmnImportTextEncodingPage.html"));
    // Flag_Import is added here too, so the panel is the import's whatever flags the caller
    // passes.
    m_panel = new CCmnImportTextEncodingPanel(ImportDescription(), HelpPageName(),
                                              flags | CCmnImportExportTextEncodingBasePanel::Flag_Import, choice,
                                              headBytes, sampleText, sampleLines, MainLayout());
    SetPanel(m_panel);
    FinishContents();
}

CCmnExportTextEncodingPage::CCmnExportTextEncodingPage(int flags, TCmnAutomaticOrCustomTextEncoding* choice,
                                                       QWidget* parent)
    : CCmnWizardPanelPage(parent)
    , m_choice(choice)
    , m_snapshot(*choice)
{
    setTitle(Tr("Character Encoding"));
    SetHelpPageName(QStringLiteral("CCmnExportTextEncodingPage.html"));
    // The export panel gets no head bytes or sample and only binds the choice; Flag_Export is
    // added whatever the caller passes.
    m_panel = new CCmnExportTextEncodingPanel(ExportDescription(), HelpPageName(),
                                              flags | CCmnImportExportTextEncodingBasePanel::Flag_Export, choice,
                                              MainLayout());
    SetPanel(m_panel);
    FinishContents();
}
