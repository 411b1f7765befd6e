// The string entry dialog with its validators, and the named-items helpers: the
// words of every title, prompt and message, the validators that keep names unique
// and away from reserved names, and add, delete, rename and edit as the user
// answers them.
#include "support/VorlinTestUi.h"

#include <QLabel>

#include "common/text/CmnApplicationDescriptor.h"
#include "common/widgets/CmnGetStringDialog.h"
#include "common/widgets/CmnLabel.h"
#include "common/widgets/CmnLineEdit.h"
#include "common/widgets/CmnNamedItemsHelper.h"
#include "common/widgets/CmnTextEdit.h"

namespace
{
// Refuses one text with a message and a hint.
class CRefuse : public CCmnValidator
{
public:
    // Keeps the one text this validator refuses and the message it gives for it, so each test can
    // build a validator that refuses exactly one known input.
    CRefuse(const QString& text, const QString& message)
        : m_text(text)
        , m_message(message)
    {
    }
    // Records every value it is asked about in seen, refuses only an exact match of m_text, and
    // passes any other value with an empty message. For example, CRefuse("x", "never") given "x"
    // returns "never" and sets the hint to "hint of never", but given "y" it returns an empty
    // string and leaves the hint alone.
    QString Validate(const QVariant& value, QString* hint) override
    {
        seen.append(value.toString());
        if (value.toString() != m_text)
            return QString();
        // The hint pointer may be null, since the duplicates test calls Validate with nullptr, so
        // it is written only when one is given.
        if (hint)
            *hint = QStringLiteral("hint of ") + m_message;
        return m_message;
    }
    // Public so tests can see whether the validator ran and on what text. An empty list means it
    // was never consulted.
    QStringList seen;

private:
    QString m_text;
    QString m_message;
};

// Types the text into the dialog and presses OK.
CTestDialogDriver::Handler Type(const QString& text)
{
    // Captures the text by value because the lambda runs later, when the driver meets the dialog,
    // after Type has returned.
    return [text](QDialog& d) {
        // The driver hands this handler whatever dialog opens next, so the cast relies on each
        // test queuing it only for a CCmnGetStringDialog.
        auto& dialog = static_cast<CCmnGetStringDialog&>(d);
        dialog.LineEdit()->setText(text);
        return CTestDialogDriver::Accept(d);
    };
}

// Types a refused text (the warning is answered), then a good one.
CTestDialogDriver::Handler TypeRefusedThen(const QString& refused, const QString& good, QString* warning)
{
    // [=] copies both texts and the warning pointer, so the pointed-to QString must outlive the
    // dialog that runs this handler.
    return [=](QDialog& d) {
        auto& dialog = static_cast<CCmnGetStringDialog&>(d);
        // The answerer lives only while this handler runs. It answers Ok to the single warning box
        // that a refusal is expected to show.
        CTestMessageBoxAnswerer answerer;
        answerer.Answer(QMessageBox::Ok);
        dialog.LineEdit()->setText(refused);
        // If the refused text is accepted, or anything other than one box appears, the handler
        // returns 101 (Accepted + 100) and never writes *warning, so the calling test's comparison
        // of the warning fails.
        if (CTestDialogDriver::Accept(d) == QDialog::Accepted || answerer.shown.size() != 1)
            return int(QDialog::Accepted) + 100;
        *warning = answerer.shown.first().text;
        // The refusal left the dialog open, so the second text is typed into the same dialog and
        // accepted there.
        dialog.LineEdit()->setText(good);
        return CTestDialogDriver::Accept(d);
    };
}

// An empty deleteCaption keeps the default remove caption, which terminologyTexts shows as "Delete
// ...". A non-empty one such as "Discard" replaces it.
CCmnNamedItemsButtonTexts Captions(const QString& deleteCaption = QString())
{
    CCmnNamedItemsButtonTexts captions;
    if (!deleteCaption.isEmpty())
        captions.remove = deleteCaption;
    return captions;
}

// Builds the three-item sorted list that most tests start from, with the values 1, 2 and 3 given
// in insertion order. The sort is case-sensitive, so capitals come first: Alpha(1), Gamma(2),
// alpha(3). current picks the current index, and -1 means none; with 1 the current item is Gamma,
// whose value is 2.
TCmnNamedItemsSortedList<int> AlphaGammaalpha(int current)
{
    TCmnNamedItemsSortedList<int> list;
    list.Add("Alpha", 1);
    list.Add("Gamma", 2);
    list.Add("alpha", 3);
    list.SetCurrentIndex(current);
    return list;
}
}

// Each private slot is a QtTest function, and each _data slot supplies the rows for the slot of
// the same name.
class CCmnNamedItemsHelperUiTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void dialogTrimsAndSelects();
    void dialogFirstRefusalOnly();
    void dialogReadOnly();
    void dialogMultiLine();
    void runValidators();

    void terminologyTexts_data();
    void terminologyTexts();
    void namesAreEscaped();
    void duplicatesValidator_data();
    void duplicatesValidator();
    void internalNamesValidator_data();
    void internalNamesValidator();

    void addSorted_data();
    void addSorted();
    void addRefusedThenAccepted();
    void addCancelled();
    void addBasedOnCurrent_data();
    void addBasedOnCurrent();
    void addUnsorted_data();
    void addUnsorted();
    void deleteAsksOnceOrTwice_data();
    void deleteAsksOnceOrTwice();
    void renameToOwnNameChangesNothing();
    void renameKeepsTag();
    void renameRefusesInternalName();
    void editReplacesValue();
};

// Publishes "Vorlin" as the application name, which the internal-names message quotes ("used
// internally within Vorlin").
void CCmnNamedItemsHelperUiTest::initTestCase()
{
    CCmnApplicationDescriptor descriptor;
    descriptor.SetApplicationName(QStringLiteral("Vorlin"));
    CmnPublishAppDescriptor(descriptor);
}

// On opening, the dialog shows m_value fully selected and m_prompt in the prompt label, and focus
// starts on the line edit. On OK the text is trimmed before the validators see it and before
// m_value is written, so "  New name  " becomes "New name", and the validator receives it exactly
// once.
void CCmnNamedItemsHelperUiTest::dialogTrimsAndSelects()
{
    CTestDialogDriver driver;
    bool selectedAll = false;
    QString prompt;
    driver.Then([&](QDialog& d) {
        auto& dialog = static_cast<CCmnGetStringDialog&>(d);
        selectedAll = dialog.LineEdit()->selectedText() == QLatin1String("Old name");
        prompt = dialog.PromptLabel()->text();
        dialog.LineEdit()->setText(QStringLiteral("  New name  "));
        return CTestDialogDriver::Accept(d);
    });
    // "x" is never typed, so this validator always passes. It is here only to record what it is
    // given.
    CRefuse validator("x", "never");
    CCmnGetStringDialog dialog;
    dialog.m_value = QStringLiteral("Old name");
    dialog.m_prompt = QStringLiteral("Name:");
    dialog.m_validators.append(&validator);
    // exec returns 1 (Accepted) once the queued handler presses OK.
    QCOMPARE(dialog.exec(), 1);
    QVERIFY(selectedAll);
    QCOMPARE(prompt, QStringLiteral("Name:"));
    QCOMPARE(dialog.m_value, QStringLiteral("New name"));
    QCOMPARE(validator.seen, QStringList({"New name"}));
    QCOMPARE(dialog.InitialFocusWidget(), static_cast<QWidget*>(dialog.LineEdit()));
}

// Only the first refusal counts. One warning box shows the message and its hint as two paragraphs,
// the second validator is never asked, and the dialog stays open with the bad text selected so it
// can be retyped. Reject then closes it with 0.
void CCmnNamedItemsHelperUiTest::dialogFirstRefusalOnly()
{
    CTestDialogDriver driver;
    CTestMessageBoxAnswerer answerer;
    answerer.Answer(QMessageBox::Ok);
    bool stayedOpen = false;
    QString selected;
    driver.Then([&](QDialog& d) {
        auto& dialog = static_cast<CCmnGetStringDialog&>(d);
        dialog.LineEdit()->setText(QStringLiteral("bad"));
        // A refused OK keeps the dialog open, so Accept reports Rejected rather than Accepted.
        stayedOpen = CTestDialogDriver::Accept(d) == QDialog::Rejected;
        selected = dialog.LineEdit()->selectedText();
        return CTestDialogDriver::Reject(d);
    });
    CRefuse first("bad", "First says no");
    CRefuse second("bad", "Second says no");
    CCmnGetStringDialog dialog;
    dialog.m_value = QStringLiteral("kept");
    // Validators run in the order they appear in m_validators.
    dialog.m_validators << &first << &second;
    QCOMPARE(dialog.exec(), 0);
    QVERIFY(stayedOpen);
    QCOMPARE(selected, QStringLiteral("bad"));
    QCOMPARE(answerer.shown.size(), 1);
    QCOMPARE(answerer.shown.first().text, QStringLiteral("<p>First says no</p><p>hint of First says no</p>"));
    QCOMPARE(answerer.shown.first().icon, QMessageBox::Warning);
    QVERIFY(second.seen.isEmpty());
}

// A read-only dialog makes the line edit read-only, gives it a style sheet and has no initial
// focus widget. OK then skips validation, even though the value shown is one that the validator
// would refuse.
void CCmnNamedItemsHelperUiTest::dialogReadOnly()
{
    CTestDialogDriver driver;
    bool readOnly = false;
    driver.Then([&](QDialog& d) {
        readOnly = static_cast<CCmnGetStringDialog&>(d).LineEdit()->isReadOnly();
        return CTestDialogDriver::Accept(d);
    });
    // Refuses exactly the value shown, so an empty seen list proves the validators were skipped.
    CRefuse validator("shown", "refused");
    CCmnGetStringDialog dialog;
    dialog.SetReadOnly(true);
    dialog.m_value = QStringLiteral("shown");
    dialog.m_validators.append(&validator);
    QCOMPARE(dialog.exec(), 1);
    QVERIFY(readOnly);
    QVERIFY(validator.seen.isEmpty());
    QVERIFY(!dialog.LineEdit()->styleSheet().isEmpty());
    QVERIFY(!dialog.InitialFocusWidget());
}

// Multi-line mode replaces the line edit (LineEdit() is null) with a plain-text edit that refuses
// rich text. Only the ends of the whole text are trimmed, so "  two\nlines \n" becomes
// "two\nlines" and the inner line break is kept.
void CCmnNamedItemsHelperUiTest::dialogMultiLine()
{
    CTestDialogDriver driver;
    driver.Then([](QDialog& d) {
        auto& dialog = static_cast<CCmnGetStringDialog&>(d);
        dialog.TextEdit()->setPlainText(QStringLiteral("  two\nlines \n"));
        return CTestDialogDriver::Accept(d);
    });
    CCmnGetStringDialog dialog;
    dialog.SetMultiLine(true);
    QCOMPARE(dialog.exec(), 1);
    QVERIFY(!dialog.LineEdit());
    QVERIFY(!dialog.TextEdit()->acceptRichText());
    QCOMPARE(dialog.m_value, QStringLiteral("two\nlines"));
}

// CmnRunValidators asks each validator in turn, skips null entries and returns the first refusal
// with its hint. When every validator passes, it returns an empty string and clears the hint, so
// "old" becomes empty.
void CCmnNamedItemsHelperUiTest::runValidators()
{
    CRefuse a("x", "A");
    CRefuse b("y", "B");
    QString hint = QStringLiteral("old");
    QCOMPARE(CmnRunValidators({&a, &b}, QStringLiteral("z"), &hint), QString());
    QCOMPARE(hint, QString());
    // With "y", a passes, the null entry is skipped and b refuses, giving "B" with the hint "hint
    // of B".
    QCOMPARE(CmnRunValidators({&a, nullptr, &b}, QStringLiteral("y"), &hint), QStringLiteral("B"));
    QCOMPARE(hint, QStringLiteral("hint of B"));
}

// Titles use the item word as given, while prompts and questions use it in lower case. Without an
// item word, titles fall back to the name word ("Add Name"), the name label becomes "name:", and
// questions leave out the item phrase. An own delete caption such as "Discard" replaces "Delete"
// in the title and "delete" in the question.
void CCmnNamedItemsHelperUiTest::terminologyTexts_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("deleteCaption");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("text");
    const QString fm = QStringLiteral("Folder Mapping");
    QTest::newRow("add title") << fm << "" << "AddTitle" << "Add Folder Mapping";
    QTest::newRow("add title without item word") << "" << "" << "AddTitle" << "Add Name";
    QTest::newRow("edit title") << fm << "" << "EditTitle" << "Edit Folder Mapping";
    QTest::newRow("rename title") << fm << "" << "RenameTitle" << "Rename Folder Mapping";
    QTest::newRow("delete title, own caption") << fm << "Discard" << "DeleteTitle" << "Discard Folder Mapping";
    QTest::newRow("base on current") << fm << "" << "BaseOnCurrentQuestion"
                                     << "Do you want to base the new folder mapping on the current folder mapping ('Home')?";
    QTest::newRow("new name prompt") << fm << "" << "NewNamePrompt" << "Please choose a name for the new folder mapping:";
    QTest::newRow("new name prompt without item word") << "" << "" << "NewNamePrompt" << "Please enter a new name:";
    QTest::newRow("new name label") << fm << "" << "NewNameLabel" << "Folder Mapping name:";
    QTest::newRow("name label without item word") << "" << "" << "NameLabel" << "name:";
    QTest::newRow("rename prompt") << fm << "" << "RenamePrompt" << "Please enter the new name for the folder mapping 'Home':";
    QTest::newRow("rename prompt without item word") << "" << "" << "RenamePrompt" << "Rename 'Home':";
    QTest::newRow("delete question") << fm << "" << "DeleteQuestion" << "Are you sure you want to delete the folder mapping 'Home'?";
    QTest::newRow("delete question, own caption") << fm << "Discard" << "DeleteQuestion"
                                                  << "Are you sure you want to discard the folder mapping 'Home'?";
    QTest::newRow("delete question without item word") << "" << "" << "DeleteQuestion" << "Are you sure you want to delete 'Home'?";
    QTest::newRow("already exists") << fm << "" << "AlreadyExistsMessage"
                                    << "Folder Mapping 'Home' already exists - please choose a different name.";
    QTest::newRow("already exists without item word") << "" << "" << "AlreadyExistsMessage"
                                                      << "'Home' already exists - please choose a different name.";
}

void CCmnNamedItemsHelperUiTest::terminologyTexts()
{
    QFETCH(QString, item);
    QFETCH(QString, deleteCaption);
    QFETCH(QString, operation);
    CCmnNamedItemsTerminology terms;
    // The plural is the item word plus "s", or empty when there is no item word. "Name" is the
    // name word used as the fallback.
    terms.SetTerms(item, item.isEmpty() ? QString() : item + "s", QStringLiteral("Name"), Captions(deleteCaption));
    const QString name = QStringLiteral("Home");
    QString text;
    // The row's operation string selects which text to produce. NewNameLabel is the label form of
    // NewNamePrompt, chosen by passing true.
    if (operation == "AddTitle")
        text = terms.AddTitle();
    else if (operation == "EditTitle")
        text = terms.EditTitle();
    else if (operation == "RenameTitle")
        text = terms.RenameTitle();
    else if (operation == "DeleteTitle")
        text = terms.DeleteTitle();
    else if (operation == "BaseOnCurrentQuestion")
        text = terms.BaseOnCurrentQuestion(name);
    else if (operation == "NewNamePrompt")
        text = terms.NewNamePrompt(false);
    else if (operation == "NewNameLabel")
        text = terms.NewNamePrompt(true);
    else if (operation == "NameLabel")
        text = terms.NameLabel();
    else if (operation == "RenamePrompt")
        text = terms.RenamePrompt(name);
    else if (operation == "DeleteQuestion")
        text = terms.DeleteQuestion(name);
    else if (operation == "AlreadyExistsMessage")
        text = terms.AlreadyExistsMessage(name);
    // QTEST compares the text with the row's "text" column.
    QTEST(text, "text");
}

// The name is HTML-escaped, so "<b>" becomes "&lt;b&gt;". Its "%1" appears literally in the
// result, meaning the name is not treated as a placeholder for further arguments.
void CCmnNamedItemsHelperUiTest::namesAreEscaped()
{
    CCmnNamedItemsTerminology terms;
    terms.SetTerms("Field", "Fields", "Name", Captions());
    QCOMPARE(terms.AlreadyExistsMessage("<b>%1"),
             QStringLiteral("Field '&lt;b&gt;%1' already exists - please choose a different name."));
}

// Names are compared exactly, so "ALPHA" is free even though "Alpha" and "alpha" exist. An empty
// name passes here. While renaming, the item's own name passes, but another item's name is
// refused.
void CCmnNamedItemsHelperUiTest::duplicatesValidator_data()
{
    QTest::addColumn<QString>("own");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty passes") << "" << "" << "";
    QTest::newRow("new name") << "" << "Beta" << "";
    QTest::newRow("taken") << "" << "Alpha" << "Field 'Alpha' already exists - please choose a different name.";
    QTest::newRow("other case is free") << "" << "ALPHA" << "";
    QTest::newRow("own name passes") << "Gamma" << "Gamma" << "";
    QTest::newRow("another's name while renaming") << "Gamma" << "alpha"
                                                   << "Field 'alpha' already exists - please choose a different name.";
}

// Each row is checked twice: once against the sorted list and once against an unsorted copy with
// the same items. The validator takes whichever list pointer is not null.
void CCmnNamedItemsHelperUiTest::duplicatesValidator()
{
    QFETCH(QString, own);
    QFETCH(QString, typed);
    CCmnNamedItemsTerminology terms;
    terms.SetTerms("Field", "Fields", "Name", Captions());
    const TCmnNamedItemsSortedList<int> sorted = AlphaGammaalpha(-1);
    // The arguments are the terms, the sorted list, the unsorted list (null here) and the name of
    // the item being renamed (empty when adding).
    TCmnNamedItemsValidator<int> validator(&terms, &sorted, nullptr, own);
    QTEST(validator.Validate(typed, nullptr), "message");

    TCmnNamedItemsUnsortedList<int> unsorted;
    // Items() yields name and value pairs in sorted order, so the unsorted copy holds the same
    // pairs in the same order.
    for (const auto& item : sorted.Items())
        unsorted.AddItem(item.first, item.second);
    TCmnNamedItemsValidator<int> unsortedValidator(&terms, nullptr, &unsorted, own);
    QTEST(unsortedValidator.Validate(typed, nullptr), "message");
}

// Reserved names match regardless of case: "Sire" hits the key "SIRE" and "id" hits "ID". An empty
// name passes.
void CCmnNamedItemsHelperUiTest::internalNamesValidator_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("hint");
    QTest::newRow("free") << "Colour" << "" << "";
    QTest::newRow("empty") << "" << "" << "";
    QTest::newRow("reserved, own reason") << "Sire" << "'Sire' is an inbuilt field. Please choose a different Field."
                                          << "Use the inbuilt one.";
    QTest::newRow("reserved, no reason") << "id" << "'id' is used internally within Vorlin. Please choose a different Field."
                                         << "";
}

// Each key is an upper-case reserved name mapped to a reason. The message reads "'typed' "
// followed by the reason and "Please choose a different Field.", and an empty reason becomes "is
// used internally within Vorlin". A "?"-prefixed key supplies the hint for the name it prefixes.
void CCmnNamedItemsHelperUiTest::internalNamesValidator()
{
    QFETCH(QString, typed);
    CCmnNamedItemsTerminology terms;
    terms.SetTerms("Field", "Fields", "Name", Captions());
    QHash<QString, QString> names;
    names.insert("SIRE", "is an inbuilt field");
    names.insert("?SIRE", "Use the inbuilt one.");
    names.insert("ID", QString());
    CCmnNamedItemsInternalNamesToAvoidValidator validator(&terms, names);
    // The hint is seeded with "unchanged" to show that a refusal overwrites it. For "id", which
    // has no "?ID" entry, the hint becomes empty.
    QString hint = QStringLiteral("unchanged");
    const QString message = validator.Validate(typed, &hint);
    QTEST(message, "message");
    // The hint is checked only on a refusal, because a passing name need not touch it.
    if (!message.isEmpty())
        QTEST(hint, "hint");
}

// The row gives where each typed name lands in the case-sensitive order. "Beta" goes between Alpha
// and Gamma at 1, "beta" goes after "alpha" at 3, and "ALPHA" goes before "Alpha" at 0, accepted
// because exact comparison does not see it as a duplicate.
void CCmnNamedItemsHelperUiTest::addSorted_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("between the capitals") << "Beta" << 1 << QStringList{"Alpha", "Beta", "Gamma", "alpha"};
    QTest::newRow("small letter last") << "beta" << 3 << QStringList{"Alpha", "Gamma", "alpha", "beta"};
    QTest::newRow("other case of a taken name") << "ALPHA" << 0 << QStringList{"ALPHA", "Alpha", "Gamma", "alpha"};
}

// The add dialog is titled "Add Field", asks for the new field's name, and proposes the title text
// as the starting name. The new item becomes current.
void CCmnNamedItemsHelperUiTest::addSorted()
{
    QFETCH(QString, name);
    CTestDialogDriver driver;
    QString title, prompt, proposed;
    driver.Then([&](QDialog& d) {
        auto& dialog = static_cast<CCmnGetStringDialog&>(d);
        title = dialog.windowTitle();
        prompt = dialog.PromptLabel()->text();
        proposed = dialog.LineEdit()->text();
        return Type(name)(d);
    });
    TCmnNamedItemsSortedListHelper<int> helper;
    helper.SetTerms("Field", "Fields", "Name", Captions());
    TCmnNamedItemsSortedList<int> list = AlphaGammaalpha(2);
    // alpha is tagged at index 2. Inserting before it shifts its index, but the tag must stay on
    // alpha.
    list.SetTaggedIndex(2);
    QWidget parent;
    // AddItem returns the new item's position, or -1 when cancelled as addCancelled shows.
    const int position = helper.AddItem(list, &parent);
    QTEST(position, "position");
    QCOMPARE(list.CurrentIndex(), position);
    // The tag stays on alpha.
    QCOMPARE(list.IndexToName(list.TaggedIndex()), QStringLiteral("alpha"));
    QStringList names;
    for (const auto& item : list.Items())
        names.append(item.first);
    QTEST(names, "names");
    QCOMPARE(title, QStringLiteral("Add Field"));
    QCOMPARE(prompt, QStringLiteral("Please choose a name for the new field:"));
    QCOMPARE(proposed, QStringLiteral("Add Field"));
    // No default item is set on this list, so the new value is 0. addBasedOnCurrent shows that it
    // comes from SetDefaultItem when one is set.
    QCOMPARE(list.ValueAt(position), 0);
}

// "Alpha" is refused by the duplicates check with a one-paragraph warning, since there is no hint.
// "Delta" is then accepted and sorts to index 1, between Alpha and Gamma.
void CCmnNamedItemsHelperUiTest::addRefusedThenAccepted()
{
    CTestDialogDriver driver;
    QString warning;
    driver.Then(TypeRefusedThen("Alpha", "Delta", &warning));
    TCmnNamedItemsSortedListHelper<int> helper;
    helper.SetTerms("Field", "Fields", "Name", Captions());
    TCmnNamedItemsSortedList<int> list = AlphaGammaalpha(0);
    QWidget parent;
    QCOMPARE(helper.AddItem(list, &parent), 1);
    QCOMPARE(warning, QStringLiteral("<p>Field 'Alpha' already exists - please choose a different name.</p>"));
    QCOMPARE(list.IndexToName(1), QStringLiteral("Delta"));
}

// Nothing is added: AddItem returns -1, the count stays at 3 and the current index stays at 0. Two
// dialogs were opened, which shows the empty name led to a second dialog.
void CCmnNamedItemsHelperUiTest::addCancelled()
{
    CTestDialogDriver driver;
    // An empty name asks again; Cancel ends the operation.
    driver.Then(Type(QString()));
    driver.Then(&CTestDialogDriver::Reject);
    TCmnNamedItemsSortedListHelper<int> helper;
    helper.SetTerms("Field", "Fields", "Name", Captions());
    TCmnNamedItemsSortedList<int> list = AlphaGammaalpha(0);
    QWidget parent;
    QCOMPARE(helper.AddItem(list, &parent), -1);
    QCOMPARE(list.Count(), 3);
    QCOMPARE(list.CurrentIndex(), 0);
    QCOMPARE(driver.dialogClasses.size(), 2);
}

// A "value" of 2 is Gamma's value copied from the current item, and 7 is the default item. An
// "answer" of 0 queues no answer, because no question is expected.
void CCmnNamedItemsHelperUiTest::addBasedOnCurrent_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("value");
    QTest::newRow("yes") << 1 << int(QMessageBox::Yes) << 2;
    QTest::newRow("no") << 1 << int(QMessageBox::No) << 7;
    QTest::newRow("no current item: no question") << -1 << 0 << 7;
}

void CCmnNamedItemsHelperUiTest::addBasedOnCurrent()
{
    QFETCH(int, current);
    QFETCH(int, answer);
    CTestDialogDriver driver;
    driver.Then(Type("Zeta"));
    CTestMessageBoxAnswerer answerer;
    if (answer)
        answerer.Answer(QMessageBox::StandardButton(answer));
    TCmnNamedItemsSortedListHelper<int> helper;
    helper.SetTerms("Field", "Fields", "Name", Captions());
    // With OfferBaseOnCurrent, AddItem asks whether to copy the current item's value into the new
    // item. It asks only when there is a current item.
    helper.m_nFlags = CmnNamedItems_OfferBaseOnCurrent | CmnNamedItems_PromptIsLabel;
    TCmnNamedItemsSortedList<int> list = AlphaGammaalpha(current);
    list.SetDefaultItem(7);
    QWidget parent;
    const int position = helper.AddItem(list, &parent);
    QTEST(list.ValueAt(position), "value");
    QCOMPARE(answerer.unexpected, 0);
    // Exactly one box, the question, appears when there is a current item, and none appears
    // otherwise.
    QCOMPARE(answerer.shown.size(), answer ? 1 : 0);
    if (answer)
    {
        QCOMPARE(answerer.shown.first().text,
                 QStringLiteral("Do you want to base the new field on the current field ('Gamma')?"));
        // The question defaults to Yes.
        QCOMPARE(answerer.shown.first().defaultButton, QMessageBox::Yes);
    }
}

// With InsertAfterCurrent, the new item goes right after the current one. It goes to the front
// when there is no current item, and is appended when the last item is current (2 gives 3).
void CCmnNamedItemsHelperUiTest::addUnsorted_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("position");
    QTest::newRow("after the current item") << 0 << 1;
    QTest::newRow("no current item: at the front") << -1 << 0;
    QTest::newRow("current is the last: appended") << 2 << 3;
}

void CCmnNamedItemsHelperUiTest::addUnsorted()
{
    QFETCH(int, current);
    CTestDialogDriver driver;
    driver.Then(Type("New"));
    TCmnNamedItemsUnsortedListHelper<int> helper;
    helper.SetTerms("Column", "Columns", "Name", Captions());
    // Without this flag the insert-after-current positions below are not expected.
    helper.m_nFlags = CmnNamedItems_InsertAfterCurrent;
    TCmnNamedItemsUnsortedList<int> list;
    list.AddItem("C", 1);
    list.AddItem("A", 2);
    list.AddItem("B", 3);
    list.SetCurrentIndex(current);
    QWidget parent;
    const int position = helper.AddItem(list, &parent);
    QTEST(position, "position");
    QCOMPARE(list.IndexToName(position), QStringLiteral("New"));
    QCOMPARE(list.CurrentIndex(), position);
}

// An empty warning means a single confirmation, while a non-empty one adds a second warning box.
// "removed" is the index DeleteItem returns, or -1 when any answer is No.
void CCmnNamedItemsHelperUiTest::deleteAsksOnceOrTwice_data()
{
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<int>("removed");
    QTest::newRow("one question, yes") << "" << QList<int>{QMessageBox::Yes} << 1;
    QTest::newRow("one question, no") << "" << QList<int>{QMessageBox::No} << -1;
    QTest::newRow("two questions, yes twice") << "All data goes." << QList<int>{QMessageBox::Yes, QMessageBox::Yes} << 1;
    QTest::newRow("two questions, no to the second") << "All data goes."
                                                     << QList<int>{QMessageBox::Yes, QMessageBox::No} << -1;
}

void CCmnNamedItemsHelperUiTest::deleteAsksOnceOrTwice()
{
    QFETCH(QString, warning);
    QFETCH(QList<int>, answers);
    CTestMessageBoxAnswerer answerer;
    for (int answer : answers)
        answerer.Answer(QMessageBox::StandardButton(answer));
    TCmnNamedItemsSortedListHelper<int> helper;
    helper.SetTerms("Field", "Fields", "Name", Captions());
    helper.SetDeleteWarning(warning);
    TCmnNamedItemsSortedList<int> list = AlphaGammaalpha(1);
    QWidget parent;
    // Deletes the current item, Gamma at index 1, and returns that index.
    const int removed = helper.DeleteItem(list, &parent);
    QTEST(removed, "removed");
    QCOMPARE(list.Count(), removed < 0 ? 3 : 2);
    QCOMPARE(answerer.shown.size(), answers.size());
    QCOMPARE(answerer.unexpected, 0);
    QCOMPARE(answerer.shown.first().title, QStringLiteral("Delete Field"));
    QCOMPARE(answerer.shown.first().text, QStringLiteral("Are you sure you want to delete the field 'Gamma'?"));
    // The first question defaults to No.
    QCOMPARE(answerer.shown.first().defaultButton, QMessageBox::No);
    if (answers.size() == 2)
    {
        QCOMPARE(answerer.shown.at(1).icon, QMessageBox::Warning);
        // The second box carries the Warning icon and repeats the question after "WARNING!" and
        // the warning text.
        QCOMPARE(answerer.shown.at(1).text,
                 QStringLiteral("<p>WARNING!</p><p>All data goes.</p>"
                                "<p>Are you sure you want to delete the field 'Gamma'?</p>"));
    }
    // After the removal the current index stays at 1, which now holds alpha.
    if (removed >= 0)
        QCOMPARE(list.CurrentIndex(), 1);
    // Nothing happens without a current item.
    list.SetCurrentIndex(-1);
    // With no current item, DeleteItem returns -1.
    QCOMPARE(helper.DeleteItem(list, &parent), -1);
}

// Accepting the proposed current name unchanged makes RenameItem return false and leaves the list
// equal to a fresh copy. The prompt quotes the current item's name.
void CCmnNamedItemsHelperUiTest::renameToOwnNameChangesNothing()
{
    CTestDialogDriver driver;
    QString prompt;
    driver.Then([&](QDialog& d) {
        prompt = static_cast<CCmnGetStringDialog&>(d).PromptLabel()->text();
        return CTestDialogDriver::Accept(d);
    });
    TCmnNamedItemsSortedListHelper<int> helper;
    helper.SetTerms("Field", "Fields", "Name", Captions());
    TCmnNamedItemsSortedList<int> list = AlphaGammaalpha(1);
    QWidget parent;
    int oldIndex = -1, newIndex = -1;
    QVERIFY(!helper.RenameItem(list, &parent, &oldIndex, &newIndex));
    QCOMPARE(prompt, QStringLiteral("Please enter the new name for the field 'Gamma':"));
    QCOMPARE(list, AlphaGammaalpha(1));
}

// Renaming Alpha (index 0, tagged, value 1) to "beta" moves it to the end of the case-sensitive
// order (Gamma, alpha, beta). Its tag, the current index and its value all follow it to index 2.
void CCmnNamedItemsHelperUiTest::renameKeepsTag()
{
    CTestDialogDriver driver;
    driver.Then(Type("beta"));
    TCmnNamedItemsSortedListHelper<int> helper;
    helper.SetTerms("Field", "Fields", "Name", Captions());
    TCmnNamedItemsSortedList<int> list = AlphaGammaalpha(0);
    list.SetTaggedIndex(0);
    QWidget parent;
    int oldIndex = -1, newIndex = -1;
    QVERIFY(helper.RenameItem(list, &parent, &oldIndex, &newIndex));
    QCOMPARE(oldIndex, 0);
    QCOMPARE(newIndex, 2);
    QCOMPARE(list.IndexToName(2), QStringLiteral("beta"));
    QCOMPARE(list.TaggedIndex(), 2);
    QCOMPARE(list.CurrentIndex(), 2);
    QCOMPARE(list.ValueAt(2), 1);
}

// The rename dialog also checks m_internalNames, matching regardless of case, so "dam" is refused
// with the default reason naming Vorlin. "Dams" passes because the match is on the whole name.
void CCmnNamedItemsHelperUiTest::renameRefusesInternalName()
{
    CTestDialogDriver driver;
    QString warning;
    driver.Then(TypeRefusedThen("dam", "Dams", &warning));
    TCmnNamedItemsSortedListHelper<int> helper;
    helper.SetTerms("Field", "Fields", "Name", Captions());
    helper.m_internalNames.insert("DAM", QString());
    TCmnNamedItemsSortedList<int> list = AlphaGammaalpha(1);
    QWidget parent;
    int oldIndex = -1, newIndex = -1;
    QVERIFY(helper.RenameItem(list, &parent, &oldIndex, &newIndex));
    QCOMPARE(warning, QStringLiteral("<p>'dam' is used internally within Vorlin. Please choose a different Field.</p>"));
    QCOMPARE(list.IndexToName(newIndex), QStringLiteral("Dams"));
}

// EditItem builds its dialog through CreateDialog, which gets a pointer to the value being edited.
// Here the override writes 99 into it, and the edited value is stored under the new name. The edit
// dialog shows the current name, uses the label form of the prompt, and re-sorts a renamed item,
// so "Omega" moves from 0 to 1 (Gamma, Omega, alpha).
void CCmnNamedItemsHelperUiTest::editReplacesValue()
{
    // An owner whose dialog edits the value in place.
    class CEditingHelper : public TCmnNamedItemsSortedListHelper<int>
    {
    public:
        // Writes into the value before the base dialog is built, so the test can see that this
        // value is the one EditItem stores.
        CCmnGetStringDialog* CreateDialog(int* value, QWidget* parent) override
        {
            *value = 99;
            return TCmnNamedItemsSortedListHelper<int>::CreateDialog(value, parent);
        }
    };
    CTestDialogDriver driver;
    QString prompt, title, shown;
    driver.Then([&](QDialog& d) {
        auto& dialog = static_cast<CCmnGetStringDialog&>(d);
        prompt = dialog.PromptLabel()->text();
        title = dialog.windowTitle();
        shown = dialog.LineEdit()->text();
        return Type("Omega")(d);
    });
    CEditingHelper helper;
    helper.SetTerms("Field", "Fields", "Name", Captions());
    TCmnNamedItemsSortedList<int> list = AlphaGammaalpha(0);
    QWidget parent;
    int oldIndex = -1, newIndex = -1;
    QVERIFY(helper.EditItem(list, &parent, &oldIndex, &newIndex));
    QCOMPARE(prompt, QStringLiteral("Field name:"));
    QCOMPARE(title, QStringLiteral("Edit Field"));
    QCOMPARE(shown, QStringLiteral("Alpha"));
    QCOMPARE(oldIndex, 0);
    QCOMPARE(newIndex, 1);
    QCOMPARE(list.ValueAt(1), 99);

    // Cancelled: neither name nor value change.
    driver.Then(&CTestDialogDriver::Reject);
    const TCmnNamedItemsSortedList<int> before = list;
    QVERIFY(!helper.EditItem(list, &parent, &oldIndex, &newIndex));
    QCOMPARE(list, before);
}

VORLIN_TEST_MAIN(CCmnNamedItemsHelperUiTest)
#include "CmnNamedItemsHelperUiTest.moc"
