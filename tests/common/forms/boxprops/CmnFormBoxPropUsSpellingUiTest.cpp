// The box property editors in the US spelling: this test starts under a Canadian
// locale (Canada takes the US words) before anything reads the locale, in its own
// process.
#include "support/VorlinTestUi.h"

#include "common/forms/boxprops/CmnFormBoxPropBordercolorCtrl.h"
#include "common/forms/boxprops/CmnFormBoxPropFillcolorCtrl.h"
#include "common/forms/boxprops/CmnFormBoxPropTextcolorCtrl.h"
#include "common/forms/boxprops/CmnFormBoxPropLists.h"
#include "common/forms/boxprops/CmnFormBoxPropertiesDialog.h"
#include "common/forms/boxprops/CmnHighlightDialog.h"
#include "common/text/CmnString.h"
#include "common/widgets/CmnGroupBox.h"
#include "common/widgets/CmnLabel.h"

namespace
{
// The lambda runs during static initialization, so both variables are set before the test main
// builds the application and before anything reads the locale; the flag exists to hold that result
// and be checked later.
const bool s_canadianLocale = []
{
    qputenv("LC_ALL", "en_CA.UTF-8");
    qputenv("LANG", "en_CA.UTF-8");
    return true;
}();

// Reads the title of the group box that parents the editor's Automatic button; the static_cast
// assumes that parent is a CCmnGroupBox.
QString TitleOf(const CCmnAutoOrManualCtrl* ctrl)
{
    return static_cast<CCmnGroupBox*>(ctrl->AutomaticButton()->parentWidget())->title();
}
}

class CCmnFormBoxPropUsSpellingUiTest : public QObject
{
    Q_OBJECT
private slots:
    void usWords();
};

void CCmnFormBoxPropUsSpellingUiTest::usWords()
{
    // Checking the flag keeps the initializer referenced; the next check confirms that en_CA
    // counts as a US locale.
    QVERIFY(s_canadianLocale);
    QVERIFY(CmnIsUsLocale());

    CCmnFormBoxPropertiesDialog dialog;
    CCmnFormBoxPropertiesPanel& panel = *dialog.Panel();
    panel.AddBordercolorCtrl(false, Qt::red, Qt::black);
    panel.AddFillcolorCtrl(false, Qt::white, Qt::transparent);
    panel.AddTextcolorCtrl(false, Qt::red, Qt::black);
    // The group titles take "Color", where the panel test under the default locale expects
    // "Colour".
    QCOMPARE(TitleOf(panel.BordercolorCtrl()), QStringLiteral("Border Color"));
    QCOMPARE(TitleOf(panel.FillcolorCtrl()), QStringLiteral("Fill Color"));
    QCOMPARE(TitleOf(panel.TextcolorCtrl()), QStringLiteral("Text Color"));
    QCOMPARE(panel.FillcolorCtrl()->TipLabel()->text(),
             QStringLiteral("TIP: To have the color show up,<br/>you must also set the fill style,<br/>e.g to solid"));

    // The picture-position text at index 0 takes the US "Center" form.
    QCOMPARE(CmnPicposAlignText(0), QStringLiteral("Center Photo"));
    // The horizontal alignment reads the same everywhere.
    QCOMPARE(CmnTextAlignHorzText(0), QStringLiteral("Centered"));

    // The highlight dialog's labels follow the same spelling, in sentence case with a colon.
    CCmnHighlightDialog highlight(0, QString());
    QCOMPARE(highlight.TextColorLabel()->text(), QStringLiteral("Text color:"));
    QCOMPARE(highlight.HatchColorLabel()->text(), QStringLiteral("Hatch color:"));
}

VORLIN_TEST_MAIN(CCmnFormBoxPropUsSpellingUiTest)
#include "CmnFormBoxPropUsSpellingUiTest.moc"
