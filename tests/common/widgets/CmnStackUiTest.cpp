// Stack pages: the name list beside the pages, reordering by the user, the
// exchange of every element, and the order and settings in the settings store.
#include "support/VorlinTestUi.h"

#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include "common/text/CmnSettingsExchanger.h"
#include "common/widgets/CmnDataExchange.h"
#include "common/widgets/CmnDx.h"
#include "common/widgets/CmnListWidget.h"
#include "common/widgets/CmnStack.h"
#include "common/widgets/CmnStackedWidget.h"

namespace
{
// An element that edits one text.
class CTextPanel : public CCmnPanel
{
public:
    // Adds one line edit to the given layout and passes the help page name on to the panel, so the
    // stack panel's Help state can follow the page being shown.
    CTextPanel(QBoxLayout* layout, const QString& help)
        : CCmnPanel(layout)
    {
        edit = new QLineEdit;
        layout->addWidget(edit);
        SetHelpPageName(help);
    }
    QLineEdit* edit;
};

class CTextElt : public CCmnStackElt
{
public:
    CTextElt(const QString& name, const QString& text, const QString& help = QString())
        : m_text(text)
        , m_help(help)
    {
        m_name = name;
    }
    // The constructor sets only the name, text and help, so the clone copies m_nIndex itself;
    // without this a cloned element would lose its place in the order that Names and the settings
    // tests read.
    CCmnStackElt* Clone() const override
    {
        auto* copy = new CTextElt(m_name, m_text, m_help);
        copy->m_nIndex = m_nIndex;
        return copy;
    }
    // The page's panel is made when the stack panel builds its pages; the parent widget argument
    // is not used here.
    CCmnPanel* CreateContents(QVBoxLayout* layout, QWidget*) override { return new CTextPanel(layout, m_help); }
    // The cast is sound only for a panel made by CreateContents above, which is how the stack
    // panel pairs each element with its page.
    bool DataExchange(CCmnDataExchange& context, CCmnPanel* panel) override
    {
        return CmnDxLineEdit(context, m_text, static_cast<CTextPanel*>(panel)->edit, 0);
    }
    // Reads or writes the key "text"; defaults must be a CTextElt, here the element of the same
    // name in the defaults stack, whose text is used when nothing is stored.
    void ExchangeSettings(CCmnSettingsExchanger& exchanger, const CCmnStackElt* defaults) override
    {
        exchanger.ExchangeString(QStringLiteral("text"), m_text, static_cast<const CTextElt*>(defaults)->m_text);
    }
    QString m_text;
    QString m_help;
};

// Lists each element as "name=index" in stack order, for example "C=0", so one comparison checks
// both the order and the index numbers.
QStringList Names(const CCmnStack& stack)
{
    QStringList names;
    for (const CCmnStackElt* elt : stack.m_elements)
        names.append(elt->m_name + QLatin1Char('=') + QString::number(elt->m_nIndex));
    return names;
}
}

class CCmnStackUiTest : public QObject
{
    Q_OBJECT
private slots:
    void panelShowsSelectedPage();
    void reorderedStackIsSavedInOrder();
    void settingsKeepOrder();
    void missingDefaultLeavesElementAlone();
    void helpFollowsCurrentRow();
    void assignClones();
    void tabHostsStack();
};

void CCmnStackUiTest::panelShowsSelectedPage()
{
    CCmnStack stack;
    stack.Append(new CTextElt("Title", "a"));
    stack.Append(new CTextElt("Details", "b"));
    QWidget host;
    auto* layout = new QVBoxLayout(&host);
    CCmnStackPanel panel(&stack, layout);
    QCOMPARE(panel.ListWidget()->count(), 2);
    QCOMPARE(panel.ListWidget()->currentRow(), 0);
    // Each list item carries its element's index under CmnStackEltIndexRole; the stack is not
    // marked reorderable, so its items cannot be dragged.
    QCOMPARE(panel.ListWidget()->item(1)->data(CmnStackEltIndexRole).toInt(), 1);
    QVERIFY(!(panel.ListWidget()->item(1)->flags() & Qt::ItemIsDragEnabled));
    QCOMPARE(panel.StackedWidget()->count(), 2);
    // Selecting a list row brings up the stacked page with the same index.
    panel.ListWidget()->setCurrentRow(1);
    QCOMPARE(panel.StackedWidget()->currentIndex(), 1);

    // Loading fills each page's edit from its element's text.
    CCmnDataExchange load(false);
    QVERIFY(panel.DataExchange(load));
    QCOMPARE(static_cast<CTextPanel*>(panel.Panels().at(1))->edit->text(), QStringLiteral("b"));
    static_cast<CTextPanel*>(panel.Panels().at(0))->edit->setText("changed");
    // Saving writes the edited text back into element 0 and records the selected row, 1, in
    // m_nCurrent.
    CCmnDataExchange save(true);
    QVERIFY(panel.DataExchange(save));
    QCOMPARE(static_cast<CTextElt*>(stack.m_elements.at(0))->m_text, QStringLiteral("changed"));
    QCOMPARE(stack.m_nCurrent, 1);
}

void CCmnStackUiTest::reorderedStackIsSavedInOrder()
{
    CTestDialogDriver driver;
    CCmnStackDialog dialog;
    dialog.Stack().m_fReorderable = true;
    dialog.Stack().Append(new CTextElt("A", "a"));
    dialog.Stack().Append(new CTextElt("B", "b"));
    dialog.Stack().Append(new CTextElt("C", "c"));
    // Runs once the dialog is shown; taking item 2 and inserting it at row 0 stands in for a drag,
    // as the list uses InternalMove.
    driver.Then([](QDialog& d) {
        auto* list = d.findChild<CCmnListWidget*>();
        Q_ASSERT(list && list->dragDropMode() == QAbstractItemView::InternalMove);
        // The user drags C to the top.
        QListWidgetItem* item = list->takeItem(2);
        list->insertItem(0, item);
        return CTestDialogDriver::Accept(d);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    // On accept the stack follows the list order: C moves first and every element is renumbered
    // from 0.
    QCOMPARE(Names(dialog.Stack()), QStringList({"C=0", "A=1", "B=2"}));
    auto* list = dialog.findChild<CCmnListWidget*>();
    QCOMPARE(list->item(0)->text(), QStringLiteral("C"));
    // The list item's role data is renumbered along with the element.
    QCOMPARE(list->item(0)->data(CmnStackEltIndexRole).toInt(), 0);

    // The stored order follows.
    QTemporaryDir dir;
    auto store = QSharedPointer<QSettings>::create(dir.filePath("s.ini"), QSettings::IniFormat);
    CCmnStack defaults;
    defaults.Append(new CTextElt("A", "da"));
    defaults.Append(new CTextElt("B", "db"));
    defaults.Append(new CTextElt("C", "dc"));
    // Saving writes under "stack/<name>/", with _eltindex holding each element's new position.
    CCmnSettingsExchanger save(true, QStringLiteral("stack"), store);
    dialog.Stack().ExchangeSettings(save, defaults.m_elements);
    QCOMPARE(store->value("stack/C/_eltindex").toInt(), 0);
    QCOMPARE(store->value("stack/B/_eltindex").toInt(), 2);
}

void CCmnStackUiTest::settingsKeepOrder()
{
    QTemporaryDir dir;
    auto store = QSharedPointer<QSettings>::create(dir.filePath("s.ini"), QSettings::IniFormat);
    // A is stored at 2 with its own text, B at 0 with no text, and C not at all.
    store->setValue("stack/A/_eltindex", 2);
    store->setValue("stack/A/text", "stored a");
    store->setValue("stack/B/_eltindex", 0);
    CCmnStack defaults;
    defaults.Append(new CTextElt("A", "da"));
    defaults.Append(new CTextElt("B", "db"));
    defaults.Append(new CTextElt("C", "dc"));
    CCmnStack stack;
    // Assign gives the stack clones of the defaults, so C keeps its default index 2 and its
    // default text.
    stack.Assign(defaults);
    CCmnSettingsExchanger load(false, QStringLiteral("stack"), store);
    stack.ExchangeSettings(load, defaults.m_elements);
    // Loading sorts by index; A and C tie at 2 and keep the order they had in the defaults.
    QCOMPARE(Names(stack), QStringList({"B=0", "A=2", "C=2"}));
    QCOMPARE(static_cast<CTextElt*>(stack.m_elements.at(1))->m_text, QStringLiteral("stored a"));
    // B had no stored text, so it keeps the default "db".
    QCOMPARE(static_cast<CTextElt*>(stack.m_elements.at(0))->m_text, QStringLiteral("db"));
}

void CCmnStackUiTest::missingDefaultLeavesElementAlone()
{
    QTemporaryDir dir;
    auto store = QSharedPointer<QSettings>::create(dir.filePath("s.ini"), QSettings::IniFormat);
    store->setValue("stack/X/_eltindex", 5);
    store->setValue("stack/X/text", "stored");
    CCmnStack stack;
    auto* elt = new CTextElt("X", "own");
    elt->m_nIndex = 1;
    stack.Append(elt);
    CCmnStack defaults;
    defaults.Append(new CTextElt("Y", "dy"));
    CCmnSettingsExchanger load(false, QStringLiteral("stack"), store);
    // The defaults hold no element named X, so neither the stored index 5 nor the stored text is
    // applied.
    stack.ExchangeSettings(load, defaults.m_elements);
    QCOMPARE(elt->m_nIndex, 1);
    QCOMPARE(elt->m_text, QStringLiteral("own"));
}

void CCmnStackUiTest::helpFollowsCurrentRow()
{
    CTestUrlOpener opener;
    CCmnStack stack;
    stack.Append(new CTextElt("A", "a"));
    stack.Append(new CTextElt("B", "b", "B.html"));
    QWidget host;
    auto* layout = new QVBoxLayout(&host);
    CCmnStackPanel panel(&stack, layout);
    // Row 0 is A, which has no help page.
    QVERIFY(!panel.HasHelp());
    panel.ListWidget()->setCurrentRow(1);
    QVERIFY(panel.HasHelp());
    // With no current row the Help button follows the first page; help shows nothing.
    panel.ListWidget()->setCurrentRow(-1);
    QVERIFY(!panel.HasHelp());
    // With nothing to open, ShowHelp must not reach the URL opener.
    panel.ShowHelp(&host);
    QVERIFY(opener.opened.isEmpty());
}

void CCmnStackUiTest::assignClones()
{
    CCmnStack source;
    source.m_fReorderable = true;
    source.m_nCurrent = 1;
    source.Append(new CTextElt("A", "a"));
    CCmnStack copy;
    copy.Append(new CTextElt("Z", "z"));
    // Assign appends clones after the elements already there instead of replacing them, and takes
    // m_fReorderable and m_nCurrent from the source; the clone keeps A's index 0, so the names
    // read "Z=0" then "A=0".
    copy.Assign(source);
    QVERIFY(copy.m_fReorderable);
    QCOMPARE(copy.m_nCurrent, 1);
    QCOMPARE(Names(copy), QStringList({"Z=0", "A=0"}));
    // The appended element is a new object, not the source's pointer.
    QVERIFY(copy.m_elements.at(1) != source.m_elements.at(0));
    copy.Clear();
    QVERIFY(copy.m_elements.isEmpty());
}

void CCmnStackUiTest::tabHostsStack()
{
    CCmnStack stack;
    stack.Append(new CTextElt("A", "a"));
    CCmnStackTab tab(&stack);
    // The tab has no panel until CreateContents builds a CCmnStackPanel around the stack.
    tab.CreateContents();
    QVERIFY(qobject_cast<CCmnStackPanel*>(tab.Panel()));
    CCmnDataExchange load(false);
    QVERIFY(tab.DataExchange(load));
}

VORLIN_TEST_MAIN(CCmnStackUiTest)
#include "CmnStackUiTest.moc"
