/*
 * Shows an import column specification as a table: three setting rows (role, type, label) per
 * column, then read-only rows with the file's header and first data lines. Data exchange loads the
 * deduced or custom specification into the table, and on save reads the table back into the custom
 * one and validates it. The delegate hands every editor call to the panel. The role row and the
 * type row hold combo boxes that stay open, and a role change resets that column's type and label.
 * A slot blocker keeps the panel's own table changes from re-entering its slots. The column
 * buttons add, delete or move a column, then reselect it and rebuild the headers and sample rows.
 */
#include "breeding/import/BioAutomaticOrCustomImportColsPanel.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QAbstractItemView>
#include <QHeaderView>
#include <QItemSelection>
#include <QItemSelectionModel>
#include <QKeyEvent>

#include <limits>
#include "common/widgets/CmnWizard.h"

#include "breeding/import/BioImportColRoleControls.h"
#include "common/dates/CmnDate.h"
#include "common/dates/CmnDateControls.h"
#include "common/widgets/CmnCheckBox.h"
#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnDataExchange.h"
#include "common/widgets/CmnDx.h"
#include "common/widgets/CmnDxTypedNumber.h"
#include "common/widgets/CmnGridLayoutEx.h"
#include "common/widgets/CmnKeyEventEater.h"
#include "common/widgets/CmnLabel.h"
#include "common/widgets/CmnLineEdit.h"
#include "common/widgets/CmnPushButton.h"
#include "common/widgets/CmnTableWidget.h"

namespace
{
QString Tr(const char* text)
{
    return QCoreApplication::translate("BioAutomaticOrCustomImportColsPanel", text);
}

QString NotApplicable()
{
    return Tr("N/A");
}

// Read-only cells stay selectable, so clicking any cell can still select its whole column.
const Qt::ItemFlags kReadOnly = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
const Qt::ItemFlags kEditable = kReadOnly | Qt::ItemIsEditable;

QTableWidgetItem* MakeItem(const QString& text, Qt::ItemFlags flags)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(flags);
    return item;
}

// The header and data fields of the file are shown in blue, apart from the column
// settings above them.
QTableWidgetItem* MakeSampleItem(const QString& text)
{
    QTableWidgetItem* item = MakeItem(text, kReadOnly);
    item->setData(Qt::ForegroundRole, QBrush(QColor(0, 0, 192)));
    return item;
}
}

// ---- Delegate ---------------------------------------------------------------------

CBioAutomaticOrCustomImportColsPanelItemDelegate::CBioAutomaticOrCustomImportColsPanelItemDelegate(
    CBioAutomaticOrCustomImportColsPanel* panel, QObject* parent)
    : CCmnStyledItemDelegate(parent)
    , m_panel(panel)
{
}

// The delegate holds no logic of its own: each editor call goes to the panel, which picks the
// editor by row.
QWidget* CBioAutomaticOrCustomImportColsPanelItemDelegate::createEditor(QWidget* parent,
                                                                       const QStyleOptionViewItem&,
                                                                       const QModelIndex& index) const
{
    return m_panel->CreateEditor(parent, index);
}

void CBioAutomaticOrCustomImportColsPanelItemDelegate::setEditorData(QWidget* editor,
                                                                     const QModelIndex& index) const
{
    m_panel->SetEditorData(editor, index);
}

void CBioAutomaticOrCustomImportColsPanelItemDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                                                    const QModelIndex& index) const
{
    m_panel->SetModelData(editor, model, index);
}

bool CBioAutomaticOrCustomImportColsPanelItemDelegate::eventFilter(QObject* object, QEvent* event)
{
    // The role and type boxes stay open all the time, so Escape in one of them ends
    // no edit: it goes on to the wizard, which it cancels as on every other page.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape
        && qobject_cast<QComboBox*>(object))
        return false;
    return CCmnStyledItemDelegate::eventFilter(object, event);
}

// Connected to a combo box's activated signal: the open box writes its choice to the model at once
// but stays open.
void CBioAutomaticOrCustomImportColsPanelItemDelegate::SlotEmitCommitData()
{
    emit commitData(qobject_cast<QWidget*>(sender()));
}

// Connected to a line edit's editingFinished: the text is written and the edit ends.
void CBioAutomaticOrCustomImportColsPanelItemDelegate::SlotEmitCommitDataAndCloseEditor()
{
    auto* editor = qobject_cast<QWidget*>(sender());
    emit commitData(editor);
    emit closeEditor(editor);
}

// ---- Panel ------------------------------------------------------------------------

CBioAutomaticOrCustomImportColsPanel::CBioAutomaticOrCustomImportColsPanel(
    const QString& caption, const QString& helpPage, CBioImportColsSettings* settings, const QStringList* headers,
    const QList<QStringList>* dataLines, QBoxLayout* hostLayout, CCmnWizardPageEx* page)
    : CCmnAutomaticOrCustomPanel(0, &settings->Automatic, hostLayout)
    , m_settings(settings)
    , m_headers(headers)
    , m_dataLines(dataLines)
    , m_page(page)
{
    m_explanationText = caption;
    SetHelpPageName(helpPage);

    m_table = new CCmnTableWidget;
    // Parented to the table, so the delegate is deleted with it.
    m_delegate = new CBioAutomaticOrCustomImportColsPanelItemDelegate(this, m_table);
    m_table->setItemDelegate(m_delegate);
    // One whole column at a time is selected, which lets SelectedColumn read the column of the
    // first selected index.
    m_table->setSelectionBehavior(QAbstractItemView::SelectColumns);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Sections cannot be dragged, so the order on screen stays the logical order that GetColumn
    // and the buttons use.
    m_table->verticalHeader()->setSectionsMovable(false);
    m_table->horizontalHeader()->setSectionsMovable(false);
    // Rows tall and columns wide enough for the role and type boxes that stay open in
    // them; the widest role name sets the column width.
    {
        // A role box built only to be measured and deleted at once. For example, a hint of 150 by
        // 24 gives rows of at least 26 pixels and columns 154 wide.
        CCmnComboBox* probe = BioImportColRoleMakeComboBox(nullptr, QString(), nullptr);
        const QSize hint = probe->sizeHint();
        delete probe;
        m_table->verticalHeader()->setMinimumSectionSize(1);
        m_table->verticalHeader()->setDefaultSectionSize(qMax(hint.height() + 2, m_table->verticalHeader()->defaultSectionSize()));
        m_table->horizontalHeader()->setDefaultSectionSize(qMax(hint.width() + 4, 100));
    }
    // At least the column header, the field, type and label rows (the label row holds
    // the current cell, which the table scrolls to) and the scroll bar under them: on a
    // small screen the table gives the file's lines up to the controls under it and
    // scrolls them, rather than those controls being drawn over it.
    m_table->setMinimumHeight(m_table->verticalHeader()->defaultSectionSize() * 5);
    SetWhatsThis(m_table, QStringLiteral("TableWidget"));

    m_addButton = new CCmnPushButton(Tr("Add Column"));
    m_deleteButton = new CCmnPushButton(Tr("Delete Column"));
    m_leftButton = new CCmnPushButton(Tr("Move Column Left"));
    m_rightButton = new CCmnPushButton(Tr("Move Column Right"));
    // No button may become the default button when it has focus and take Enter for itself.
    for (CCmnPushButton* button : {m_addButton, m_deleteButton, m_leftButton, m_rightButton})
        button->setAutoDefault(false);
    SetWhatsThis(m_addButton, QStringLiteral("AddCol"));
    SetWhatsThis(m_deleteButton, QStringLiteral("DeleteCol"));
    SetWhatsThis(m_leftButton, QStringLiteral("LeftCol"));
    SetWhatsThis(m_rightButton, QStringLiteral("RightCol"));

    // A one-line edit with its label in front of it.
    const auto makeLabelledEdit = [this](CCmnLabel*& label, CCmnLineEdit*& edit, const QString& caption,
                                         int widthInChars, const QString& whatsThisKey) {
        label = new CCmnLabel(caption);
        edit = new CCmnLineEdit;
        edit->SetMinimumWidthInChars(widthInChars);
        label->setBuddy(edit);
        SetWhatsThis(edit, whatsThisKey);
    };
    m_caseSensitiveCheck = new CCmnCheckBox(Tr("Case Sensitive IDs"));
    SetWhatsThis(m_caseSensitiveCheck, QStringLiteral("CaseSensitiveIDs"));
    makeLabelledEdit(m_nullIdLabel, m_nullIdEdit, Tr("Null ID:"), 8, QStringLiteral("NullID"));
    m_addIdFieldCheck = new CCmnCheckBox(Tr("Create ID field"));
    SetWhatsThis(m_addIdFieldCheck, QStringLiteral("AddIDField"));

    makeLabelledEdit(m_maleLabel, m_maleEdit, Tr("Male sex:"), 12, QStringLiteral("MaleWords"));
    makeLabelledEdit(m_femaleLabel, m_femaleEdit, Tr("Female sex:"), 12, QStringLiteral("FemaleWords"));
    m_dateFormatLabel = new CCmnLabel(Tr("Date format:"));
    m_dateFormatCombo = CmnMakeDateFormatComboBox(CCmnDate::OutputFormats(), true, false, CCmnDate::Today(), nullptr);
    // Remembered so that SelectDatePattern can remove any extra pattern it puts at the front of
    // the box.
    m_nOfferedDatePatterns = m_dateFormatCombo->count();
    // The box is as wide as a pattern with its example; its list shows the whole items.
    m_dateFormatCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_dateFormatCombo->setMinimumContentsLength(22);
    // The open list is as wide as its widest item plus 24 pixels, so it can be wider than the
    // closed box.
    m_dateFormatCombo->view()->setMinimumWidth(m_dateFormatCombo->view()->sizeHintForColumn(0) + 24);
    m_dateFormatLabel->setBuddy(m_dateFormatCombo);
    SetWhatsThis(m_dateFormatCombo, QStringLiteral("DateFormat"));
    m_addLineNumberFieldCheck = new CCmnCheckBox(Tr("Create line number field"));
    SetWhatsThis(m_addLineNumberFieldCheck, QStringLiteral("AddLineNumberField"));

    // Four short rows under the table, so that the page fits a small screen: the
    // column buttons, the ID options, the sex words, the date format.
    auto* grid = new CCmnGridLayoutEx;
    // The table spans both grid columns in row 0, the only row that stretches, so it gets whatever
    // height the page spares.
    grid->AddWidget(m_table, 0, 0, 1, 2);
    const QList<QList<QWidget*>> rows{
        {m_addButton, m_deleteButton, m_leftButton, m_rightButton},
        {m_caseSensitiveCheck, m_nullIdLabel, m_nullIdEdit, m_addIdFieldCheck},
        {m_maleLabel, m_maleEdit, m_femaleLabel, m_femaleEdit},
        {m_dateFormatLabel, m_dateFormatCombo, m_addLineNumberFieldCheck},
    };
    // Each group goes into its own horizontal layout under the table, and the trailing stretch
    // packs it to the left.
    int gridRow = 1;
    for (const QList<QWidget*>& widgets : rows)
    {
        auto* row = new QHBoxLayout;
        for (QWidget* widget : widgets)
            row->addWidget(widget);
        row->addStretch(1);
        grid->AddLayout(row, gridRow++, 0, 1, 2);
    }
    grid->setRowStretch(0, 1);

    // Item changes reach Slot_itemChanged, which reacts only to the role row.
    connect(m_table, &QTableWidget::itemChanged, this, &CBioAutomaticOrCustomImportColsPanel::Slot_itemChanged);
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CBioAutomaticOrCustomImportColsPanel::Slot_selectionChanged);
    connect(m_addButton, &QAbstractButton::clicked, this, &CBioAutomaticOrCustomImportColsPanel::Slot_clicked_AddColumn);
    connect(m_deleteButton, &QAbstractButton::clicked, this,
            &CBioAutomaticOrCustomImportColsPanel::Slot_clicked_DeleteColumn);
    connect(m_leftButton, &QAbstractButton::clicked, this,
            &CBioAutomaticOrCustomImportColsPanel::Slot_clicked_LeftColumn);
    connect(m_rightButton, &QAbstractButton::clicked, this,
            &CBioAutomaticOrCustomImportColsPanel::Slot_clicked_RightColumn);

    // The same key event eater is handed to every line editor that CreateEditor makes.
    m_keyEventEater = new CCmnKeyEventEater(this);
    if (page)
        page->installEventFilter(m_keyEventEater);

    CreateContents(grid);
    SetInitialFocusWidget(CheckBox());
}

// ---- Moving the column specification between the table and the choice -----------------------

bool CBioAutomaticOrCustomImportColsPanel::DataExchange(CCmnDataExchange& context)
{
    // On load the columns are deduced afresh from the file every time, and the table shows the
    // custom specification unless the settings say automatic. On save, a refusal returns before
    // the base class stores the mode.
    if (context.IsLoad())
    {
        DeduceColumns();
        ExchangeSpec(context, !m_settings->Automatic);
    }
    else if (!ExchangeSpec(context, IsCustom()))
        return false;
    return CCmnAutomaticOrCustomPanel::DataExchange(context);
}

// Missing headers or data lines count as empty lists. The last deduced date format goes in with
// them.
void CBioAutomaticOrCustomImportColsPanel::DeduceColumns()
{
    CBioImportColsSpec deduced;
    deduced.Deduce(m_headers ? *m_headers : QStringList(), m_dataLines ? *m_dataLines : QList<QStringList>(),
                   m_settings->Deduced.DateFormat);
    m_settings->Deduced = deduced;
    // When CustomFromDeduced is set, the custom columns follow the file too, and earlier edits to
    // them are replaced.
    if (m_settings->CustomFromDeduced)
        m_settings->Custom = deduced;
}

// fCustom picks which specification the table mirrors. On load that one is written into the table;
// on save only the custom one is read back, since the deduced one is never edited.
bool CBioAutomaticOrCustomImportColsPanel::ExchangeSpec(CCmnDataExchange& context, bool fCustom)
{
    CBioImportColsSpec& spec = fCustom ? m_settings->Custom : m_settings->Deduced;
    if (context.IsLoad())
    {
        {
            // Keeps Slot_itemChanged and the button slots from reacting while the table is
            // rebuilt.
            CCmnSlotBlocker blocker(this);
            // Dropping to zero columns first removes every old item and persistent editor, so
            // nothing of the previous specification remains.
            m_table->setColumnCount(0);
            m_table->setColumnCount(spec.Columns.size());
            for (int i = 0; i < spec.Columns.size(); ++i)
                SetColumn(i, spec.Columns.at(i));
            UpdateColumnHeaders();
            FillInputRows();
            // The first column starts selected, so the delete and move buttons have a target.
            if (!spec.Columns.isEmpty())
                SelectColumn(0);
        }
        ExchangeOptions(context, spec);
        SelectDatePattern(spec.DateFormat);
        EnableEditors();
        UpdateButtons();
        return true;
    }

    // Automatic mode stores nothing, because the deduced specification is rebuilt on each load.
    if (!fCustom)
        return true;
    QList<CBioImportColsSpec::CColumn> columns;
    for (int i = 0; i < m_table->columnCount(); ++i)
        columns.append(GetColumn(i));
    // The columns are stored before the checks, so a refused save still keeps the user's edits in
    // the custom specification.
    spec.Columns = columns;
    // A null ID that whole-number IDs cannot have is refused in its own box, the
    // text kept as typed.
    if (spec.IntegerIds() && !context.NoChecks() && !m_nullIdEdit->text().trimmed().isEmpty()
        && !CmnDxTypedNumber(context, m_nullIdEdit, Tr("Null ID"), true, double(std::numeric_limits<qint64>::min()),
                             double(std::numeric_limits<qint64>::max()), 0, nullptr))
        return false;
    // An empty text means the specification passes. Otherwise its message is shown, with the table
    // as the widget it refers to.
    const QString problem = spec.Validate();
    if (!problem.isEmpty())
        return CCmnDataExchange::Fail(context, problem, QString(), QString(), QString(), m_table);
    ExchangeOptions(context, spec);
    // With no current item the date format is saved as an empty text.
    spec.DateFormat = m_dateFormatCombo->currentIndex() < 0 ? QString()
                                                             : m_dateFormatCombo->currentData(Qt::UserRole).toString();
    return true;
}

// Each call runs in the direction of the context: from the specification to the controls on load,
// and back on save. The three texts are trimmed.
void CBioAutomaticOrCustomImportColsPanel::ExchangeOptions(CCmnDataExchange& context, CBioImportColsSpec& layout)
{
    CmnDxButton(context, layout.CaseSensitiveIDs, m_caseSensitiveCheck);
    CmnDxButton(context, layout.AddIDField, m_addIdFieldCheck);
    CmnDxButton(context, layout.AddLineNumberField, m_addLineNumberFieldCheck);
    CmnDxLineEdit(context, layout.NullID, m_nullIdEdit, CmnDx_Trim);
    CmnDxLineEdit(context, layout.MaleWords, m_maleEdit, CmnDx_Trim);
    CmnDxLineEdit(context, layout.FemaleWords, m_femaleEdit, CmnDx_Trim);
}

void CBioAutomaticOrCustomImportColsPanel::SelectDatePattern(const QString& pattern)
{
    CCmnSlotBlocker blocker(this);
    // A pattern inserted by an earlier call always sits at index 0, so removing from the front
    // down to the offered count takes it away.
    while (m_dateFormatCombo->count() > m_nOfferedDatePatterns)
        m_dateFormatCombo->removeItem(0);
    int index = -1;
    for (int i = 0; i < m_dateFormatCombo->count(); ++i)
    {
        if (m_dateFormatCombo->itemData(i, Qt::UserRole).toString() == pattern)
        {
            index = i;
            break;
        }
    }
    // A pattern that is not offered is added at the top. For example, "dd[.]MM" shows as "dd.MM",
    // while the item data keeps the brackets for saving. An empty pattern with no match leaves the
    // box with no current item.
    if (index < 0 && !pattern.isEmpty())
    {
        // A pattern of the same look as the offered ones: shown without its brackets.
        QString shown = pattern;
        shown.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
        m_dateFormatCombo->insertItem(0, shown, pattern);
        index = 0;
    }
    m_dateFormatCombo->setCurrentIndex(index);
}

// ---- Modes --------------------------------------------------------------------------

void CBioAutomaticOrCustomImportColsPanel::EnableCustomControls(bool fEnable)
{
    CCmnAutomaticOrCustomPanel::EnableCustomControls(fEnable);
    // Read by EnableEditors, PrepareComboEditor and UpdateButtons, which follow the mode through
    // it.
    m_fEditable = fEnable;
    // The table stays usable in automatic mode, so that the deduced columns of a wide
    // file can be scrolled to and read; only its editors follow the mode.
    m_table->setEnabled(true);
    // AnyKeyPressed lets typing start an edit of a label cell in custom mode.
    m_table->setEditTriggers(fEnable ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                           | QAbstractItemView::AnyKeyPressed
                                     : QAbstractItemView::NoEditTriggers);
    EnableEditors();
    UpdateButtons();
}

// Only the role and type rows hold persistent editors, so only they are switched here; the label
// cells follow the edit triggers.
void CBioAutomaticOrCustomImportColsPanel::EnableEditors()
{
    for (int i = 0; i < m_table->columnCount(); ++i)
    {
        for (int row : {int(Row_Role), int(Row_Type)})
        {
            if (QWidget* editor = m_table->indexWidget(m_table->model()->index(row, i)))
                editor->setEnabled(m_fEditable);
        }
    }
}

// Leaving custom mode first saves the table into the custom specification. The table is then
// reloaded from the specification of the new mode, so switching back shows the edits again.
void CBioAutomaticOrCustomImportColsPanel::OnCustomChanged(bool fCustom)
{
    if (!fCustom)
    {
        // The columns are kept as custom ones even when they do not pass the check;
        // its message is shown but does not stop the switch.
        CCmnDataExchange save(true, m_page ? m_page->Wizard() : nullptr, m_page);
        ExchangeSpec(save, true);
    }
    CCmnDataExchange load(false, m_page ? m_page->Wizard() : nullptr, m_page);
    ExchangeSpec(load, fCustom);
}

// ---- Table --------------------------------------------------------------------------

void CBioAutomaticOrCustomImportColsPanel::SetColumn(int index, const CBioImportColsSpec::CColumn& column)
{
    CCmnSlotBlocker blocker(this);
    QTableWidgetItem* role = MakeItem(BioImportColRoleName(column.Role), kEditable);
    role->setData(Qt::UserRole, column.Role);
    // The three setting rows must exist before items go in, and the table has no rows when its
    // first column is set.
    if (m_table->rowCount() < Row_FirstSample)
        m_table->setRowCount(Row_FirstSample);
    m_table->setItem(Row_Role, index, role);
    // The role box stays open permanently, so the role changes with one choice from the list.
    m_table->openPersistentEditor(role);
    SetColumnTypeAndLabel(index, column);
}

void CBioAutomaticOrCustomImportColsPanel::SetColumnTypeAndLabel(int index, const CBioImportColsSpec::CColumn& column)
{
    CCmnSlotBlocker blocker(this);
    QTableWidgetItem* type = MakeItem(BioImportColTypeName(column.Type), kEditable);
    type->setData(Qt::UserRole, column.Type);
    const bool fUserField = column.Role == BioImportColRole_UserField;
    // Only a user field has a label of its own. Other roles show the N/A text, and GetColumn reads
    // that text back as their label.
    QTableWidgetItem* label = fUserField ? MakeItem(column.Label, kEditable) : MakeItem(NotApplicable(), kReadOnly);
    // The persistent editor over the old type item is closed before setItem replaces that item.
    if (QTableWidgetItem* old = m_table->item(Row_Type, index))
        m_table->closePersistentEditor(old);
    // A role with only one allowed type gets a read-only type cell and no box. Two or more allowed
    // types open a box that lists only those types.
    const bool fChoice = BioImportColAllowedTypes(column.Role).size() >= 2;
    if (!fChoice)
        type->setFlags(kReadOnly);
    m_table->setItem(Row_Type, index, type);
    if (fChoice)
        m_table->openPersistentEditor(type);
    m_table->setItem(Row_Label, index, label);
}

// The role and type come from each item's UserRole data, not its text. A missing item leaves the
// column's default value.
CBioImportColsSpec::CColumn CBioAutomaticOrCustomImportColsPanel::GetColumn(int index) const
{
    CBioImportColsSpec::CColumn column;
    if (QTableWidgetItem* role = m_table->item(Row_Role, index))
        column.Role = role->data(Qt::UserRole).toInt();
    if (QTableWidgetItem* type = m_table->item(Row_Type, index))
        column.Type = type->data(Qt::UserRole).toInt();
    if (QTableWidgetItem* label = m_table->item(Row_Label, index))
        column.Label = label->text();
    return column;
}

void CBioAutomaticOrCustomImportColsPanel::FillInputRows()
{
    CCmnSlotBlocker blocker(this);
    const QStringList headers = m_headers ? *m_headers : QStringList();
    const QList<QStringList> lines = m_dataLines ? *m_dataLines : QList<QStringList>();
    // With a header and one line more than kShownDataLines, the table gets the setting rows, a
    // header row, kShownDataLines data rows and one row of "...".
    const int shown = qMin(lines.size(), int(kShownDataLines));
    const bool fMore = lines.size() > kShownDataLines;
    const bool fHeader = !headers.isEmpty();
    const int columns = m_table->columnCount();

    m_table->setRowCount(Row_FirstSample + (fHeader ? 1 : 0) + shown + (fMore ? 1 : 0));
    QStringList labels{Tr("Field"), Tr("Type"), Tr("Label")};
    int row = Row_FirstSample;
    // A row of the file's fields under the column settings; a column the line has no
    // field for shows the missing text.
    const auto addSampleRow = [&](const QString& label, const QStringList& fields, const QString& missing) {
        labels.append(label);
        for (int c = 0; c < columns; ++c)
            m_table->setItem(row, c, MakeSampleItem(fields.value(c, missing)));
        ++row;
    };
    if (fHeader)
        addSampleRow(Tr("Input Header"), headers, QString());
    for (int i = 0; i < shown; ++i)
        addSampleRow(Tr("Input Data"), lines.at(i), QString());
    if (fMore)
        addSampleRow(Tr("Input Data"), QStringList(), QStringLiteral("..."));
    m_table->setVerticalHeaderLabels(labels);
    QHeaderView* vertical = m_table->verticalHeader();
    // Every row keeps a fixed height except the trailing "..." row, which the user may resize.
    for (int r = 0; r < m_table->rowCount(); ++r)
        vertical->setSectionResizeMode(r, (fMore && r == m_table->rowCount() - 1) ? QHeaderView::Interactive
                                                                                 : QHeaderView::Fixed);
}

void CBioAutomaticOrCustomImportColsPanel::UpdateColumnHeaders()
{
    QStringList labels;
    for (int c = 0; c < m_table->columnCount(); ++c)
        labels.append(Tr("Col %1").arg(c + 1));
    m_table->setHorizontalHeaderLabels(labels);
}

// Column and single selection put every selected index in one column, so the first one tells
// which. The result is -1 when nothing is selected.
int CBioAutomaticOrCustomImportColsPanel::SelectedColumn() const
{
    const QModelIndexList selected = m_table->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().column();
}

// Frame, row header and the summed column widths by frame, column header and the summed row
// heights: the size at which the table needs no scrolling.
QSize CBioAutomaticOrCustomImportColsPanel::TableSizeForAllCells() const
{
    const QHeaderView* horizontal = m_table->horizontalHeader();
    const QHeaderView* vertical = m_table->verticalHeader();
    const int frame = 2 * m_table->frameWidth();
    return QSize(frame + (vertical->isVisibleTo(m_table) ? vertical->sizeHint().width() : 0) + horizontal->length(),
                 frame + (horizontal->isVisibleTo(m_table) ? horizontal->sizeHint().height() : 0) + vertical->length());
}

void CBioAutomaticOrCustomImportColsPanel::SelectColumn(int index)
{
    if (index < 0 || index >= m_table->columnCount())
    {
        // An out-of-range index, such as -1 after the last column is deleted, clears the
        // selection.
        m_table->clearSelection();
        return;
    }
    // Selected without making its top cell the current one: the toolkit gives the
    // keyboard to the drop-down standing in a current cell, so a column chosen by the
    // program would take the focus into its Field box, where the wheel then changes
    // it. The label, current instead, has no drop-down.
    const QAbstractItemModel* model = m_table->model();
    m_table->selectionModel()->select(
        QItemSelection(model->index(0, index), model->index(m_table->rowCount() - 1, index)),
        QItemSelectionModel::ClearAndSelect);
    m_table->setCurrentCell(Row_Label, index, QItemSelectionModel::NoUpdate);
}

// Example: with 3 columns and index 2 selected, Right is off because no column follows, and Left
// is on.
void CBioAutomaticOrCustomImportColsPanel::UpdateButtons()
{
    const int selected = SelectedColumn();
    const int count = m_table->columnCount();
    m_addButton->setEnabled(m_fEditable);
    m_deleteButton->setEnabled(m_fEditable && selected >= 0);
    m_leftButton->setEnabled(m_fEditable && selected > 0);
    m_rightButton->setEnabled(m_fEditable && selected >= 0 && selected < count - 1);
}

// ---- Editors ------------------------------------------------------------------------

QWidget* CBioAutomaticOrCustomImportColsPanel::CreateEditor(QWidget* parent, const QModelIndex& index)
{
    // The role row gets a box of all roles, the type row a box of the types its column's role
    // allows, and any other editable cell a line edit.
    if (index.row() == Row_Role)
        return PrepareComboEditor(BioImportColRoleMakeComboBox(nullptr, QString(), parent));
    if (index.row() == Row_Type)
    {
        const QTableWidgetItem* role = m_table->item(Row_Role, index.column());
        // A missing role item falls back to role 0.
        const QList<int> types = BioImportColAllowedTypes(role ? role->data(Qt::UserRole).toInt() : 0);
        return PrepareComboEditor(BioImportColTypeMakeComboBox(&types, QString(), parent));
    }
    auto* edit = new CCmnLineEdit(parent);
    connect(edit, &QLineEdit::editingFinished, m_delegate,
            &CBioAutomaticOrCustomImportColsPanelItemDelegate::SlotEmitCommitDataAndCloseEditor);
    edit->SetKeyEventEater(m_keyEventEater);
    return edit;
}

CCmnComboBox* CBioAutomaticOrCustomImportColsPanel::PrepareComboEditor(CCmnComboBox* combo)
{
    connect(combo, QOverload<int>::of(&QComboBox::activated), m_delegate,
            &CBioAutomaticOrCustomImportColsPanelItemDelegate::SlotEmitCommitData);
    // In automatic mode a new box starts disabled; EnableEditors switches the open boxes when the
    // mode changes.
    combo->setEnabled(m_fEditable);
    return combo;
}

void CBioAutomaticOrCustomImportColsPanel::SetEditorData(QWidget* editor, const QModelIndex& index)
{
    if (index.row() == Row_Role || index.row() == Row_Type)
    {
        if (auto* combo = qobject_cast<QComboBox*>(editor))
        {
            CCmnSlotBlocker blocker(this);
            // The box shows the entry whose data equals the cell's UserRole value. With no match
            // it has no current entry, which SetModelData then ignores.
            combo->setCurrentIndex(combo->findData(index.data(Qt::UserRole), Qt::UserRole));
        }
        return;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
        edit->setText(index.data(Qt::DisplayRole).toString());
}

void CBioAutomaticOrCustomImportColsPanel::SetModelData(QWidget* editor, QAbstractItemModel* model,
                                                        const QModelIndex& index)
{
    if (index.row() == Row_Role || index.row() == Row_Type)
    {
        auto* combo = qobject_cast<QComboBox*>(editor);
        // A box with no current entry writes nothing.
        if (!combo || combo->currentIndex() < 0)
            return;
        const bool fRole = index.row() == Row_Role;
        const int value = fRole ? BioImportColRoleFromComboBox(combo) : BioImportColTypeFromComboBox(combo);
        {
            // Value and text change together; the role change then follows once,
            // even when two roles read alike in the terminology in force.
            QSignalBlocker blocker(model);
            model->setData(index, value, Qt::UserRole);
            model->setData(index, fRole ? BioImportColRoleName(value) : BioImportColTypeName(value),
                           Qt::DisplayRole);
        }
        // The model's signals were blocked while the cell changed, so the view is repainted by
        // hand.
        m_table->viewport()->update();
        if (fRole)
            Slot_itemChanged(m_table->item(index.row(), index.column()));
        return;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
        model->setData(index, edit->text(), Qt::DisplayRole);
}

// ---- Slots --------------------------------------------------------------------------

void CBioAutomaticOrCustomImportColsPanel::Slot_itemChanged(QTableWidgetItem* item)
{
    // Acts only on changes to the role row that arrive outside a slot blocker.
    if (SlotsBlocked() || !item || item->row() != Row_Role)
        return;
    CCmnSlotBlocker blocker(this);
    const int index = item->column();
    CBioImportColsSpec::CColumn column = GetColumn(index);
    const QList<int> allowed = BioImportColAllowedTypes(column.Role);
    // A type the new role does not allow becomes the first allowed one, or text when the role
    // allows none. The type and label cells are then rebuilt to match.
    if (!allowed.contains(column.Type))
        column.Type = allowed.value(0, BioImportColType_Text);
    SetColumnTypeAndLabel(index, column);
}

void CBioAutomaticOrCustomImportColsPanel::Slot_selectionChanged(const QItemSelection&, const QItemSelection&)
{
    UpdateButtons();
}

void CBioAutomaticOrCustomImportColsPanel::Slot_clicked_AddColumn()
{
    if (SlotsBlocked())
        return;
    CCmnSlotBlocker blocker(this);
    const int selected = SelectedColumn();
    // A new column goes right after the selected one, or at the end when none is selected.
    const int position = selected >= 0 ? selected + 1 : m_table->columnCount();
    m_table->insertColumn(position);
    CBioImportColsSpec::CColumn column;
    column.Role = BioImportColRole_UserField;
    column.Type = BioImportColType_Text;
    column.Label = Tr("New Column");
    SetColumn(position, column);
    ColumnsChanged(position);
}

void CBioAutomaticOrCustomImportColsPanel::Slot_clicked_DeleteColumn()
{
    if (SlotsBlocked())
        return;
    CCmnSlotBlocker blocker(this);
    const int selected = SelectedColumn();
    if (selected < 0)
        return;
    m_table->removeColumn(selected);
    // Selects the column now at the deleted position, or the new last one. With no columns left
    // this is -1, which clears the selection.
    ColumnsChanged(qMin(selected, m_table->columnCount() - 1));
}

void CBioAutomaticOrCustomImportColsPanel::Slot_clicked_LeftColumn()
{
    MoveSelectedColumn(-1);
}

void CBioAutomaticOrCustomImportColsPanel::Slot_clicked_RightColumn()
{
    MoveSelectedColumn(+1);
}

// A move removes the column and inserts its settings again at the target. The sample rows are
// refilled afterwards by position, so the file's fields stay where they are while the settings
// move.
void CBioAutomaticOrCustomImportColsPanel::MoveSelectedColumn(int step)
{
    if (SlotsBlocked())
        return;
    CCmnSlotBlocker blocker(this);
    const int selected = SelectedColumn();
    const int target = selected + step;
    if (selected < 0 || target < 0 || target >= m_table->columnCount())
        return;
    const CBioImportColsSpec::CColumn column = GetColumn(selected);
    m_table->removeColumn(selected);
    m_table->insertColumn(target);
    SetColumn(target, column);
    ColumnsChanged(target);
}

// Runs after every change to the set of columns. The selection comes first so the buttons follow
// it, then the headers are renumbered from Col 1 and the sample rows are rebuilt to the new column
// count.
void CBioAutomaticOrCustomImportColsPanel::ColumnsChanged(int selectColumn)
{
    SelectColumn(selectColumn);
    UpdateButtons();
    UpdateColumnHeaders();
    FillInputRows();
}
