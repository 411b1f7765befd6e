#include "common/shell/CmnInbuiltSampleSelectDialog.h"

#include <QDir>
#include <QGridLayout>
#include <QStyle>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>
#include <cmath>

#include "common/text/CmnFileName.h"
#include "common/text/CmnTextFile.h"
#include "common/widgets/CmnDataExchange.h"
#include "common/widgets/CmnLabel.h"
#include "common/widgets/CmnListWidget.h"
#include "common/widgets/CmnWindowPlacement.h"
#include "common/widgets/CmnTextEdit.h"

namespace
{
const QString kNamePrefix = QStringLiteral("NAME ");
const QString kDataPrefix = QStringLiteral("DATA ");
const QString kSortPrefix = QStringLiteral("SORT ");
}

CCmnInbuiltSampleSelectDialog::CCmnInbuiltSampleSelectDialog(const QString& folder, QWidget* parent)
    : CCmnDialogEx(parent, CmnDefaultDialogFlags)
    , m_folder(folder)
    , m_title(tr("Examples"))
    , m_label(tr("Select an example"))
{
    ReadFolder();

    // The list reports its filling as changes; they are not the user's.
    CCmnSlotBlocker blocker(this);
    auto* grid = new QGridLayout;
    grid->addWidget(new CCmnLabel(QStringLiteral("%1:").arg(m_label), this), 0, 0);
    m_listWidget = new CCmnListWidget(this);
    for (const CEntry& entry : qAsConst(m_entries))
        m_listWidget->addItem(entry.displayName);
    grid->addWidget(m_listWidget, 1, 0);
    m_descriptionView = new CCmnTextEdit(this);
    m_descriptionView->setWordWrapMode(QTextOption::WordWrap);
    grid->addWidget(m_descriptionView, 1, 1);
    grid->setColumnStretch(1, 1);
    MainLayout()->addLayout(grid);

    connect(m_listWidget, &QListWidget::currentRowChanged, this,
            &CCmnInbuiltSampleSelectDialog::Slot_currentRowChanged_ListWidget);
    connect(m_listWidget, &QListWidget::itemDoubleClicked, this,
            &CCmnInbuiltSampleSelectDialog::Slot_itemDoubleClicked_ListWidget);

    setWindowTitle(m_title);
    m_listWidget->setCurrentRow(0);
    if (!m_entries.isEmpty())
        m_descriptionView->setText(m_entries.first().description);

    // The share of the screen it opens on: that of the window it belongs to.
    const QRect screen = CCmnWindowPlacement::OpeningArea(QPoint(-1, -1), parent);
    m_share = QSize(int(m_widthFraction * screen.width()), int(m_heightFraction * screen.height()));
    resize(m_share);
}

CCmnInbuiltSampleSelectDialog::~CCmnInbuiltSampleSelectDialog() = default;

QSize CCmnInbuiltSampleSelectDialog::OpeningSize(const QSize& room)
{
    QLayout* outer = layout();
    if (!outer || !room.isValid() || room.isEmpty())
        return CCmnDialogEx::OpeningSize(room);
    // The share of the screen the folder asks for is where the window starts: with
    // larger text the names and the descriptions need more room than that.
    const int listFrame = 2 * m_listWidget->frameWidth();
    int listHeight = listFrame;
    for (int row = 0; row < m_listWidget->count(); ++row)
        listHeight += m_listWidget->sizeHintForRow(row);
    // Each name on one line; an overlong one takes no more than half the screen.
    const int listWidth = qMin(m_listWidget->sizeHintForColumn(0) + listFrame, room.width() / 2);
    if (listWidth > m_listWidget->sizeHint().width())
        m_listWidget->setMinimumWidth(listWidth);
    outer->invalidate();
    outer->activate();
    // The description's text wraps at the view's width: the view is made as high as
    // the longest description needs there, so that none needs a scroll bar. On a
    // screen too low for that, the window widens, as far as the screen allows, until
    // the descriptions take few enough lines.
    const QSize least = minimumSizeHint();
    const int height = qMax(m_share.height(), least.height());
    const QSize size = CCmnOpeningFit::WidenUntilItFits(
        qMax(m_share.width(), least.width()), room,
        [this, height, listHeight](int width) { return HeightForDescriptions(width, height, listHeight); });
    // The window itself is laid out again at the size it is given.
    outer->setGeometry(rect());
    return size;
}

int CCmnInbuiltSampleSelectDialog::HeightForDescriptions(int width, int height, int listHeight)
{
    // The window's layout at that size, for the view's size there; the window keeps
    // its own size.
    layout()->setGeometry(QRect(0, 0, width, height));
    // Each description is measured in the view's own document, as the view lays it
    // out, at the width it has beside a scroll bar: a text measured at the whole width
    // that ends a pixel too low brings the scroll bar, and takes more lines beside it.
    const QRect text = m_descriptionView->contentsRect();
    const int beside = m_descriptionView->height() - text.height();
    const int bar = m_descriptionView->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_descriptionView);
    QTextDocument* document = m_descriptionView->document();
    int descriptionHeight = 0;
    for (const CEntry& entry : qAsConst(m_entries))
    {
        m_descriptionView->setText(entry.description);
        document->setTextWidth(qMax(1, text.width() - bar));
        descriptionHeight = qMax(descriptionHeight, int(std::ceil(document->size().height())) + beside);
    }
    const int row = m_listWidget->currentRow();
    m_descriptionView->setText(row >= 0 && row < m_entries.size() ? m_entries.at(row).description : QString());
    const int wanted = qMax(listHeight, descriptionHeight) - m_descriptionView->height();
    return height + qMax(0, wanted);
}

double CCmnInbuiltSampleSelectDialog::PercentToFraction(const QString& value)
{
    bool fOk = false;
    int percent = value.toInt(&fOk);
    if (!fOk)
        percent = 0;
    return std::min(std::max(percent, 10), 100) / 100.0;
}

bool CCmnInbuiltSampleSelectDialog::ParseInfoLines(const QStringList& lines, CEntry& entry)
{
    entry = CEntry();
    bool fName = false;
    bool fData = false;
    bool fSort = false;
    QStringList description;
    for (const QString& line : lines)
    {
        const QString prefix = line.left(kNamePrefix.size()).toUpper();
        const QString rest = line.mid(kNamePrefix.size()).trimmed();
        if (!fName && prefix == kNamePrefix)
        {
            entry.displayName = rest;
            fName = true;
        }
        else if (!fData && prefix == kDataPrefix)
        {
            entry.dataFileName = rest;
            fData = true;
        }
        else if (!fSort && prefix == kSortPrefix)
        {
            entry.sortKey = rest;
            fSort = true;
        }
        else
        {
            description.append(line);
        }
    }
    entry.description = description.join(QLatin1Char('\n'));
    if (entry.displayName.isEmpty() || entry.dataFileName.isEmpty())
        return false;
    if (entry.sortKey.isEmpty())
        entry.sortKey = entry.displayName;
    return true;
}

void CCmnInbuiltSampleSelectDialog::ReadFolder()
{
    // QDir lists a resource folder as well as a plain one.
    const QStringList names = QDir(m_folder).entryList(QDir::Files | QDir::Hidden, QDir::Unsorted);
    for (const QString& name : names)
    {
        const QString path = m_folder + QLatin1Char('/') + name;
        if (name.toLower() == QLatin1String("config.txt"))
        {
            for (const QString& line : CmnReadTextFileLines(path))
            {
                const int equals = line.indexOf(QLatin1Char('='));
                if (equals < 0)
                    continue;
                const QString key = line.left(equals).trimmed().toUpper();
                const QString value = line.mid(equals + 1).trimmed();
                if (key == QLatin1String("TITLE"))
                    m_title = value;
                else if (key == QLatin1String("LABEL"))
                    m_label = value;
                else if (key == QLatin1String("WIDTHPERCENT"))
                    m_widthFraction = PercentToFraction(value);
                else if (key == QLatin1String("HEIGHTPERCENT"))
                    m_heightFraction = PercentToFraction(value);
            }
        }
        else if (CmnFileExtension(name).toLower() == QLatin1String("info"))
        {
            CEntry entry;
            if (ParseInfoLines(CmnReadTextFileLines(path), entry))
                m_entries.append(entry);
        }
    }
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [](const CEntry& a, const CEntry& b) { return a.sortKey < b.sortKey; });
}

bool CCmnInbuiltSampleSelectDialog::DataExchange(CCmnDataExchange& context)
{
    if (context.IsSave())
    {
        const int row = m_listWidget->currentRow();
        if (row >= 0 && row < m_entries.size())
            m_selectedPath = m_folder + QLatin1Char('/') + m_entries.at(row).dataFileName;
        else
            m_selectedPath.clear();
    }
    return CCmnDialogEx::DataExchange(context);
}

void CCmnInbuiltSampleSelectDialog::SelectDataFile(const QString& dataFileName)
{
    for (int row = 0; row < m_entries.size(); ++row)
    {
        if (m_entries.at(row).dataFileName == dataFileName)
        {
            m_listWidget->setCurrentRow(row);
            m_descriptionView->setText(m_entries.at(row).description);
            return;
        }
    }
}

void CCmnInbuiltSampleSelectDialog::Slot_currentRowChanged_ListWidget(int nCurrentRow)
{
    if (SlotsBlocked())
        return;
    if (nCurrentRow >= 0 && nCurrentRow < m_entries.size())
        m_descriptionView->setText(m_entries.at(nCurrentRow).description);
}

void CCmnInbuiltSampleSelectDialog::Slot_itemDoubleClicked_ListWidget(QListWidgetItem* pItem)
{
    Q_UNUSED(pItem);
    if (SlotsBlocked())
        return;
    accept();
}
