#include "app/shell/AppStart.h"

#include <QApplication>
#include <QIcon>
#include <QLayout>
#include <QTextDocument>
#include <cmath>

#include "app/shell/MainWindow.h"
#include "app/shell/PreferenceSettings.h"
#include "app/shell/SystemSettings.h"
#include "breeding/register/BioRegInteractive.h"
#include "breeding/register/BioTerminology.h"
#include "breeding/register/BioTerminologySettings.h"
#include "common/dates/CmnDate.h"
#include "common/forms/boxprops/CmnHighlight.h"
#include "common/shell/CmnAppRun.h"
#include "common/text/CmnAppStartup.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/text/CmnPerFileHiddenSettings.h"
#include "common/text/CmnFolderMappings.h"
#include "common/text/CmnHelp.h"
#include "common/text/CmnPreferenceHiddenSettings.h"
#include "common/text/CmnSettingsExchanger.h"
#include "common/text/CmnSystemSettings.h"
#include "common/widgets/CmnDialog.h"
#include "common/widgets/CmnEnumSelectDialog.h"
#include "common/widgets/CmnLabel.h"
#include "common/widgets/CmnProxyStyleEx.h"
#include "common/widgets/CmnScreen.h"
#include "common/widgets/CmnSecondClickGuard.h"
#include "common/widgets/CmnWheelFocusGuard.h"

CCmnApplicationDescriptor AppDescriptor()
{
    CCmnApplicationDescriptor descriptor;
    descriptor.SetShortName(QStringLiteral("Vor"));
    descriptor.SetProductName(QStringLiteral("Vorlin"));
    descriptor.SetApplicationName(QStringLiteral("Vorlin"));
    descriptor.firstPublicationYear = 2014;
    descriptor.buildDate = QStringLiteral("2017/01/16");
    descriptor.shortVersion = QStringLiteral("3.0");
    descriptor.fullVersion = QStringLiteral("3.0.04");
    // Only data files are opened (File > Open, the command line, a dropped file); the
    // older programs' files come in through their own import commands.
    descriptor.AddOpenDataFileType(QStringLiteral("vor"));
    descriptor.SetSaveDataFileType(QStringLiteral("vor"));
    descriptor.reopenLastFile = true;
    descriptor.showWelcome = true;
    descriptor.documentNoun = QStringLiteral("file");
    descriptor.documentDescription = QStringLiteral("pedigree data file");
    return descriptor;
}

void AppStartup()
{
    CmnAddVariantTypeRegistration(&CmnRegisterDateMetaType);
    CmnAddVariantTypeRegistration(&CmnRegisterHighlightMetaType);
    CmnAppStartup(AppDescriptor());
}

namespace
{
void ExchangePreferenceHidden(CCmnSettingsExchanger& exchanger)
{
    if (CCmnPreferenceHiddenSettings* settings = CCmnPreferenceHiddenSettings::Get())
        settings->Exchange(exchanger);
}

void ExchangeFileSpecificHidden(CCmnSettingsExchanger& exchanger)
{
    if (CCmnFileSpecificHiddenSettings* settings = CCmnFileSpecificHiddenSettings::Get())
        settings->Exchange(exchanger);
}
}

const QList<CAppSettingsGroup>& AppSettingsGroups()
{
    static const QList<CAppSettingsGroup> groups{
        {QStringLiteral("cmnsystemsettings"), &CCmnSystemSettings::Exchange},
        {QStringLiteral("cmnmappedfoldersettings"), &CCmnMappedFolderSettings::Exchange},
        {QStringLiteral("cmnssbf"), &CCmnSecurityScopedBookmarkedFolderSettings::Exchange},
        {QStringLiteral("cmnpreferencehiddensettings"), &ExchangePreferenceHidden},
        {QStringLiteral("cmnfilespecifichiddensettings"), &ExchangeFileSpecificHidden},
        {CBioTerminologySettings::SettingsGroup(), &CBioTerminologySettings::LoadGlobal},
        {QStringLiteral("systemsettings"), &CSystemSettings::Exchange},
        {QStringLiteral("preferencesettings"), &CPreferenceSettings::Exchange},
    };
    return groups;
}

void AppCreateSettings()
{
    CCmnSystemSettings::Create();
    CCmnMappedFolderSettings::Create();
    CCmnSecurityScopedBookmarkedFolderSettings::Create();
    CCmnPreferenceHiddenSettings::Create();
    CCmnFileSpecificHiddenSettings::Create();
    CBioTerminologySettings::CreateGlobal();
    CSystemSettings::Create();
    CPreferenceSettings::Create();
}

void AppExchangeSettings(bool fSave, const QSharedPointer<QSettings>& store)
{
    CCmnSettingsExchanger root(fSave, store);
    for (const CAppSettingsGroup& group : AppSettingsGroups())
    {
        CCmnSettingsExchanger child(root, group.name);
        group.exchange(child);
    }
}

void AppDestroySettings()
{
    CCmnSystemSettings::Destroy();
    CCmnMappedFolderSettings::Destroy();
    CCmnSecurityScopedBookmarkedFolderSettings::Destroy();
    CCmnPreferenceHiddenSettings::Destroy();
    CCmnFileSpecificHiddenSettings::Destroy();
    CBioTerminologySettings::DestroyGlobal();
    CPreferenceSettings::Destroy();
    CSystemSettings::Destroy();
}

namespace
{
// The width a rich-text label needs to show each of its lines as written (its
// paragraphs and line breaks) on one line, in the label's own font, bold words
// included.
int WrittenLinesWidth(const QLabel& label)
{
    QTextDocument document;
    document.setDefaultFont(label.font());
    // The label lays its text out without a margin around the document.
    document.setDocumentMargin(0);
    document.setHtml(label.text());
    const QMargins margins = label.contentsMargins();
    return int(std::ceil(document.idealWidth())) + margins.left() + margins.right() + 2 * label.margin();
}

// The terminology question's texts break their lines where they are written. Left
// to itself a label that wraps picks a width of its own and breaks sentences in the
// middle; here each text is given the width its longest written line needs, as its
// font measures it, so that the window is as wide as the texts. Only a line that
// would take the window beyond the screen wraps.
class CTerminologyQuestion : public CCmnEnumRadioSelectDialog
{
public:
    using CCmnEnumRadioSelectDialog::CCmnEnumRadioSelectDialog;

protected:
    QSize OpeningSize(const QSize& room) override
    {
        QLayout* outer = layout();
        if (!outer || !room.isValid() || room.isEmpty())
            return CCmnEnumRadioSelectDialog::OpeningSize(room);
        // The texts stand in the window's layout with only its margins beside them.
        const QMargins margins = outer->contentsMargins();
        const int beside = margins.left() + margins.right();
        for (CCmnLabel* label : {m_topLabel, m_bottomLabel})
        {
            if (label)
                label->setMinimumWidth(qMax(0, qMin(WrittenLinesWidth(*label), room.width() - beside)));
        }
        outer->invalidate();
        return CCmnEnumRadioSelectDialog::OpeningSize(room);
    }
};
}

bool AppAskTerminology(QWidget* parent)
{
    const QString name = CmnAppDescriptor()->ApplicationName();
    CTerminologyQuestion dialog(parent);
    dialog.m_nColumns = 2;
    dialog.setWindowTitle(QObject::tr("%1 - Select Terminology").arg(name));
    dialog.m_topText = QObject::tr("<p>Welcome to %1.</p><p>What type of animals do you want to produce<br/>"
                                   "pedigrees for?</p>")
                           .arg(name);
    dialog.m_bottomText = QObject::tr("<p><b>NOTE</b>: Your choice here selects the <br/>terminology used by the "
                                      "program initially.<br/>You can change this setting later by choosing<br/>"
                                      "%1, then<br/>selecting the <b>Terminology</b> tab.</p>")
                              .arg(CmnPreferencesMenuPathHtml());
    QList<int> sets{BioTerminology_Birds,  BioTerminology_Cats,   BioTerminology_Cattle, BioTerminology_Dogs,
                    BioTerminology_Goats,  BioTerminology_Horses, BioTerminology_People, BioTerminology_Pigs,
                    BioTerminology_Rabbits, BioTerminology_Rats,  BioTerminology_Sheep,  BioTerminology_Other};
    for (int set = 0; set < BioTerminologyCount; ++set)
        if (set != BioTerminology_Custom && !sets.contains(set))
            sets.append(set);
    for (const int set : qAsConst(sets))
        dialog.m_items.append({BioSpeciesName(set), set});
    dialog.m_nValue = BioTerminology_Dogs;
    if (dialog.exec() != QDialog::Accepted)
        return false;

    CBioTerminologySettings chosen = *BioTerminologySettings();
    BioSpeciesTerms(chosen, dialog.m_nValue);
    chosen.MakeCurrent();
    return true;
}

void AppPrepareApplication(QApplication& application)
{
    application.setStyle(new CCmnProxyStyleEx(application.style()));
    CCmnWheelFocusGuard::Install(&application);
    // Before any window is shown: the second click of a double-click never lands in
    // a window that the first opened, whatever window that is.
    CCmnSecondClickGuard::Install(&application);
    // A window that belongs to no other, such as the first run's terminology
    // question before the main window exists, carries the program's icon too.
    application.setWindowIcon(QIcon(CmnAppDescriptor()->IconResource()));

    AppExchangeSettings(false);
    // The frames the window manager gave the last run's windows place this run's
    // first ones.
    CmnRestoreWindowFrames();
    // The layout tests of the field settings open the animal dialogs.
    BioInstallRecordDialogs();
    // The program shows these terms in their singular form.
    BioSetTermFlag(BioTerm_Name, true, false);
    BioSetTermFlag(BioTerm_Title, true, false);
    BioSetTermFlag(BioTerm_Suffix, true, false);
}

int AppRun(int& argc, char** argv)
{
    AppCreateSettings();
    CmnDefaultDialogFlags = Qt::WindowFlags(Qt::WindowTitleHint | Qt::WindowSystemMenuHint);

    int result = 0;
    {
        QApplication application(argc, argv);
        AppPrepareApplication(application);
        if (CCmnSystemSettings::Get()->IsFirstRun())
            AppAskTerminology();

        {
            CMainWindow window;
            result = CmnAppRun(application, window);
        }
        // Written after the window has gone, so that what it stored while closing
        // (the view of the open file) is written too.
        AppExchangeSettings(true);
        CmnSaveWindowFrames();
        AppDestroySettings();
        CmnAppShutdown();
    }
    return result;
}
