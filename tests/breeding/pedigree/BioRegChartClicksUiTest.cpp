// The pedigree chart edited by clicking it, as a user does: mouse presses and
// context-menu requests on the view's cells and boxes, the questions, menus and
// record dialogs answered, and the register and the chart checked afterwards.
#include "support/VorlinTestUi.h"

#include <cmath>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QGraphicsRectItem>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsTextItem>
#include <QStyleOptionGraphicsItem>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QStyleHints>
#include <QVBoxLayout>

#include "breeding/pedigree/BioPedigreeDefaultTheme.h"
#include "breeding/pedigree/BioRegPedigree.h"
#include "breeding/pedigree/BioRegPedigreeSettings.h"
#include "breeding/pedigree/BioRegPedigreeStickyState.h"
#include "breeding/pedigree/BioRegThemedFormInterface.h"
#include "breeding/register/BioReg.h"
#include "breeding/register/BioRegFieldContexts.h"
#include "breeding/register/BioRegRecordGeneralTab.h"
#include "breeding/register/BioRegRecordPicTab.h"
#include "breeding/register/BioRegRecordSelectDialog.h"
#include "breeding/register/BioRegRecordTabDialog.h"
#include "breeding/register/BioTerminology.h"
#include "breeding/register/BioTerminologySettings.h"
#include "common/forms/CmnForm.h"
#include "common/forms/CmnFormBox.h"
#include "common/forms/CmnGraphicsRectItemEx.h"
#include "common/widgets/CmnComboBox.h"
#include "common/forms/CmnGraphicsTextItem.h"
#include "common/forms/themes/CmnThemes.h"
#include "common/printing/CmnGraphicsView.h"
#include "common/printing/CmnSceneWidget.h"
#include "common/text/CmnSystemSettings.h"
#include "common/widgets/CmnDialog.h"
#include "common/widgets/CmnLineEdit.h"
#include "common/widgets/CmnMnemonics.h"

namespace
{
// Looks the word up in whatever terminology is current, so the expected texts follow a
// CCustomWords set while one lives; flags such as BioTermFlag_Lower give the form used inside a
// sentence.
QString Term(int term, int flags = 0)
{
    return BioTermText(term, flags);
}

// A small family: Subject (male) with its sire Sire and no dam, Subject's son Kid,
// and the unrelated Other (male) and Mare (female).
struct SFamily
{
    // One register shared by the family and every chart window made from it, so changes made
    // through the chart show in the records the test reads back.
    QSharedPointer<CBioReg> reg = QSharedPointer<CBioReg>::create(BioDefaultRegFieldsSettings());
    // Record numbers stay 0 until Build or Add sets them; the tests also read 0 from Sire() and
    // Dam() as "no parent".
    int subject = 0;
    int sire = 0;
    int kid = 0;
    int other = 0;
    int mare = 0;

    // Adds a record by name, then gives it a sex by editing a copy and handing that copy back
    // through ReplaceRecord in place of the stored record; returns the new record number.
    int Add(const QString& name, int sex)
    {
        const int recNo = reg->AddNewRecord(name, true);
        CBioRegRecord copy(*reg->Animal(recNo));
        copy.SetSex(sex);
        reg->ReplaceRecord(recNo, QSharedPointer<CCmnRegRecord>(new CBioRegRecord(copy)), true);
        return recNo;
    }

    // Parent slot 1 holds the sire and slot 2 the dam, as the tests read them back with Sire() and
    // Dam(). The sire's name carries an ampersand so that questions must show it escaped as &amp;
    // and menus as &&.
    void Build()
    {
        subject = Add(QStringLiteral("Subject"), BioSex_Male);
        sire = Add(QStringLiteral("Sire & Son"), BioSex_Male);
        kid = Add(QStringLiteral("Kid"), BioSex_Male);
        other = Add(QStringLiteral("Other"), BioSex_Male);
        mare = Add(QStringLiteral("Mare"), BioSex_Female);
        reg->SetParent(subject, 1, sire);
        reg->SetParent(kid, 1, subject);
    }
};

// The chart in a window, driven as the document widget drives it.
struct SChartWindow
{
    QWidget window;
    QScopedPointer<CBioRegThemedFormInterface> iface;

    // The steps run in the order the interface needs: widgets before layout, settings created
    // before their flags are set, the sticky state's subject before the register, and the
    // register's notifications connected so the chart follows later record changes. The final
    // processEvents lets layout and painting finish, so boxes have scene geometry before any click
    // is mapped onto them.
    SChartWindow(const QSharedPointer<CBioReg>& reg, int subject, bool fDetails = false, bool fOrnaments = false,
                 bool fSignature = false)
    {
        iface.reset(new CBioRegThemedFormInterface(QString(), &window));
        iface->CreateWidgets();
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(iface->MainWidget());
        window.resize(1300, 950);
        window.show();
        auto themes = QSharedPointer<CCmnThemes>::create();
        themes->ownTheme = BioPedigreeDefaultTheme();
        iface->UpdateTexts();
        iface->SetThemes(themes);
        iface->CreateSettings();
        iface->Settings()->fHasDetails = fDetails;
        iface->Settings()->fShowLeftHeaderOrnament = fOrnaments;
        iface->Settings()->fShowRightHeaderOrnament = fOrnaments;
        iface->Settings()->fShowLeftFooterOrnament = fSignature;
        iface->CreateStickyState();
        iface->StickyState()->nSubjectRecNo = subject;
        iface->SetRegister(reg);
        QObject::connect(reg.data(), &CCmnReg::RegRecordNotification, iface.data(),
                         &CBioRegThemedFormInterface::RegRecordNotification);
        iface->SetActive(true);
        iface->Open(QStringLiteral("PEDIGREE"), QStringLiteral("Pedigree"));
        iface->SetEnabled(true);
        QApplication::processEvents();
    }

    QGraphicsView* View() const { return iface->SceneWidget()->View(); }
    CBioRegPedigree& Form() const { return *iface->PedigreeForm(); }

    // Scrolls the box's hover item into view with no margin before mapping its centre, so the
    // returned point lies inside the viewport; an unknown box id gives (-1, -1).
    QPoint BoxPoint(int boxId) const
    {
        const QSharedPointer<CCmnFormBox> box = Form().Box(boxId);
        if (!box)
            return QPoint(-1, -1);
        const QRectF rect = box->HoverItem()->sceneBoundingRect();
        View()->ensureVisible(rect, 0, 0);
        return View()->mapFromScene(rect.center());
    }
    // Generation g and position k as the tests use them: (0, 0) is the subject's sire cell and (0,
    // 1) its dam cell.
    int CellBoxId(int g, int k) const
    {
        const auto panel = Form().Panel();
        return panel->Nodes().value(panel->NodeIndexAt(g, k))->cellBoxId;
    }
    // The record a cell shows; the tests read 0 there for an empty cell.
    int CellRecord(int g, int k) const
    {
        const auto panel = Form().Panel();
        return panel->Nodes().value(panel->NodeIndexAt(g, k))->recNo;
    }

    // A press and release of the left button at the centre of the box, through the view's viewport
    // as a user's click would go.
    void LeftClick(int boxId) const
    {
        QTest::mouseClick(View()->viewport(), Qt::LeftButton, Qt::NoModifier, BoxPoint(boxId));
    }
    // The press and release of the right button, then the request they make
    // (unless the platform made it on the press already).
    template <class TPick>
    void RightClick(int boxId, TPick& pick) const
    {
        // Taking the point also scrolls the box into view, so press, release and request all land
        // at the same place.
        QWidget* viewport = View()->viewport();
        const QPoint point = BoxPoint(boxId);
        QTest::mousePress(viewport, Qt::RightButton, Qt::NoModifier, point);
        QTest::mouseRelease(viewport, Qt::RightButton, Qt::NoModifier, point);
        // A menu already counted means the press or release made the request on this platform;
        // sending another would open a second menu.
        if (pick.shown > 0)
            return;
        // A mouse-reason request carrying both the viewport point and its global position, as the
        // window system would send it.
        QContextMenuEvent request(QContextMenuEvent::Mouse, point, viewport->mapToGlobal(point));
        QApplication::sendEvent(viewport, &request);
    }
};

// Answers the boxes in order, by a standard button or by a button's caption (the
// chart's questions give several buttons the same role, so the toolkit shows them
// as buttons of their own).
class CAnswerer : public CTestMessageBoxAnswerer
{
public:
    // Queues an answer by standard button; tick is handed to the base answerer with the button,
    // which the tests use to tick "Don't ask next time".
    void Answer(QMessageBox::StandardButton button, bool tick = false) { m_queue.append({QString(), button, tick}); }
    // Queues an answer by caption, for questions whose buttons share a role and can only be told
    // apart by their text.
    void AnswerCaption(const QString& caption) { m_queue.append({caption, QMessageBox::NoButton, false}); }

    // Answers are taken from the front of the queue, one per question. A standard answer, or none
    // when the queue is empty, goes through the base class, which records and answers the box. A
    // caption answer records the box here, clicks the button with that exact text and returns 0;
    // if no button has that caption, unexpected is raised and nothing is clicked.
    int Exec(QMessageBox& box) override
    {
        if (m_queue.isEmpty() || m_queue.first().caption.isEmpty())
        {
            if (!m_queue.isEmpty())
            {
                const SAnswer answer = m_queue.takeFirst();
                CTestMessageBoxAnswerer::Answer(answer.button, answer.tick);
            }
            return CTestMessageBoxAnswerer::Exec(box);
        }
        const QString caption = m_queue.takeFirst().caption;
        shown.append(Describe(box));
        for (QAbstractButton* button : box.buttons())
        {
            if (button->text() == caption)
            {
                button->click();
                return 0;
            }
        }
        ++unexpected;
        return 0;
    }

private:
    // An empty caption marks an answer by standard button; a non-empty one is matched against the
    // button texts.
    struct SAnswer
    {
        QString caption;
        QMessageBox::StandardButton button;
        bool tick;
    };
    // First in, first out: answers must be queued in the order the questions will appear.
    QList<SAnswer> m_queue;
};

// A custom terminology in force while it lives: the generic words, then the given
// singular words.
class CCustomWords
{
public:
    // The current settings are copied into m_saved before anything changes. Every term's singular
    // and plural are reset to the generic default text, then only the singular of each given term
    // is replaced; e.g. {BioTerm_Sire, "Ox & Cow Sr"} makes the sire word that text while every
    // other word stays generic.
    explicit CCustomWords(const QList<QPair<int, QString>>& words)
        : m_saved(*BioTerminologySettings())
    {
        CBioTerminologySettings settings;
        BioSpeciesTerms(settings, BioTerminology_Custom);
        for (int term = 0; term < BioTermCount; ++term)
        {
            settings.SetTerm(term, false, BioDefaultTermText(term, false, false));
            settings.SetTerm(term, true, BioDefaultTermText(term, true, false));
        }
        for (const auto& word : words)
            settings.SetTerm(word.first, false, word.second);
        settings.MakeCurrent();
    }
    // Restores the terminology in force before construction, so the custom words hold only while
    // the object lives.
    ~CCustomWords() { m_saved.MakeCurrent(); }

private:
    // Copied in the initialiser list, before the constructor makes the custom set current.
    const CBioTerminologySettings m_saved;
};

// The handler records the window title if asked, types the name on the first page of a record tab
// dialog and, when the sex box can be changed, sets it to male before accepting. It rejects the
// dialog if page 0 is not the general tab.
CTestDialogDriver::Handler Type(const QString& name, QString* pTitle = nullptr)
{
    return [name, pTitle](QDialog& dialog) {
        if (pTitle)
            *pTitle = dialog.windowTitle();
        auto& tabs = static_cast<CBioRegRecordTabDialog&>(dialog);
        auto* tab = qobject_cast<CBioRegRecordGeneralTab*>(tabs.Page(0));
        if (!tab)
            return int(QDialog::Rejected);
        tab->NameEdit()->setText(name);
        if (tab->SexCombo()->isEnabled())
            tab->SexCombo()->setCurrentIndex(BioSex_Male);
        return CTestDialogDriver::Accept(dialog);
    };
}

// Picks the animals in the select dialog in turn: a refused one keeps it open.
CTestDialogDriver::Handler Pick(QList<int> recNos, QString* pTitle = nullptr, int* pPreset = nullptr,
                                int* pFilter = nullptr)
{
    // Title, preset record and sex filter are captured as the dialog opened, before any selection
    // changes them. Each record is tried in turn and the first accepted one ends the loop; an
    // empty list leaves the dialog rejected, and if every pick is refused the last result is
    // returned.
    return [recNos, pTitle, pPreset, pFilter](QDialog& dialog) {
        auto& select = static_cast<CBioRegRecordSelectDialog&>(dialog);
        if (pTitle)
            *pTitle = dialog.windowTitle();
        if (pPreset)
            *pPreset = select.m_nRecNo;
        if (pFilter)
            *pFilter = int(select.m_sexFilter);
        int result = QDialog::Rejected;
        for (int recNo : recNos)
        {
            // Reset before each try so that a record of any sex can be selected, whatever filter
            // the dialog opened with.
            select.m_sexFilter = BioSexFilter_All;
            select.SelectRecNo(recNo);
            result = CTestDialogDriver::Accept(dialog);
            if (result == QDialog::Accepted)
                break;
        }
        return result;
    };
}

// Shows the question where the user sees it and hands it to a handler, which
// returns whether a button of it was pressed (none: it is cancelled).
class CShowingPresenter : public CCmnMessageBoxPresenter
{
public:
    // Installed for as long as this object lives; the destructor puts no presenter back.
    explicit CShowingPresenter(std::function<void(QMessageBox&)> handler) : m_handler(std::move(handler))
    {
        Install(this);
    }
    ~CShowingPresenter() override { Install(nullptr); }
    // The box is shown for real and the handler runs only once the box is exposed, so pointer and
    // focus events reach a mapped window. The box is hidden afterwards and Cancel is returned
    // whatever the handler did; the test reads clickedButton() to learn whether a button was
    // pressed.
    int Exec(QMessageBox& box) override
    {
        box.show();
        if (QTest::qWaitForWindowExposed(&box))
            m_handler(box);
        box.hide();
        return QMessageBox::Cancel;
    }

private:
    std::function<void(QMessageBox&)> m_handler;
};
} // namespace

// The rows of pixels in which the text item, drawn alone (without its box's clip)
// at the scale k with the scene's y0 at row 0, leaves ink.
QVector<int> InkRows(QGraphicsTextItem& text, double y0, double k, double left, double right, int rows)
{
    // The image spans the cell's width in pixels, rounded up, and the rows the caller asks for;
    // e.g. a cell 200 units wide at k = 0.5 gives an image 100 pixels wide.
    const QSize size(int(std::ceil((right - left) * k)), rows);
    QImage ink(size, QImage::Format_ARGB32_Premultiplied);
    // A transparent start means any pixel with alpha afterwards is ink from the text.
    ink.fill(Qt::transparent);
    {
        // The painter lives in its own scope so painting is finished before the pixels are read.
        QPainter painter(&ink);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // The item's scene transform, then a shift putting the scene point (left, y0) at the
        // origin, then the scale k: a scene point (x, y) lands on pixel ((x - left) * k, (y - y0)
        // * k).
        painter.setTransform(text.sceneTransform() * QTransform::fromTranslate(-left, -y0)
                             * QTransform::fromScale(k, k));
        QStyleOptionGraphicsItem option;
        // The whole bounding rect is exposed so the text is painted in full.
        option.exposedRect = text.boundingRect();
        // Painted directly, not through the scene, so the cell's clip cannot hide ink that strays
        // outside the cell.
        text.paint(&painter, &option, nullptr);
    }
    QVector<int> found;
    // Ink above y0 or below the given rows falls outside the image and is not seen.
    for (int y = 0; y < size.height(); ++y)
    {
        const QRgb* line = reinterpret_cast<const QRgb*>(ink.constScanLine(y));
        for (int x = 0; x < size.width(); ++x)
            if (qAlpha(line[x]) >= 32)
            {
                // One entry per inked row, in ascending order, so first() and last() are the top
                // and bottom rows of ink.
                found.append(y);
                break;
            }
    }
    return found;
}

class BioRegChartClicksUiTest : public QObject
{
    Q_OBJECT

private slots:
    // The system settings exist once for the whole run and are destroyed after the last test.
    void initTestCase() { CCmnSystemSettings::Create(); }
    void cleanupTestCase() { CCmnSystemSettings::Destroy(); }
    // Remembered "don't ask" answers are cleared before each test, so a box ticked in one test
    // does not skip a question in the next.
    void init() { CCmnSystemSettings::GetWritable()->DontAskAgainResults().clear(); }

    // The answer column only selects the case below: Open stands for Edit, Yes for Select, Save
    // for Add New, No for Remove, Cancel for Cancel.
    void filledCellQuestion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Edit") << int(QMessageBox::Open) << "Edit";
        QTest::newRow("Select") << int(QMessageBox::Yes) << "Select";
        QTest::newRow("Add New") << int(QMessageBox::Save) << "Add New";
        QTest::newRow("Remove") << int(QMessageBox::No) << "Remove";
        QTest::newRow("Cancel") << int(QMessageBox::Cancel) << "Cancel";
    }
    // A left click on the sire's cell asks what to do with the sire.
    void filledCellQuestion()
    {
        QFETCH(int, answer);
        QFETCH(QString, caption);
        SFamily family;
        family.Build();
        SChartWindow chart(family.reg, family.subject);
        // Precondition: Build has put Subject's sire in the first cell of the parents' generation.
        QCOMPARE(chart.CellRecord(0, 0), family.sire);
        CAnswerer boxes;
        CTestDialogDriver dialogs;
        QString dialogTitle;
        // Cancel is answered by its standard button; the other choices share roles, so they are
        // answered by caption.
        if (answer == QMessageBox::Cancel)
            boxes.Answer(QMessageBox::Cancel);
        else
            boxes.AnswerCaption(caption);
        // The Edit dialog is rejected, so the sire must stay unchanged.
        if (answer == QMessageBox::Open)
            dialogs.Then([&](QDialog& d) {
                dialogTitle = d.windowTitle();
                return CTestDialogDriver::Reject(d);
            });
        else if (answer == QMessageBox::Yes)
            dialogs.Then(Pick({family.other}, &dialogTitle));
        else if (answer == QMessageBox::Save)
            dialogs.Then(Type(QStringLiteral("Zorro"), &dialogTitle));
        else if (answer == QMessageBox::No)
        {
            boxes.Answer(QMessageBox::Ok); // the removal
            boxes.Answer(QMessageBox::No); // keep the former sire in the file
        }
        // The answers must all be queued before this click, because the questions and dialogs run
        // inside it.
        chart.LeftClick(chart.CellBoxId(0, 0));

        const QString sire = Term(BioTerm_Sire);
        QVERIFY(!boxes.shown.isEmpty());
        QCOMPARE(boxes.shown.at(0).title, QStringLiteral("Set %1").arg(sire));
        // The question is rich text, so the ampersand of the sire's name must reach it as &amp;.
        QVERIFY(boxes.shown.at(0).text.startsWith(QStringLiteral("<p>%1: <b>Sire &amp; Son</b></p>").arg(sire)));
        // Read once after the click; each case compares it with what its answer should have left.
        const int sireNow = family.reg->Animal(family.subject)->Sire();
        switch (answer)
        {
        case QMessageBox::Open:
            QCOMPARE(dialogTitle, QStringLiteral("%1 Details").arg(sire));
            QCOMPARE(sireNow, family.sire);
            break;
        case QMessageBox::Yes:
            QCOMPARE(dialogTitle, QStringLiteral("Select %1").arg(sire));
            QCOMPARE(sireNow, family.other);
            break;
        case QMessageBox::Save:
            // A new record named Zorro has become the sire, whatever number it got.
            QCOMPARE(family.reg->Animal(sireNow)->Name(), QStringLiteral("Zorro"));
            QCOMPARE(dialogTitle, QStringLiteral("New %1").arg(sire));
            break;
        case QMessageBox::No:
            QCOMPARE(sireNow, 0);
            // Three questions in turn: the choice, the removal confirmation and the result that
            // offers to delete the former sire.
            QCOMPARE(boxes.shown.size(), 3);
            QCOMPARE(boxes.shown.at(1).title, QStringLiteral("Remove %1").arg(sire));
            QCOMPARE(boxes.shown.at(1).text, QStringLiteral("Do you want to remove the %1 'Sire & Son' of 'Subject'?")
                                                 .arg(Term(BioTerm_Sire, BioTermFlag_Lower)));
            QVERIFY2(boxes.shown.at(2).text.contains(sire + QStringLiteral(" removed.")),
                     qPrintable(boxes.shown.at(2).text));
            // The former sire's record is still in the file, since the offer to delete it was
            // declined.
            QVERIFY(family.reg->Animal(family.sire));
            break;
        default:
            QCOMPARE(sireNow, family.sire);
        }
        // The chart follows the register; the subject stays.
        QCOMPARE(chart.CellRecord(0, 0), family.reg->Animal(family.subject)->Sire());
        QCOMPARE(chart.iface->Subject(), family.subject);
        // Every caption queued matched a button, and no dialog came that had no handler.
        QCOMPARE(boxes.unexpected, 0);
        QCOMPARE(dialogs.unexpected, 0);
    }

    // "Don't ask next time" on the removal question: the next removal clears the
    // link at once, and the offer to delete the former parent still comes.
    void removalRemembered()
    {
        SFamily family;
        family.Build();
        // A dam for Subject gives the second removal something to remove.
        family.reg->SetParent(family.subject, 2, family.mare);
        SChartWindow chart(family.reg, family.subject);
        CAnswerer boxes;
        boxes.AnswerCaption(QStringLiteral("Remove"));
        // Ticks "Don't ask next time" on the removal confirmation while answering it.
        boxes.Answer(QMessageBox::Ok, true);
        boxes.Answer(QMessageBox::No);
        chart.LeftClick(chart.CellBoxId(0, 0));
        QCOMPARE(family.reg->Animal(family.subject)->Sire(), 0);
        QCOMPARE(boxes.shown.size(), 3);
        // The informative text of the removal confirmation, the second question shown.
        QCOMPARE(boxes.shown.at(1).informativeText,
                 QStringLiteral("Note that when you remove a %1, this does not delete the record from your data file. "
                                "It will remain in the file unless you also choose to delete it when asked.")
                     .arg(Term(BioTerm_Sire, BioTermFlag_Lower)));
        // No answer is queued for the removal confirmation this time, since it is remembered; only
        // the choice and the delete offer come.
        boxes.AnswerCaption(QStringLiteral("Remove"));
        boxes.Answer(QMessageBox::No);
        chart.LeftClick(chart.CellBoxId(0, 1));
        QCOMPARE(family.reg->Animal(family.subject)->Dam(), 0);
        // Two more questions on top of the first three; index 4 is the offer to delete the former
        // dam.
        QCOMPARE(boxes.shown.size(), 5);
        QVERIFY(boxes.shown.at(4).text.contains(Term(BioTerm_Dam) + QStringLiteral(" removed.")));
        QVERIFY(family.reg->Animal(family.mare));
        // The chart follows the register and empties the dam cell.
        QCOMPARE(chart.CellRecord(0, 1), 0);
        QCOMPARE(boxes.unexpected, 0);
    }

    // Words that would change if treated as markup or a mnemonic: a bare ampersand, HTML tags and
    // an entity.
    void customWordsShowAsTyped_data()
    {
        QTest::addColumn<QString>("word");
        QTest::newRow("ampersand") << "Ox & Cow";
        QTest::newRow("markup") << "<b>Ox</b>";
        QTest::newRow("entity") << "Ox &amp; Cow";
    }
    // The animal and sire words of a custom set show as typed in the chart's
    // questions: the new pedigree question, and the removal of a sire with the offer
    // to delete it from the file.
    void customWordsShowAsTyped()
    {
        QFETCH(QString, word);
        // Kept alive for the whole test, so every question below uses these words; the sire word
        // is the animal word plus " Sr".
        const CCustomWords words({{BioTerm_Animal, word}, {BioTerm_Sire, word + QStringLiteral(" Sr")}});
        // The questions use the lower-case form inside a sentence, so the expected texts do too.
        const QString lower = word.toLower();
        const QString sire = word + QStringLiteral(" Sr");
        SFamily family;
        family.Build();
        CTestDialogDriver dialogs;
        {
            SChartWindow chart(family.reg, family.subject);
            // Clearing the subject and refreshing makes the title a placeholder, whose click asks
            // the new pedigree question.
            chart.iface->StickyState()->nSubjectRecNo = 0;
            chart.Form().RefreshBoxData(CBioRegPedigree::StickyStateChangeHint_RecNoChange);
            chart.Form().UpdateLayout();
            CAnswerer boxes;
            boxes.Answer(QMessageBox::Cancel);
            chart.LeftClick(chart.Form().TitleBoxId());
            QCOMPARE(boxes.shown.size(), 1);
            // shownText is the text as the user sees it, so the custom word must appear exactly as
            // typed.
            QCOMPARE(boxes.shown.at(0).shownText, QStringLiteral("Do you want to select the pedigree for an existing %1 in your "
                                                       "file, or do you want to add a new %1?")
                                            .arg(lower));
            QStringList captions = boxes.shown.at(0).shownCaptions;
            // Sorted so the comparison does not depend on the order the buttons are laid out in.
            captions.sort();
            QCOMPARE(captions, (QStringList{QStringLiteral("Add New %1").arg(word), QStringLiteral("Cancel"),
                                            QStringLiteral("Select Existing %1").arg(word)}));
        }
        SChartWindow chart(family.reg, family.subject);
        CAnswerer boxes;
        boxes.AnswerCaption(QStringLiteral("Remove"));
        boxes.Answer(QMessageBox::Ok);
        boxes.Answer(QMessageBox::No);
        chart.LeftClick(chart.CellBoxId(0, 0));
        QCOMPARE(boxes.shown.size(), 3);
        // Only the first line of the choice question is compared: the sire word, then the sire's
        // name.
        QCOMPARE(boxes.shown.at(0).shownText.section(QLatin1Char('\n'), 0, 0), sire + QStringLiteral(": Sire & Son"));
        QCOMPARE(boxes.shown.at(1).shownText, QStringLiteral("Do you want to remove the %1 sr 'Sire & Son' of 'Subject'?")
                                        .arg(lower));
        QVERIFY2(boxes.shown.at(1).shownInformativeText.startsWith(
                     QStringLiteral("Note that when you remove a %1 sr, this does not delete").arg(lower)),
                 qPrintable(boxes.shown.at(1).shownInformativeText));
        QVERIFY2(boxes.shown.at(2).shownText.startsWith(sire + QStringLiteral(" removed.")), qPrintable(boxes.shown.at(2).shownText));
        QVERIFY2(boxes.shown.at(2).shownText.contains(
                     QStringLiteral("Do you also want to permanently delete the %1 named 'Sire & Son'").arg(lower)),
                 qPrintable(boxes.shown.at(2).shownText));
        QVERIFY2(boxes.shown.at(2).shownInformativeText.startsWith(QStringLiteral("Note that when you delete a %1, ").arg(lower)),
                 qPrintable(boxes.shown.at(2).shownInformativeText));
        QCOMPARE(family.reg->Animal(family.subject)->Sire(), 0);
        QCOMPARE(boxes.unexpected, 0);
        // Every answer came from a question; no dialog was opened.
        QCOMPARE(dialogs.dialogClasses.size(), 0);
    }

    // "Select" on the sire's cell opens the select dialog on the current sire with the
    // male filter; taking the same sire again changes and notifies nothing.
    void selectingTheSameSire()
    {
        SFamily family;
        family.Build();
        SChartWindow chart(family.reg, family.subject);
        CAnswerer boxes;
        CTestDialogDriver dialogs;
        int preset = -1;
        int filter = -1;
        boxes.AnswerCaption(QStringLiteral("Select"));
        // The same sire is picked again, and the dialog's preset record and sex filter are
        // captured as it opened.
        dialogs.Then(Pick({family.sire}, nullptr, &preset, &filter));
        // Spies on the register, to show that choosing the current sire emits neither signal.
        QSignalSpy notices(family.reg.data(), &CCmnReg::RegRecordNotification);
        QSignalSpy modified(family.reg.data(), &CCmnReg::RegModified);
        chart.LeftClick(chart.CellBoxId(0, 0));
        QCOMPARE(dialogs.dialogClasses.size(), 1);
        QCOMPARE(preset, family.sire);
        // The select dialog for a sire cell opens filtered to males.
        QCOMPARE(filter, int(BioSexFilter_Males));
        QCOMPARE(family.reg->Animal(family.subject)->Sire(), family.sire);
        QCOMPARE(notices.count(), 0);
        QCOMPARE(modified.count(), 0);
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.unexpected, 0);
    }

    // One window position on each of the three screens set up below: the primary at the origin,
    // one to its left and one above it.
    void newRecordDialogPosition_data()
    {
        QTest::addColumn<QPoint>("windowAt");
        QTest::newRow("on the primary screen") << QPoint(0, 0);
        QTest::newRow("on a monitor on the left") << QPoint(-1500, 40);
        QTest::newRow("on a monitor above") << QPoint(100, -980);
    }
    // The record dialog of the New command opens where its menu was opened, on any
    // monitor; from the tool bar it places itself.
    void newRecordDialogPosition()
    {
        QFETCH(QPoint, windowAt);
        // Three screens of 1600 by 1000: the primary, one wholly to its left and one wholly above
        // it.
        CTestScreens screens(
            {QRect(0, 0, 1600, 1000), QRect(-1600, 0, 1600, 1000), QRect(0, -1000, 1600, 1000)});
        SFamily family;
        family.Build();
        SChartWindow chart(family.reg, family.subject);
        chart.window.move(windowAt);
        QApplication::processEvents();
        CTestDialogDriver dialogs;
        QList<QPoint> positions;
        // Records where each dialog placed itself and rejects it; a dialog that is not a
        // CCmnDialog records (-9, -9).
        const auto placedAt = [&positions](QDialog& d) {
            auto* dialog = dynamic_cast<CCmnDialog*>(&d);
            positions.append(dialog ? dialog->WindowPlacement().Position() : QPoint(-9, -9));
            return CTestDialogDriver::Reject(d);
        };
        dialogs.Then(placedAt);
        // The tool bar's action comes first and has no point to open at, so its dialog records
        // (-1, -1).
        chart.iface->NewRecordAction()->trigger();
        dialogs.Then(placedAt);
        const int titleId = chart.Form().TitleBoxId();
        // Taken in global coordinates before the menu opens, as the point the menu's New entry
        // should hand to the dialog.
        const QPoint clickedAt = chart.View()->viewport()->mapToGlobal(chart.BoxPoint(titleId));
        CTestMenuPick pick;
        pick.Choose(QStringLiteral("New %1...").arg(Term(BioTerm_Animal)));
        chart.RightClick(titleId, pick);
        // In order: the tool bar's opening, then the menu's opening at the point clicked.
        QCOMPARE(positions, QList<QPoint>({QPoint(-1, -1), clickedAt}));
        // Both dialogs were rejected, so the file still holds its five animals.
        QCOMPARE(family.reg->RecordCount(), 5);
        QCOMPARE(dialogs.unexpected, 0);
    }

    // Without a point (the New command of the tool bar) the record window opens on the
    // centre of the window it belongs to, the first time and once its size is
    // remembered, not at the screen's corner.
    void newRecordDialogOnItsOwner()
    {
        // A single screen, so the screen's centre and the window's centre differ.
        CTestFixedScreen screen(QRect(0, 0, 1600, 1000));
        SFamily family;
        family.Build();
        SChartWindow chart(family.reg, family.subject);
        // Off the screen's centre, so a dialog centred on the screen would fail the check below.
        chart.window.setGeometry(350, 60, 1100, 900);
        QApplication::processEvents();
        CTestDialogDriver dialogs;
        QList<QRect> frames;
        QList<QSize> sizes;
        const auto placedAt = [&](QDialog& d) {
            frames.append(d.frameGeometry());
            sizes.append(d.size());
            // The user makes it larger: the next opening takes that size.
            d.resize(d.size() + QSize(60, 40));
            return CTestDialogDriver::Reject(d);
        };
        // One handler for each of the two openings below.
        dialogs.Then(placedAt);
        dialogs.Then(placedAt);
        chart.iface->NewRecordAction()->trigger();
        chart.iface->NewRecordAction()->trigger();
        QCOMPARE(dialogs.dialogClasses, QStringList({"CBioRegRecordTabDialog", "CBioRegRecordTabDialog"}));
        // The second opening took the size the first was left at.
        QCOMPARE(sizes.value(1), sizes.value(0) + QSize(60, 40));
        for (const QRect& frame : frames)
            VORLIN_VERIFY_CENTRED(frame, chart.window.frameGeometry().center(), 1);
    }

    // An empty dam cell with animals to choose from asks; choosing the child or one
    // of its descendants is refused in the dialog, which stays open.
    void emptyCellSelectRefusesDescendants()
    {
        SFamily family;
        family.Build();
        // Kid is now Mare's sire, so Mare descends from Subject through Kid and may not become its
        // dam.
        family.reg->SetParent(family.mare, 1, family.kid); // Mare descends from Subject now
        // An unrelated female, the one acceptable choice for the dam.
        const int filly = family.Add(QStringLiteral("Filly"), BioSex_Female);
        SChartWindow chart(family.reg, family.subject);
        CAnswerer boxes;
        CTestDialogDriver dialogs;
        QString title;
        int preset = -1;
        int filter = -1;
        boxes.AnswerCaption(QStringLiteral("Select"));
        boxes.Answer(QMessageBox::Ok); // the refusal of Mare
        // Mare is tried first and refused, its warning answered with Ok, then Filly is accepted in
        // the same dialog.
        dialogs.Then(Pick({family.mare, filly}, &title, &preset, &filter));
        // The dam cell is empty, so the question is about setting a dam, not about a dam already
        // set.
        chart.LeftClick(chart.CellBoxId(0, 1));
        QCOMPARE(boxes.shown.value(0).title, QStringLiteral("Set %1").arg(Term(BioTerm_Dam)));
        QVERIFY(boxes.shown.value(1).text.contains(
            QStringLiteral("Sorry, this record cannot be used because it would cause an ancestor to be descended "
                           "from itself.")));
        QCOMPARE(title, QStringLiteral("Select %1").arg(Term(BioTerm_Dam)));
        // An empty cell opens the dialog with no record preset.
        QCOMPARE(preset, 0);
        // The dam cell's dialog opens filtered to females.
        QCOMPARE(filter, int(BioSexFilter_Females));
        QCOMPARE(family.reg->Animal(family.subject)->Dam(), filly);
        QCOMPARE(chart.CellRecord(0, 1), filly);
    }

    void emptyCellAddsAtOnce_data()
    {
        // True: the subject alone in the file, its sire cell clicked. False: the subject and a
        // female kid that descends from it, the dam cell clicked.
        QTest::addColumn<bool>("onlyMaleIsSubject");
        QTest::newRow("sire cell, the subject the only male") << true;
        QTest::newRow("dam cell, every other animal a descendant") << false;
    }
    // Nothing to select: the record dialog for a new parent opens at once.
    void emptyCellAddsAtOnce()
    {
        QFETCH(bool, onlyMaleIsSubject);
        // The family is not built here; only the records added below exist.
        SFamily family;
        family.subject = family.Add(QStringLiteral("Subject"), BioSex_Male);
        if (!onlyMaleIsSubject)
        {
            // Descends from the subject, so it cannot be chosen and there is still nothing to
            // select.
            family.kid = family.Add(QStringLiteral("Kid"), BioSex_Female);
            family.reg->SetParent(family.kid, 1, family.subject);
        }
        SChartWindow chart(family.reg, family.subject);
        CAnswerer boxes;
        CTestDialogDriver dialogs;
        dialogs.Then(Type(QStringLiteral("Newcomer")));
        // The click must open the record dialog with no question first.
        chart.LeftClick(chart.CellBoxId(0, onlyMaleIsSubject ? 0 : 1));
        QCOMPARE(boxes.shown.size(), 0);
        const CBioRegRecord* subject = family.reg->Animal(family.subject);
        const int parent = onlyMaleIsSubject ? subject->Sire() : subject->Dam();
        QVERIFY(parent > 0);
        QCOMPARE(family.reg->Animal(parent)->Name(), QStringLiteral("Newcomer"));
    }

    // The new-parent dialog may match an existing animal by name; one that descends
    // from the child is refused and nothing is linked.
    void addNewParentRefusesDescendant()
    {
        SFamily family;
        family.Build();
        // Give Subject a dam through the register first, so that its sire cell is the
        // one clicked: clear the sire.
        family.reg->SetParent(family.subject, 1, 0);
        SChartWindow chart(family.reg, family.subject);
        CAnswerer boxes;
        CTestDialogDriver dialogs;
        boxes.AnswerCaption(QStringLiteral("Add New"));
        // The name typed matches the existing Kid, which the chart then offers to use.
        dialogs.Then(Type(QStringLiteral("Kid")));
        // Answers the question offering the matching animal as sire, by its caption.
        boxes.AnswerCaption(QStringLiteral("Use Matching %1 Above As %2").arg(Term(BioTerm_Animal), Term(BioTerm_Sire)));
        boxes.Answer(QMessageBox::Ok); // the refusal
        chart.LeftClick(chart.CellBoxId(0, 0));
        QCOMPARE(family.reg->Animal(family.subject)->Sire(), 0);
        // Kid's own link to its sire is untouched.
        QCOMPARE(family.reg->Animal(family.kid)->Sire(), family.subject);
        // Three questions: the choice in the empty cell, the offer of the match and the refusal.
        QCOMPARE(boxes.shown.size(), 3);
        QCOMPARE(boxes.shown.at(2).icon, QMessageBox::Warning);
        QVERIFY2(boxes.shown.at(2).text.contains(
                     QStringLiteral("because it would cause an ancestor to be descended from itself")),
                 qPrintable(boxes.shown.at(2).text));
        QCOMPARE(chart.CellRecord(0, 0), 0);
    }

    void cellMenus()
    {
        SFamily family;
        family.Build();
        SChartWindow chart(family.reg, family.subject);
        const QString sire = Term(BioTerm_Sire);
        const QString dam = Term(BioTerm_Dam);
        // The number of generations shown, which the cell settings entries name.
        const int shown = chart.iface->Settings()->GenerationsShown();
        // The settings entries the cell menus end with.
        const QStringList settings{QStringLiteral("Ancestor Cell Settings - G1/%1 Specific...").arg(shown),
                                   QStringLiteral("Ancestor Cell Settings - %1G Specific...").arg(shown),
                                   QStringLiteral("Ancestor Cell Settings - Defaults..."),
                                   QStringLiteral("Ancestors Box Settings..."), QStringLiteral("-"),
                                   QStringLiteral("Background Settings..."), QStringLiteral("Pedigree Defaults")};
        CTestMenuPick filled;
        // With an empty caption the pick is used only to read the menu's entries.
        filled.Choose(QString());
        chart.RightClick(chart.CellBoxId(0, 0), filled);
        // A literal ampersand in a menu entry is written as &&, so "Sire & Son" appears as "Sire
        // && Son".
        QCOMPARE(filled.entries,
                 QStringList({QStringLiteral("Edit %1 - Sire && Son...").arg(sire),
                              QStringLiteral("Display Pedigree Of %1 - Sire && Son").arg(sire), QStringLiteral("-"),
                              QStringLiteral("Select Different (Existing) %1...").arg(sire),
                              QStringLiteral("New %1...").arg(sire), QStringLiteral("Remove %1 - Sire && Son...").arg(sire),
                              QStringLiteral("-")})
                     + settings);

        CTestMenuPick empty;
        empty.Choose(QString());
        chart.RightClick(chart.CellBoxId(0, 1), empty);
        // Only the first three entries of the empty dam cell's menu are compared: Select, New and
        // a separator.
        QCOMPARE(empty.entries.mid(0, 3), QStringList({QStringLiteral("Select %1...").arg(dam),
                                                       QStringLiteral("New %1...").arg(dam), QStringLiteral("-")}));

        // Behind an empty cell only the settings are offered.
        CTestMenuPick behind;
        behind.Choose(QString());
        chart.RightClick(chart.CellBoxId(1, 2), behind);
        // Cell (1, 2) lies behind the empty dam cell (0, 1) and has no animal to offer.
        QCOMPARE(behind.entries.first(), QStringLiteral("Ancestor Cell Settings - G2/%1 Specific...").arg(shown));

        // "Display Pedigree Of" moves the chart up to the sire.
        CTestMenuPick display;
        display.Choose(QStringLiteral("Display Pedigree Of %1 - Sire && Son").arg(sire));
        chart.RightClick(chart.CellBoxId(0, 0), display);
        // Moving to the sire also sets the record list's selection.
        QCOMPARE(chart.iface->Subject(), family.sire);
        QCOMPARE(chart.iface->RecordList().SelectionChangedRecNo(), family.sire);
        // The sire has no sire of its own, so the new chart's first cell is empty.
        QCOMPARE(chart.CellRecord(0, 0), 0);
    }

    void menuLetters_data()
    {
        QTest::addColumn<QString>("box");
        for (const char* box : {"title", "details", "photo", "filled cell", "empty cell", "cell behind an empty one",
                                "background", "logo"})
            QTest::newRow(box) << box;
    }
    // Every entry of a box's menu has an access letter of its own, the entries the menu
    // shares with the buttons and the side panel too, and gives it back to them as the
    // menu closes.
    void menuLetters()
    {
        // Details and ornaments are turned on, so the details box and the logo exist.
        QFETCH(QString, box);
        SFamily family;
        family.Build();
        SChartWindow chart(family.reg, family.subject, true, true);
        CBioRegPedigree& form = chart.Form();
        const QMap<QString, int> boxIds{{QStringLiteral("title"), form.TitleBoxId()},
                                        {QStringLiteral("details"), form.DetailsBoxId()},
                                        {QStringLiteral("photo"), form.PhotoBoxId()},
                                        {QStringLiteral("filled cell"), chart.CellBoxId(0, 0)},
                                        {QStringLiteral("empty cell"), chart.CellBoxId(0, 1)},
                                        {QStringLiteral("cell behind an empty one"), chart.CellBoxId(1, 2)},
                                        {QStringLiteral("background"), form.RootBoxId()},
                                        {QStringLiteral("logo"), form.LeftHeaderOrnamentBoxId()}};
        const int boxId = boxIds.value(box);
        QVERIFY(boxId > 0);
        // The actions the menus share with the buttons and the side panel; their texts are saved
        // before the menu opens, to check they come back unchanged.
        QAction* shared[] = {chart.iface->NewRecordAction(), chart.iface->DeleteRecordAction(),
                             chart.iface->ChartSettingsAction(CBioRegThemedFormInterface::ChartSettings_CellDefaults)};
        QStringList sharedTexts;
        for (QAction* action : shared)
            sharedTexts << action->text();
        CTestMenuPick pick;
        pick.Choose(QString());
        // Requests for these two boxes reach the form as box events, so one is emitted directly
        // with a screen position.
        if (box == QLatin1String("background") || box == QLatin1String("logo"))
        {
            // Boxes the form itself answers, as the view passes their requests on.
            QGraphicsSceneContextMenuEvent request(QEvent::GraphicsSceneContextMenu);
            request.setScreenPos(QPoint(100, 100));
            CCmnFormBoxEvent event;
            event.kind = CCmnFormBoxEvent::Kind_ContextMenu;
            event.boxId = boxId;
            event.pContextMenuEvent = &request;
            emit form.SignalBoxEvent(&event);
        }
        else
        {
            chart.RightClick(boxId, pick);
        }
        // The request opened exactly one menu.
        QCOMPARE(pick.shown, 1);
        // The entries as the menu showed them, with their access letters.
        QStringList entries = pick.lettered;
        entries.removeAll(QStringLiteral("-"));
        // At least two entries, so the check that letters differ is worth something.
        QVERIFY(entries.size() >= 2);
        for (const QString& entry : entries)
            QVERIFY2(!CmnMnemonicLetter(entry).isNull(), qPrintable(entry));
        QVERIFY2(CmnMnemonicsAreValid(entries), qPrintable(entries.join(QStringLiteral(" | "))));
        for (int i = 0; i < sharedTexts.size(); ++i)
            QCOMPARE(shared[i]->text(), sharedTexts.at(i));
    }

    // The letter of an entry chooses it: the filled cell's "Display Pedigree Of" moves
    // the chart up to the sire, the title's "New" adds an animal through the entry it
    // shares with the button.
    void menuLetterChooses()
    {
        SFamily family;
        family.Build();
        SChartWindow chart(family.reg, family.subject);
        const QString sire = Term(BioTerm_Sire);
        CTestMenuPick display;
        // Chosen by its access letter rather than by a click.
        display.Choose(QStringLiteral("Display Pedigree Of %1 - Sire && Son").arg(sire), true);
        chart.RightClick(chart.CellBoxId(0, 0), display);
        QCOMPARE(chart.iface->Subject(), family.sire);

        CTestDialogDriver dialogs;
        dialogs.Then(Type(QStringLiteral("Foal")));
        CTestMenuPick add;
        add.Choose(QStringLiteral("New %1...").arg(Term(BioTerm_Animal)), true);
        // New on the title adds an animal and makes it the subject of the chart.
        chart.RightClick(chart.Form().TitleBoxId(), add);
        QCOMPARE(dialogs.dialogClasses, QStringList{"CBioRegRecordTabDialog"});
        QCOMPARE(family.reg->Animal(chart.iface->Subject())->Name(), QStringLiteral("Foal"));
    }

    void lastPlaceholdersApartAndTheirOwn_data()
    {
        // 5 or 6 generations, each in portrait and landscape, at 64 dots to the inch (a small
        // screen) and 96 (100%).
        QTest::addColumn<int>("generations");
        QTest::addColumn<bool>("fLandscape");
        QTest::addColumn<double>("dotsPerInch");
        for (int generations : {5, 6})
            for (bool fLandscape : {false, true})
                for (double dotsPerInch : {64.0, 96.0})
                    QTest::newRow(qPrintable(QStringLiteral("%1 generations %2 at %3 dpi")
                                                 .arg(generations)
                                                 .arg(fLandscape ? QStringLiteral("landscape")
                                                                 : QStringLiteral("portrait"))
                                                 .arg(dotsPerInch)))
                        << generations << fLandscape << dotsPerInch;
    }
    // With every ancestor set but the oldest generation shown, each of its cells asks
    // to set its animal: on the screen, a chart fitted to a small screen (64 dots to
    // the inch) or at 100%, each line is drawn whole within its own cell, apart from its
    // neighbours' lines, and a click on it asks to set that very parent.
    void lastPlaceholdersApartAndTheirOwn()
    {
        QFETCH(int, generations);
        QFETCH(bool, fLandscape);
        QFETCH(double, dotsPerInch);
        SFamily family;
        // The animal of place p (1 the subject) has its sire at 2p and its dam at 2p + 1.
        QVector<int> recNos(1 << generations, 0);
        for (int place = 1; place < recNos.size(); ++place)
            recNos[place] = family.Add(QStringLiteral("Animal %1").arg(place),
                                       place % 2 && place > 1 ? BioSex_Female : BioSex_Male);
        // Only the first half of the places get parents: with 5 generations places 1 to 15 are
        // linked to places 2 to 31, and the animals at 16 to 31 have none.
        for (int place = 1; place < recNos.size() / 2; ++place)
        {
            QVERIFY(family.reg->SetParent(recNos[place], 1, recNos[2 * place]));
            QVERIFY(family.reg->SetParent(recNos[place], 2, recNos[2 * place + 1]));
        }
        // The chart's oldest generation, g = generations - 1, lies one step beyond the last
        // animals, so each of its cells is an empty placeholder.
        SChartWindow chart(family.reg, recNos[1]);
        CCmnComboBox* combo = chart.iface->GenerationsComboBox();
        // Shows the requested number of generations, checked by the next line.
        combo->setCurrentIndex(combo->findText(QString::number(generations)));
        QCOMPARE(combo->currentText(), QString::number(generations));
        QAbstractButton* turn = fLandscape ? chart.iface->SceneWidget()->LandscapeButton()
                                           : chart.iface->SceneWidget()->PortraitButton();
        // Clicked only when the button is not already on.
        if (!turn->isChecked())
            turn->click();
        QApplication::processEvents();

        const int g = generations - 1;
        // Cells in generation g: 2 << g, e.g. 32 for g = 4.
        const int cells = 2 << g;
        // Pixels per form unit at the chosen density; e.g. if UnitsPerInchY were 100, 64 dots to
        // the inch gives k = 0.64.
        const double k = dotsPerInch / chart.Form().UnitsPerInchY();
        const QRectF first = chart.Form().Box(chart.CellBoxId(g, 0))->Rect();
        // Row 0 of every image is the top of the first cell, so the rows of all cells share one
        // scale.
        const double y0 = first.top();
        // The images reach down to the bottom of the last cell, rounded up to a whole row.
        const int rows = int(std::ceil((chart.Form().Box(chart.CellBoxId(g, cells - 1))->Rect().bottom() - y0) * k));
        QVector<QVector<int>> ink(cells);
        for (int i = 0; i < cells; ++i)
        {
            const QSharedPointer<CCmnFormBox> box = chart.Form().Box(chart.CellBoxId(g, i));
            QVERIFY(box);
            CCmnGraphicsTextItem* text = box->TextItem();
            QVERIFY(text->isVisible());
            // i % 2 + 1 gives slot 1 (sire) for even cells and slot 2 (dam) for odd ones.
            QCOMPARE(text->toPlainText(), QStringLiteral("Click to set %1").arg(BioAncestorTermText(g, i % 2 + 1, 0)));
            const QRectF cell = box->Rect();
            // Measured against the common y0, so the rows of neighbouring cells can be compared.
            ink[i] = InkRows(*text, y0, k, cell.left(), cell.right(), rows);
            QVERIFY2(!ink[i].isEmpty(), qPrintable(QString::number(i)));
            // Within the rows its own cell covers.
            QVERIFY2(ink[i].first() >= int(std::floor((cell.top() - y0) * k))
                         && ink[i].last() <= int(std::ceil((cell.bottom() - y0) * k)) - 1,
                     qPrintable(QStringLiteral("cell %1 at rows %2 to %3, its ink at %4 to %5")
                                    .arg(i)
                                    .arg((cell.top() - y0) * k)
                                    .arg((cell.bottom() - y0) * k)
                                    .arg(ink[i].first())
                                    .arg(ink[i].last())));
            // A row without ink between it and the line above.
            if (i > 0)
                QVERIFY2(ink[i].first() > ink[i - 1].last() + 1,
                         qPrintable(QStringLiteral("cell %1 inked to row %2, cell %3 from row %4")
                                        .arg(i - 1)
                                        .arg(ink[i - 1].last())
                                        .arg(i)
                                        .arg(ink[i].first())));
        }

        // A click in the middle of each line reaches its own cell, which asks to set
        // its sire or dam.
        int clicked = 0;
        // Records the box of each box event; the last event before each check wins.
        QObject::connect(&chart.Form(), &CCmnForm::SignalBoxEvent,
                         [&clicked](CCmnFormBoxEvent* pEvent) { clicked = pEvent ? pEvent->boxId : 0; });
        QGraphicsView* view = chart.View();
        // The view is scaled by k, so the screen shows the chart at the density the ink was
        // measured at.
        view->setTransform(QTransform::fromScale(k, k));
        for (int i = 0; i < cells; ++i)
        {
            const QSharedPointer<CCmnFormBox> box = chart.Form().Box(chart.CellBoxId(g, i));
            const QRectF line = box->TextItem()->sceneBoundingRect();
            // x is the text's centre; y is halfway through the inked rows, back in scene units:
            // rows 6 to 13 give (6 + 13 + 1) / 2 = 10, so y0 + 10 / k.
            const QPointF middle(line.center().x(), y0 + (ink[i].first() + ink[i].last() + 1) / 2.0 / k);
            // Scrolls the point into view, so mapFromScene gives a point inside the viewport.
            view->centerOn(middle);
            CAnswerer boxes;
            // The question is cancelled, so every cell stays empty for the next click.
            boxes.Answer(QMessageBox::Cancel);
            clicked = 0;
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->mapFromScene(middle));
            // The click reached the cell under this line, not a neighbour's.
            QCOMPARE(clicked, box->Id());
            QCOMPARE(boxes.shown.size(), 1);
            QCOMPARE(boxes.shown.at(0).title, QStringLiteral("Set %1").arg(Term(i % 2 ? BioTerm_Dam : BioTerm_Sire)));
        }
    }

    void menusNameTheAnimal_data()
    {
        QTest::addColumn<QString>("name");
        // An entry ending in dots shows a name that itself ends in a dot or an ellipsis with a
        // space added before the entry's dots.
        QTest::addColumn<QString>("beforeDots"); // as an entry ending in "..." shows it
        QTest::addColumn<QString>("atEnd");      // as an entry without them shows it
        QTest::newRow("short") << "Ashgrove Harvest Moon"
                               << "Ashgrove Harvest Moon"
                               << "Ashgrove Harvest Moon";
        // The long name keeps its start and end with one ellipsis between, the same in both
        // columns.
        QTest::newRow("long, shortened about one ellipsis")
            << "INT. CH. SH. CH. FT. CH. Brightwater Amber Dawn of Thornbury Hollyford and Merrowdale Bramble Buck "
               "of Kilnmoor Oakhill Ranger JW CDX TD CGC"
            << QStringLiteral("INT. CH. SH. CH. FT. CH. Brightwater Amber Dawn of Thornbury Holly\u2026moor Oakhill "
                              "Ranger JW CDX TD CGC")
            << QStringLiteral("INT. CH. SH. CH. FT. CH. Brightwater Amber Dawn of Thornbury Holly\u2026moor Oakhill "
                              "Ranger JW CDX TD CGC");
        QTest::newRow("ending with a dot") << "Ashgrove Harvest Moon Jr."
                                           << "Ashgrove Harvest Moon Jr. "
                                           << "Ashgrove Harvest Moon Jr.";
        QTest::newRow("ending with dots") << "Ashgrove Harvest Moon..."
                                          << "Ashgrove Harvest Moon... "
                                          << "Ashgrove Harvest Moon...";
        QTest::newRow("ending with an ellipsis") << QStringLiteral("Ashgrove Harvest Moon\u2026")
                                                 << QStringLiteral("Ashgrove Harvest Moon\u2026 ")
                                                 << QStringLiteral("Ashgrove Harvest Moon\u2026");
        QTest::newRow("long, ending with dots")
            << "Brightwater Amber Dawn of Thornbury Hollyford and Merrowdale Bramble Buck of Kilnmoor Oakhill Ranger "
               "the Second Jr..."
            << QStringLiteral("Brightwater Amber Dawn of Thornbury Hollyford and Merrowdale Bramb\u2026r Oakhill "
                              "Ranger the Second Jr... ")
            << QStringLiteral("Brightwater Amber Dawn of Thornbury Hollyford and Merrowdale Bramb\u2026r Oakhill "
                              "Ranger the Second Jr...");
    }
    // The menus that name the animal shown or a parent read cleanly: a long name is
    // shortened about one ellipsis and ends as the name does, and the entry's own
    // dots never run into the name's.
    void menusNameTheAnimal()
    {
        // The name is applied to both Subject and its sire, so the subject's and the parent's
        // menus are checked alike.
        QFETCH(QString, name);
        QFETCH(QString, beforeDots);
        QFETCH(QString, atEnd);
        SFamily family;
        family.Build();
        for (int recNo : {family.subject, family.sire})
        {
            CBioRegRecord copy(*family.reg->Animal(recNo));
            copy.SetName(name);
            family.reg->ReplaceRecord(recNo, QSharedPointer<CCmnRegRecord>(new CBioRegRecord(copy)), true);
        }
        // The register shows the name as it was set, so any shortening below comes from the menus.
        QCOMPARE(family.reg->RecordDisplayName(family.subject), name);
        // Details turned on, so the details box exists.
        SChartWindow chart(family.reg, family.subject, true);
        const QString sire = Term(BioTerm_Sire);
        // Opens the box's menu with an empty choice and returns its entries.
        const auto entries = [&chart](int boxId) {
            CTestMenuPick pick;
            pick.Choose(QString());
            chart.RightClick(boxId, pick);
            return pick.entries;
        };
        QCOMPARE(entries(chart.Form().TitleBoxId()).value(0), QStringLiteral("Edit %1...").arg(beforeDots));
        QCOMPARE(entries(chart.Form().DetailsBoxId()).value(0), QStringLiteral("Edit %1...").arg(beforeDots));
        QCOMPARE(entries(chart.Form().PhotoBoxId()).value(0), QStringLiteral("Set Photo For %1...").arg(beforeDots));
        const QStringList cell = entries(chart.CellBoxId(0, 0));
        // Indices follow the filled cell's menu: Edit, Display Pedigree Of, a separator, Select,
        // New, then Remove at index 5.
        QCOMPARE(cell.value(0), QStringLiteral("Edit %1 - %2...").arg(sire, beforeDots));
        QCOMPARE(cell.value(1), QStringLiteral("Display Pedigree Of %1 - %2").arg(sire, atEnd));
        QCOMPARE(cell.value(5), QStringLiteral("Remove %1 - %2...").arg(sire, beforeDots));
    }

    void emptyCellMenuWithoutSelect()
    {
        // Every animal is the subject or descends from it: no "Select".
        SFamily family;
        // A female subject and a female kid linked through the dam slot: the only other animal
        // descends from the subject.
        family.subject = family.Add(QStringLiteral("Subject"), BioSex_Female);
        family.kid = family.Add(QStringLiteral("Kid"), BioSex_Female);
        family.reg->SetParent(family.kid, 2, family.subject);
        SChartWindow chart(family.reg, family.subject);
        CTestMenuPick pick;
        pick.Choose(QString());
        chart.RightClick(chart.CellBoxId(0, 1), pick);
        // The empty dam cell's menu starts with New, then a separator; no Select entry comes
        // first.
        QCOMPARE(pick.entries.first(), QStringLiteral("New %1...").arg(Term(BioTerm_Dam)));
        QCOMPARE(pick.entries.at(1), QStringLiteral("-"));
    }

    void titleBox()
    {
        SFamily family;
        family.Build();
        SChartWindow chart(family.reg, family.subject);
        const QString animal = Term(BioTerm_Animal);
        CAnswerer boxes;
        CTestMenuPick pick;
        pick.Choose(QString());
        chart.RightClick(chart.Form().TitleBoxId(), pick);
        // Only the first eight entries of the title's menu are compared.
        QCOMPARE(pick.entries.mid(0, 8),
                 QStringList({QStringLiteral("Edit Subject..."), QStringLiteral("New %1...").arg(animal),
                              QStringLiteral("-"), QStringLiteral("Delete This %1...").arg(animal),
                              QStringLiteral("-"), QStringLiteral("Title Settings..."),
                              QStringLiteral("Header Settings..."), QStringLiteral("-")}));

        // A left click edits the subject.
        CTestDialogDriver dialogs;
        QString title;
        dialogs.Then([&](QDialog& d) {
            title = d.windowTitle();
            return CTestDialogDriver::Reject(d);
        });
        // A left click on the title opens the subject's record dialog.
        chart.LeftClick(chart.Form().TitleBoxId());
        QCOMPARE(title, QStringLiteral("%1 Details").arg(animal));

        // "New %1..." from the menu adds an animal and shows it.
        dialogs.Then(Type(QStringLiteral("Foal")));
        CTestMenuPick add;
        add.Choose(QStringLiteral("New %1...").arg(animal));
        chart.RightClick(chart.Form().TitleBoxId(), add);
        // The added animal becomes the chart's subject.
        const int foal = chart.iface->Subject();
        QVERIFY(foal != family.subject);
        QCOMPARE(family.reg->Animal(foal)->Name(), QStringLiteral("Foal"));
        QCOMPARE(chart.iface->RecordList().SelectionChangedRecNo(), foal);

        // "Delete This %1..." deletes the animal shown; the list then picks the next.
        boxes.Answer(QMessageBox::Yes);
        CTestMenuPick remove;
        remove.Choose(QStringLiteral("Delete This %1...").arg(animal));
        chart.RightClick(chart.Form().TitleBoxId(), remove);
        QVERIFY(!family.reg->Animal(foal));
        // The chart moves on to another animal, which the record list selects too.
        QVERIFY(chart.iface->Subject() > 0);
        QCOMPARE(chart.iface->RecordList().SelectionChangedRecNo(), chart.iface->Subject());
        QCOMPARE(dialogs.unexpected, 0);
        QCOMPARE(boxes.unexpected, 0);
    }

    // With no subject but animals in the file, the title asks; the remembered answer
    // renews the placeholder at once.
    void newPedigreeQuestion()
    {
        SFamily family;
        family.Build();
        SChartWindow chart(family.reg, family.subject);
        // Clearing the subject and refreshing makes the title a placeholder, whose click asks the
        // new pedigree question.
        chart.iface->StickyState()->nSubjectRecNo = 0;
        chart.Form().RefreshBoxData(CBioRegPedigree::StickyStateChangeHint_RecNoChange);
        chart.Form().UpdateLayout();
        CAnswerer boxes;
        CTestDialogDriver dialogs;
        // Yes, with the box ticked, leads to the select dialog below and is remembered.
        boxes.Answer(QMessageBox::Yes, true);
        dialogs.Then(Pick({family.kid}));
        chart.LeftClick(chart.Form().TitleBoxId());
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown.at(0).title, QStringLiteral("New Pedigree"));
        // The question offers a "don't ask" box.
        QCOMPARE(boxes.shown.at(0).checkBoxText.isEmpty(), false);
        // With the answer remembered, the placeholder asks to select an animal rather than asking
        // the question again.
        QCOMPARE(chart.iface->SubjectPlaceholderText(),
                 QStringLiteral("Click to select a %1").arg(Term(BioTerm_Animal, BioTermFlag_Lower)));
        QCOMPARE(chart.Form().Box(chart.Form().TitleBoxId())->PlaceholderText().contains(
                     QStringLiteral("Click to select a")),
                 true);
        QCOMPARE(chart.iface->Subject(), family.kid);
    }

    void emptyRegisterTitleAddsAtOnce()
    {
        SFamily family;
        // An empty register: there is no subject, which the chart reports as 0.
        SChartWindow chart(family.reg, -1);
        QCOMPARE(chart.iface->Subject(), 0);
        CAnswerer boxes;
        CTestDialogDriver dialogs;
        dialogs.Then(Type(QStringLiteral("First")));
        // With nothing to select, the title opens the record dialog at once, with no question.
        chart.LeftClick(chart.Form().TitleBoxId());
        QCOMPARE(boxes.shown.size(), 0);
        QCOMPARE(family.reg->RecordCount(), 1);
        // The new record becomes the subject.
        QCOMPARE(chart.iface->Subject(), family.reg->FirstRecordNo(0));
    }

    void photoAndDetailsBoxes()
    {
        SFamily family;
        family.Build();
        // Details turned on, so the details box exists.
        SChartWindow chart(family.reg, family.subject, true);
        const QString animal = Term(BioTerm_Animal);
        CTestMenuPick photo;
        photo.Choose(QString());
        chart.RightClick(chart.Form().PhotoBoxId(), photo);
        QCOMPARE(photo.entries.mid(0, 6),
                 QStringList({QStringLiteral("Set Photo For Subject..."), QStringLiteral("New %1...").arg(animal),
                              QStringLiteral("Delete %1...").arg(animal), QStringLiteral("-"),
                              QStringLiteral("Photo Settings..."), QStringLiteral("Header Settings...")}));
        CTestMenuPick details;
        details.Choose(QString());
        chart.RightClick(chart.Form().DetailsBoxId(), details);
        QCOMPARE(details.entries.mid(0, 6),
                 QStringList({QStringLiteral("Edit Subject..."), QStringLiteral("New %1...").arg(animal),
                              QStringLiteral("Delete %1...").arg(animal), QStringLiteral("-"),
                              QStringLiteral("Details Settings..."), QStringLiteral("Header Settings...")}));
        // A left click on the photo opens the record dialog on its Photo page.
        CTestDialogDriver dialogs;
        QString page;
        dialogs.Then([&](QDialog& d) {
            auto& tabs = static_cast<CBioRegRecordTabDialog&>(d);
            // A null current tab counts as some other page.
            page = tabs.CurrentTab() && tabs.CurrentTab() == static_cast<QWidget*>(tabs.PhotoTab())
                       ? QStringLiteral("Photo")
                       : QStringLiteral("other");
            return CTestDialogDriver::Reject(d);
        });
        chart.LeftClick(chart.Form().PhotoBoxId());
        QCOMPARE(page, QStringLiteral("Photo"));
    }

    // The boxes the chart leaves to the themed form: the background, the header and
    // footer rows and the ornaments; the box-properties commands are shown but not
    // yet available.
    void formBoxMenus()
    {
        SFamily family;
        family.Build();
        // Ornaments on and details off, so both header ornaments exist.
        SChartWindow chart(family.reg, family.subject, false, true);
        CBioRegPedigree& form = chart.Form();
        const QStringList tail{QStringLiteral("Background Settings..."), QStringLiteral("Pedigree Defaults")};
        const QString header = QStringLiteral("Header Settings...");
        const QString sep = QStringLiteral("-");
        // Each box with the exact entries its menu must show.
        const QList<QPair<int, QStringList>> cases{
            {form.RootBoxId(), tail},
            {form.HeaderBoxId(), QStringList{header, sep} + tail},
            {form.LeftHeaderOrnamentBoxId(), QStringList{QStringLiteral("Logo Settings..."), header, sep} + tail},
            {form.RightHeaderOrnamentBoxId(),
             QStringList{QStringLiteral("Right Logo Settings..."), header, sep} + tail},
        };
        for (const auto& c : cases)
        {
            QVERIFY(c.first > 0);
            CTestMenuPick pick;
            pick.Choose(QString());
            // Requests for these boxes reach the form as box events, so each is built by hand with
            // a screen position.
            QGraphicsSceneContextMenuEvent request(QEvent::GraphicsSceneContextMenu);
            request.setScreenPos(QPoint(100, 100));
            CCmnFormBoxEvent event;
            event.kind = CCmnFormBoxEvent::Kind_ContextMenu;
            event.boxId = c.first;
            event.pContextMenuEvent = &request;
            emit form.SignalBoxEvent(&event);
            QCOMPARE(pick.entries, c.second);
        }
        // While the interface is busy (its counter raised) a box event is ignored.
        CTestMenuPick ignored;
        ignored.Choose(QString());
        // Raises the interface's busy counter; the event emitted under it must open no menu.
        chart.iface->BlockSlots();
        {
            QGraphicsSceneContextMenuEvent request(QEvent::GraphicsSceneContextMenu);
            CCmnFormBoxEvent event;
            event.kind = CCmnFormBoxEvent::Kind_ContextMenu;
            event.boxId = form.RootBoxId();
            event.pContextMenuEvent = &request;
            emit form.SignalBoxEvent(&event);
        }
        // The counter is lowered and pending events run before the check, so a menu only delayed
        // would still be counted.
        chart.iface->UnblockSlots();
        QApplication::processEvents();
        QCOMPARE(ignored.shown, 0);

        // A plain click on an ornament opens its settings at once, no menu, no question.
        CAnswerer boxes;
        CTestDialogDriver dialogs;
        // A left-button press carried by a box event, as the form passes on a click.
        QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
        press.setButton(Qt::LeftButton);
        CCmnFormBoxEvent click;
        click.boxId = form.LeftHeaderOrnamentBoxId();
        click.pMouseEvent = &press;
        // The ornament's settings dialog is rejected, leaving the settings unchanged.
        dialogs.Then([](QDialog& dialog) { return CTestDialogDriver::Reject(dialog); });
        emit form.SignalBoxEvent(&click);
        QCOMPARE(boxes.shown.size(), 0);
        // Exactly one dialog opened, the ornament's settings.
        QCOMPARE(dialogs.dialogClasses, QStringList{"CCmnThemedFormHeaderOrnamentBoxPropertiesDialog"});
    }

    void doubleClickStaysOutOfTheOpenedWindow_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("gap"); // milliseconds between the two presses
        // Both gaps lie within the double-click interval, as the test checks first.
        for (int gap : {100, 350})
        {
            for (const char* box : {"title", "details", "photo", "logo", "right logo", "signature",
                                    "filled ancestor cell", "empty ancestor cell"})
                QTest::addRow("%s, %d ms", box, gap) << QString::fromLatin1(box) << gap;
        }
    }
    // A double-click on a box whose click opens a window under the pointer, which the
    // window system then tells where the pointer is: the second click acts on no
    // control of the window and leaves its focus where the window put it, so that what
    // the user types next goes where the window meant it to.
    void doubleClickStaysOutOfTheOpenedWindow()
    {
        QFETCH(QString, box);
        QFETCH(int, gap);
        QVERIFY(gap < QGuiApplication::styleHints()->mouseDoubleClickInterval());
        SFamily family;
        family.Build();
        // Details, ornaments and signature all turned on, so every box listed below exists.
        SChartWindow chart(family.reg, family.subject, true, true, true);
        // The window must be mapped before events are sent through its window handle.
        QVERIFY(QTest::qWaitForWindowExposed(&chart.window));
        CBioRegPedigree& form = chart.Form();
        const QMap<QString, int> boxIds{
            {QStringLiteral("title"), form.TitleBoxId()},
            {QStringLiteral("details"), form.DetailsBoxId()},
            {QStringLiteral("photo"), form.PhotoBoxId()},
            {QStringLiteral("logo"), form.LeftHeaderOrnamentBoxId()},
            {QStringLiteral("right logo"), form.RightHeaderOrnamentBoxId()},
            {QStringLiteral("signature"), form.LeftFooterOrnamentBoxId()},
            // The subject has a sire and no dam.
            {QStringLiteral("filled ancestor cell"), chart.CellBoxId(0, 0)},
            {QStringLiteral("empty ancestor cell"), chart.CellBoxId(0, 1)},
        };
        const int boxId = boxIds.value(box);
        QVERIFY(boxId > 0);
        // The point of the first click, in global coordinates.
        const QPoint global = chart.View()->viewport()->mapToGlobal(chart.BoxPoint(boxId));
        // Each row starts its timestamps 100000 ms later than the last, so no press of one row
        // falls within the double-click interval of another row's.
        static int s_time = 100000;
        s_time += 100000;
        const int first = s_time;

        // The rest of the double-click, with a control of the opened window under the
        // pointer that has not the focus.
        int opened = 0;
        QStringList acted;
        // Runs inside the opened window. It looks for a line edit or button that is enabled, takes
        // focus on a click, is visible, lacks the focus and is the widget found at its own centre.
        // A line edit is preferred over a button.
        const auto secondClick = [&](QWidget& window) {
            ++opened;
            QWidget* const focus = window.focusWidget();
            QWidget* control = nullptr;
            const QList<QWidget*> children = window.findChildren<QWidget*>();
            for (QWidget* child : children)
            {
                const bool fText = qobject_cast<QLineEdit*>(child) != nullptr;
                const bool fButton = qobject_cast<QAbstractButton*>(child) != nullptr;
                const QPoint centre = child->mapTo(&window, child->rect().center());
                if ((!fText && !fButton) || child == focus || !child->isEnabled()
                    || !(child->focusPolicy() & Qt::ClickFocus) || !child->isVisibleTo(&window)
                    || window.childAt(centre) != child)
                    continue;
                // A text rather than a button: a double-click in it would select a word.
                if (!control || (fText && !qobject_cast<QLineEdit*>(control)))
                    control = child;
            }
            if (!control)
            {
                acted << QStringLiteral("no control to click in %1").arg(window.windowTitle());
                return;
            }
            // Moves the window so the chosen control's centre lies under the pointer.
            window.move(window.pos() + global - control->mapToGlobal(control->rect().center()));
            auto* button = qobject_cast<QAbstractButton*>(control);
            auto* edit = qobject_cast<QLineEdit*>(control);
            // Cleared, so any selection or cursor move afterwards shows the second click reached
            // the text.
            if (edit)
            {
                edit->deselect();
                edit->setCursorPosition(0);
            }
            int clicks = 0;
            // Counts presses of the button during the second click.
            if (button)
                QObject::connect(button, &QAbstractButton::pressed, &window, [&clicks] { ++clicks; });
            // The first click's release, delivered to the chart's window 30 ms after its press
            // while the opened window is up.
            qt_handleMouseEvent(chart.window.windowHandle(), chart.window.windowHandle()->mapFromGlobal(global),
                                global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease, Qt::NoModifier,
                                first + 30);
            // The window system tells the opened window the pointer is over it, halfway through
            // the gap.
            TestTellPointerOver(window.windowHandle(), global, TestPointerNews_All, first + gap / 2);
            // The second press and release, on the opened window, at first + gap.
            TestClickAt(window.windowHandle(), global, first + gap);
            // The focus must stay where the window put it.
            if (window.focusWidget() != focus)
                acted << QStringLiteral("the focus went to %1")
                             .arg(window.focusWidget() ? window.focusWidget()->metaObject()->className() : "nothing");
            if (clicks > 0)
                acted << QStringLiteral("%1 was pressed").arg(button->text());
            if (edit && (edit->hasSelectedText() || edit->cursorPosition() != 0))
                acted << QStringLiteral("the text %1 was clicked").arg(edit->text());
        };

        // Questions are shown for real and get the second click; any button it chose is recorded.
        CShowingPresenter boxes([&](QMessageBox& question) {
            secondClick(question);
            if (question.clickedButton())
                acted << QStringLiteral("%1 was chosen").arg(question.clickedButton()->text());
        });
        CTestDialogDriver dialogs;
        // Each dialog gets the second click, then is rejected.
        dialogs.Then([&](QDialog& d) {
            secondClick(d);
            return CTestDialogDriver::Reject(d);
        });
        // The first click opens the window, and the handlers above run inside it.
        TestClickAt(chart.window.windowHandle(), global, first);
        // The second click did nothing in the opened window.
        QCOMPARE(acted, QStringList());
        // One window opened: the second click started no other.
        QCOMPARE(opened, 1);
        // Both parent links are unchanged.
        QCOMPARE(family.reg->Animal(family.subject)->Sire(), family.sire);
        QCOMPARE(family.reg->Animal(family.subject)->Dam(), 0);
    }

    // A middle click, and the press of a right click, do nothing by themselves.
    void otherButtonsIgnored()
    {
        SFamily family;
        family.Build();
        SChartWindow chart(family.reg, family.subject);
        CAnswerer boxes;
        CTestDialogDriver dialogs;
        CTestMenuPick pick;
        pick.Choose(QString());
        // A middle click on the sire's cell.
        QTest::mouseClick(chart.View()->viewport(), Qt::MiddleButton, Qt::NoModifier,
                          chart.BoxPoint(chart.CellBoxId(0, 0)));
        // Lets any delayed menu, question or dialog come before the checks.
        QApplication::processEvents();
        QCOMPARE(pick.shown, 0);
        QCOMPARE(boxes.shown.size(), 0);
        QCOMPARE(dialogs.dialogClasses.size(), 0);
    }
};

VORLIN_TEST_MAIN(BioRegChartClicksUiTest)
#include "BioRegChartClicksUiTest.moc"
