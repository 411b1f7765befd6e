// The record lists at breeder scale: 100,000 animals in the find panel beside the
// chart and in the record select dialog. Attaching the index to a shown list,
// typing into the Find box (every keystroke selects the first matching name and
// scrolls to it), selecting the record the chart shows, and typing into the select
// dialog's list, whose type-ahead asks the model for the first matching row; for
// comparison, the toolkit's own row-by-row search of the same model.
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QListView>
#include <QTextStream>

#include <algorithm>
#include <cstring>

#include "common/fieldconfig/CmnRegFindPanel.h"
#include "common/fieldconfig/CmnRegRecordSelectDialogModel.h"
#include "common/register/CmnReg.h"
#include "common/register/CmnRegIndex.h"
#include "common/widgets/CmnLineEdit.h"
#include "common/widgets/CmnListView.h"
#include "common/widgets/CmnWidget.h"

namespace
{
class CBenchRecord : public CCmnRegRecord
{
public:
    CBenchRecord(CCmnReg* reg, const QString& name)
        : CCmnRegRecord(reg)
        , m_name(name)
    {
    }
    const QString& Name() const override { return m_name; }
    QString m_name;
};

class CBenchReg : public CCmnReg
{
public:
    CCmnRegRecord* NewRecord() override { return new CBenchRecord(this, QString()); }
    QList<CCmnRegIndex*> AllIndexes() const override { return {const_cast<CCmnRegIndex*>(&m_all)}; }
    QList<CCmnRegIndex*> IndexesOfRecord(const CCmnRegRecord*) const override
    {
        return {const_cast<CCmnRegIndex*>(&m_all)};
    }
    CCmnRegIndex* IndexForFilter(int) const override { return const_cast<CCmnRegIndex*>(&m_all); }
    CCmnRegIndex m_all;
};

QString Name(int i)
{
    static const char* const words[] = {"Ch. ", "Ébène ", "Lady ", "", "Sir ", "Willow ", "Smith's ", "Brook "};
    return QString::fromUtf8(words[i % 8]) + QStringLiteral("Rosemary %1 of Elm").arg((i * 7919) % 1000003);
}

double Us(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e3;
}

struct CStats
{
    void Add(double us)
    {
        total += us;
        worst = std::max(worst, us);
        ++count;
    }
    double Mean() const { return count ? total / count : 0; }
    double total = 0;
    double worst = 0;
    int count = 0;
};
} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool smoke = argc > 1 && std::strcmp(argv[1], "--smoke") == 0;
    const int count = smoke ? 2000 : 100000;
    const int typedNames = smoke ? 20 : 500;
    QTextStream out(stdout);
    QElapsedTimer timer;

    CBenchReg reg;
    for (int i = 1; i <= count; ++i)
        reg.AddRecordQuietly(QSharedPointer<CCmnRegRecord>(new CBenchRecord(&reg, Name(i))));
    reg.RebuildIndexes();

    // ---- The find panel beside the chart
    CCmnRegFindPanel panel;
    QScopedPointer<CCmnWidget> widget(panel.CreateWidget());
    widget->resize(300, 700);
    widget->show();
    QApplication::processEvents();
    timer.start();
    panel.SetIndex(&reg.m_all);
    panel.SetTerms(QStringLiteral("animal"), QStringLiteral("animals"));
    QApplication::processEvents();
    out << "Find panel: " << count << " names attached and laid out in " << Us(timer) / 1000 << " ms\n";

    // Typing whole names letter by letter: each keystroke changes the box, and the
    // owner's reaction selects the first match and scrolls to it; the list repaints.
    CStats find;
    CStats findAndPaint;
    for (int n = 0; n < typedNames; ++n)
    {
        const QString name = Name(1 + (n * 104729) % count);
        for (int length = 1; length <= name.size(); ++length)
        {
            timer.restart();
            panel.FindEdit()->setText(name.left(length));
            panel.FindText(panel.FindEdit()->text());
            find.Add(Us(timer));
            QApplication::processEvents();
            findAndPaint.Add(Us(timer));
        }
    }
    out << "Find box: " << find.count << " keystrokes, " << find.Mean() << " us each on average (worst "
        << find.worst << " us); with the list repainted " << findAndPaint.Mean() << " us (worst "
        << findAndPaint.worst << " us)\n";

    CStats select;
    for (int n = 0; n < typedNames; ++n)
    {
        const int recNo = 1 + (n * 7919) % count;
        timer.restart();
        panel.SelectRecNo(&reg, recNo);
        select.Add(Us(timer));
    }
    out << "Chart record selected in the list: " << select.Mean() << " us each (worst " << select.worst << " us)\n";

    // ---- The record select dialog's list
    CCmnRegRecordSelectDialogModel model(&reg);
    CCmnListView view;
    view.SetTypeAhead(true);
    view.setUniformItemSizes(true);
    view.setModel(&model);
    view.resize(300, 500);
    view.show();
    QApplication::processEvents();
    CStats typeAhead;
    for (int n = 0; n < typedNames; ++n)
    {
        const QString name = Name(1 + (n * 15485863) % count);
        // Escape is passed on by the view; start each name afresh with Backspaces.
        for (int i = 0; i < view.TypedPrefix().size(); ++i)
        {
            QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
            QApplication::sendEvent(&view, &back);
        }
        for (const QChar c : name)
        {
            QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            timer.restart();
            QApplication::sendEvent(&view, &key);
            typeAhead.Add(Us(timer));
        }
    }
    out << "Select dialog type-ahead: " << typeAhead.count << " keystrokes, " << typeAhead.Mean()
        << " us each on average (worst " << typeAhead.worst << " us)\n";

    // The toolkit's search visits every row until it finds one; a prefix that
    // matches nothing visits them all.
    const int scans = smoke ? 5 : 20;
    timer.restart();
    for (int n = 0; n < scans; ++n)
        model.CCmnRegIndexListModel::match(model.index(0, 0), Qt::DisplayRole, QStringLiteral("Zz"), 1,
                                           Qt::MatchStartsWith | Qt::MatchWrap);
    out << "For comparison, one row-by-row search of all " << count << " rows: " << Us(timer) / scans / 1000
        << " ms\n";
    return 0;
}
