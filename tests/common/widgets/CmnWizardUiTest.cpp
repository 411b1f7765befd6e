// The wizard bases: pages loaded on every entry and saved on Next, initial values
// taken once and put back for pages the user backed out of, the Help button per
// page, and the deduced values.
#include "support/VorlinTestUi.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QScrollArea>

#include <QAbstractButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <memory>

#include "common/widgets/CmnDataExchange.h"
#include "common/widgets/CmnDx.h"
#include "common/widgets/CmnPanel.h"
#include "common/widgets/CmnScreen.h"
#include "common/widgets/CmnWizard.h"

namespace
{
// One number of the shared data per page.
class CNumberPage : public CCmnWizardPageEx
{
public:
    CNumberPage(int* value, const QString& help = QString())
        : m_value(value)
    {
        spin = new QSpinBox;
        spin->setRange(0, 1000);
        MainLayout()->addWidget(spin);
        SetHelpPageName(help);
        FinishContents();
    }
    void SaveInitialValues() override
    {
        ++saves;
        m_initial = *m_value;
    }
    void RestoreInitialValues() override { *m_value = m_initial; }
    bool DataExchange(CCmnDataExchange& context) override
    {
        (context.IsLoad() ? loads : stores)++;
        if (!CmnDxSpinBox(context, *m_value, spin))
            return false;
        return CCmnWizardPageEx::DataExchange(context);
    }
    int nextId() const override { return next >= 0 ? next : CCmnWizardPageEx::nextId(); }

    QSpinBox* spin;
    int next = -1;
    int saves = 0;
    int loads = 0;
    int stores = 0;

private:
    int* m_value;
    int m_initial = 0;
};

struct CWizard
{
    CWizard()
    {
        for (int i = 0; i < 5; ++i)
        {
            pages[i] = new CNumberPage(&data[i], i == 1 ? QStringLiteral("Page2.html") : QString());
            ids[i] = wizard.AddPage(pages[i]);
        }
        // 1 -> 2 -> 3 -> 5, or 1 -> 2 -> 4.
        pages[2]->next = ids[4];
        pages[3]->next = -1;
        pages[4]->next = -1;
    }
    int data[5] = {1, 2, 3, 4, 5};
    CCmnWizardEx wizard;
    CNumberPage* pages[5];
    int ids[5];
};
}

class CCmnWizardUiTest : public QObject
{
    Q_OBJECT
private slots:
    void pagesBackedOutOfAreRestored();
    void cancelRestoresNothing();
    void refusedValueKeepsPage();
    void helpButtonFollowsPage();
    void deducedValue_data();
    void deducedValue();
    void panelPage();
    void largerPageStaysOnScreen_data();
    void largerPageStaysOnScreen();
    void pageLargerThanTheScreenScrolls_data();
    void pageLargerThanTheScreenScrolls();
};

void CCmnWizardUiTest::pagesBackedOutOfAreRestored()
{
    CWizard w;
    CTestDialogDriver driver;
    bool secondPageReloaded = false;
    driver.Then([&](QDialog&) {
        CCmnWizardEx& wizard = w.wizard;
        w.pages[0]->spin->setValue(10);
        w.pages[1]->next = w.ids[2];
        wizard.next();
        w.pages[1]->spin->setValue(20);
        wizard.next();
        w.pages[2]->spin->setValue(30);
        wizard.next();
        w.pages[4]->spin->setValue(50);
        wizard.next(); // the last page: nothing further
        wizard.back();
        wizard.back();
        wizard.back();
        // Forward again onto page 2, which is loaded from the data again; the
        // user takes the other way.
        w.pages[1]->spin->setValue(0);
        wizard.next();
        secondPageReloaded = w.pages[1]->spin->value() == 20;
        w.pages[1]->next = w.ids[3];
        wizard.next();
        w.pages[3]->spin->setValue(40);
        return CTestDialogDriver::Accept(wizard);
    });
    QCOMPARE(w.wizard.exec(), int(QDialog::Accepted));
    QVERIFY(secondPageReloaded);
    // Pages 1, 2 and 4 keep what they saved; 3 and 5 are put back.
    QCOMPARE(w.data[0], 10);
    QCOMPARE(w.data[1], 20);
    QCOMPARE(w.data[2], 3);
    QCOMPARE(w.data[3], 40);
    QCOMPARE(w.data[4], 5);
    // Initial values are taken once, on the first entry only.
    QCOMPARE(w.pages[1]->saves, 1);
    QCOMPARE(w.pages[1]->loads, 2);
    QCOMPARE(w.wizard.InitializedIds(), QVector<int>({w.ids[0], w.ids[1], w.ids[2], w.ids[4], w.ids[3]}));
}

void CCmnWizardUiTest::cancelRestoresNothing()
{
    CWizard w;
    CTestDialogDriver driver;
    driver.Then([&](QDialog&) {
        w.pages[0]->spin->setValue(10);
        w.wizard.next();
        w.wizard.back();
        return CTestDialogDriver::Reject(w.wizard);
    });
    QCOMPARE(w.wizard.exec(), int(QDialog::Rejected));
    QCOMPARE(w.data[0], 10);
}

void CCmnWizardUiTest::refusedValueKeepsPage()
{
    // A page that refuses to save keeps the wizard where it is.
    class CRefusingPage : public CNumberPage
    {
    public:
        using CNumberPage::CNumberPage;
        bool DataExchange(CCmnDataExchange& context) override
        {
            if (context.IsSave())
                return false;
            return CNumberPage::DataExchange(context);
        }
    };
    int first = 1, second = 2;
    CCmnWizardEx wizard;
    auto* refusing = new CRefusingPage(&first);
    const int firstId = wizard.AddPage(refusing);
    wizard.AddPage(new CNumberPage(&second));
    CTestDialogDriver driver;
    int current = -1;
    driver.Then([&](QDialog&) {
        wizard.next();
        current = wizard.currentId();
        return CTestDialogDriver::Reject(wizard);
    });
    wizard.exec();
    QCOMPARE(current, firstId);
}

void CCmnWizardUiTest::helpButtonFollowsPage()
{
    CWizard w;
    CTestDialogDriver driver;
    bool firstEnabled = true, secondEnabled = false;
    CTestUrlOpener opener;
    driver.Then([&](QDialog&) {
        firstEnabled = w.wizard.button(QWizard::HelpButton)->isEnabled();
        w.wizard.next();
        secondEnabled = w.wizard.button(QWizard::HelpButton)->isEnabled();
        return CTestDialogDriver::Reject(w.wizard);
    });
    w.wizard.exec();
    QVERIFY(w.wizard.testOption(QWizard::HaveHelpButton));
    QVERIFY(!firstEnabled);
    QVERIFY(secondEnabled);
}

void CCmnWizardUiTest::deducedValue_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("listed") << "encoding" << "UTF-8";
    QTest::newRow("value with a colon") << "separator" << ":";
    QTest::newRow("only a prefix of a key") << "enc" << "";
    QTest::newRow("absent") << "quote" << "";
    QTest::newRow("first of two") << "columns" << "5";
}

void CCmnWizardUiTest::deducedValue()
{
    QFETCH(QString, key);
    CCmnWizardEx wizard;
    wizard.m_deducedValues = QStringList{"encoding:UTF-8", "separator::", "columns:5", "columns:7"};
    QTEST(wizard.DeducedValue(key), "value");
}

void CCmnWizardUiTest::panelPage()
{
    class CCountingPanel : public CCmnPanel
    {
    public:
        using CCmnPanel::CCmnPanel;
        bool DataExchange(CCmnDataExchange& context) override
        {
            ++exchanges;
            return !(context.IsSave() && refuse) && CCmnPanel::DataExchange(context);
        }
        int exchanges = 0;
        bool refuse = false;
    };
    class CPanelPage : public CCmnWizardPanelPage
    {
    public:
        void SaveInitialValues() override {}
        void RestoreInitialValues() override {}
    };
    CPanelPage page;
    QVERIFY(!page.HasHelp());
    auto* panel = new CCountingPanel(page.MainLayout());
    panel->SetHelpPageName(QStringLiteral("Panel.html"));
    page.SetPanel(panel);
    QVERIFY(page.HasHelp());
    CCmnDataExchange save(true);
    QVERIFY(page.DataExchange(save));
    panel->refuse = true;
    QVERIFY(!page.DataExchange(save));
    QCOMPARE(panel->exchanges, 2);
}

void CCmnWizardUiTest::largerPageStaysOnScreen_data()
{
    QTest::addColumn<bool>("fFramed"); // false: the window manager has not framed the wizard yet
    QTest::newRow("framed") << true;
    QTest::newRow("not framed yet") << false;
}

void CCmnWizardUiTest::largerPageStaysOnScreen()
{
    QFETCH(bool, fFramed);
    std::unique_ptr<CTestUnframedScreens> unframed;
    if (!fFramed)
        unframed.reset(new CTestUnframedScreens({QRect(0, 0, 1600, 1000)}));
    CWizard w;
    if (unframed)
        CTestUnframedScreens::Unframe(&w.wizard);
    // Where the user sees it: once framed, the frame it will stand in.
    const auto frame = [&w, &unframed] { return unframed ? unframed->FrameOf(&w.wizard) : w.wizard.frameGeometry(); };
    // The last page needs far more room than the first, near the screen's bottom.
    w.pages[3]->spin->setMinimumHeight(CmnAvailableScreenSize().height() * 3 / 4);
    w.pages[1]->next = w.ids[3];
    CTestDialogDriver driver;
    QRect before;
    QRect after;
    driver.Then([&](QDialog&) {
        before = frame();
        w.wizard.next();
        w.wizard.next();
        QTest::qWait(50);
        QCoreApplication::processEvents();
        after = frame();
        return CTestDialogDriver::Accept(w.wizard);
    });
    QCOMPARE(w.wizard.exec(), int(QDialog::Accepted));
    QVERIFY2(after.height() > before.height(), "the wizard did not grow");
    // About the middle it stood on, not down and right as the toolkit grows a window
    // for a page's least size; nor about the middle of its client area, nor its
    // corner, before the window manager has framed it.
    VORLIN_VERIFY_CENTRED(after, CmnMiddleOf(before), 1);
    QVERIFY2(CmnAvailableScreenRect().contains(after),
             qPrintable(QStringLiteral("%1,%2 %3x%4").arg(after.x()).arg(after.y()).arg(after.width()).arg(after.height())));
}

void CCmnWizardUiTest::pageLargerThanTheScreenScrolls_data()
{
    QTest::addColumn<int>("nexts");             // 0: the first page, shown as the wizard opens
    QTest::addColumn<Qt::Orientation>("across"); // how the page's many controls stand
    QTest::newRow("first page, taller") << 0 << Qt::Vertical;
    QTest::newRow("first page, wider") << 0 << Qt::Horizontal;
    QTest::newRow("a later page, taller") << 2 << Qt::Vertical;
}

// A page that needs more than the screen holds scrolls inside the wizard: the wizard
// stays inside the screen with its buttons on it, and the page's last control is
// reached by scrolling.
void CCmnWizardUiTest::pageLargerThanTheScreenScrolls()
{
    QFETCH(int, nexts);
    QFETCH(Qt::Orientation, across);
    const QRect screen(0, 0, 1024, 560);
    CTestFixedScreen fixed(screen);
    CWizard w;
    w.pages[1]->next = w.ids[3];
    CNumberPage* page = w.pages[nexts == 0 ? 0 : 3];
    auto* row = new QBoxLayout(across == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    QSpinBox* last = nullptr;
    for (int i = 0; i < 40; ++i)
    {
        last = new QSpinBox;
        last->setMinimumWidth(60);
        row->addWidget(last);
    }
    page->MainLayout()->addLayout(row);
    CTestDialogDriver driver;
    QStringList faults;
    driver.Then([&](QDialog&) {
        for (int i = 0; i < nexts; ++i)
            w.wizard.next();
        QTest::qWait(50);
        const QRect frame = w.wizard.frameGeometry();
        if (!screen.contains(frame))
            faults << QStringLiteral("the wizard %1,%2 %3x%4 is not inside the screen")
                          .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height());
        for (QWizard::WizardButton which : {QWizard::BackButton, QWizard::NextButton, QWizard::CancelButton})
        {
            QAbstractButton* button = w.wizard.button(which);
            const QRect shown(button->mapToGlobal(QPoint(0, 0)), button->size());
            if (button->isVisible() && !screen.contains(shown))
                faults << button->text() + QStringLiteral(" is off the screen");
        }
        auto* area = page->findChild<QScrollArea*>();
        if (!area)
            faults << QStringLiteral("the page does not scroll");
        else
        {
            // Scrolled to as a whole: the toolkit's own scrolling to a spin box brings
            // only its text cursor into view.
            const QRect rect(last->mapTo(area->widget(), QPoint(0, 0)), last->size());
            area->ensureVisible(rect.center().x(), rect.center().y(), rect.width() / 2 + 1, rect.height() / 2 + 1);
        }
        QTest::qWait(20);
        faults << TestUnseenReasons(&w.wizard, {last});
        return CTestDialogDriver::Reject(w.wizard);
    });
    w.wizard.exec();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

VORLIN_TEST_MAIN(CCmnWizardUiTest)
#include "CmnWizardUiTest.moc"
