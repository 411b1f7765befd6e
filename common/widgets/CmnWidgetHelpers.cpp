#include "common/widgets/CmnWidgetHelpers.h"

#include <QDataStream>
#include <QSettings>
#include <QSplitter>

#include <algorithm>

#include "common/widgets/CmnDoubleSpinBox.h"
#include "common/widgets/CmnLength.h"
#include "common/widgets/CmnSpinBox.h"
#include "common/widgets/CmnToolButton.h"

CCmnSpinBox* CmnMakeSpinBox(int minimum, int maximum)
{
    auto* spin = new CCmnSpinBox;
    spin->setRange(minimum, maximum);
    spin->setSingleStep(1);
    return spin;
}

CCmnDoubleSpinBox* CmnMakePercentSpinBox(int decimals, QWidget* parent, double step, double minimum,
                                         double maximum)
{
    auto* spin = new CCmnDoubleSpinBox(parent);
    spin->setDecimals(decimals);
    spin->setRange(minimum * 100.0, maximum * 100.0);
    spin->setSingleStep(step * 100.0);
    spin->setSuffix(QStringLiteral("%"));
    return spin;
}

CCmnDoubleSpinBox* CmnMakeEmSpinBox(int decimals, double minimum, double maximum, double step)
{
    auto* spin = new CCmnDoubleSpinBox;
    spin->setDecimals(decimals);
    spin->setRange(minimum, maximum);
    spin->setSingleStep(step);
    spin->setSuffix(QStringLiteral("em"));
    return spin;
}

void CmnSetUpLengthSpinBox(QDoubleSpinBox* spin, ECmnMeasurementUnit unit, int decimals, double minimum,
                           double maximum, double step)
{
    if (!spin)
        return;
    if (minimum < 0)
    {
        minimum = 0;
        switch (unit)
        {
        case ECmnMeasurementUnit::Millimeters:
            decimals = 1;
            maximum = 1000;
            step = 2.5;
            break;
        case ECmnMeasurementUnit::Centimeters:
            decimals = 2;
            maximum = 100;
            step = 0.25;
            break;
        default:
            decimals = 3;
            maximum = 50;
            step = 0.1;
            break;
        }
    }
    // Decimals first: the range is rounded to them.
    spin->setDecimals(decimals);
    spin->setRange(minimum, maximum);
    spin->setSingleStep(step);
    spin->setSuffix(CmnMeasurementUnitText(unit, true));
}

namespace
{
// A splitter's state as the toolkit writes it: a marker and a version, the size of
// each pane, then whether panes may close, the handle width, opaque resizing and
// the orientation.
constexpr qint32 SplitterMarker = 0xff;

// The pane sizes of a splitter's state and where the fields after them begin, or
// false for a state that is not whole. The state of a splitter that was never laid
// out (a window closed before it showed one) has no sizes: restored, it would close
// every pane, so that the user would find no list on the next opening. A state cut
// short after the sizes would turn the splitter on its side.
bool ReadSplitterState(const QByteArray& state, QList<int>& sizes, qint64& tail, Qt::Orientation& orientation)
{
    // A splitter has a few panes: a count beyond that is not a state to read on.
    constexpr quint32 MostPanes = 64;
    QDataStream stream(state);
    qint32 marker = 0;
    qint32 version = 0;
    quint32 count = 0;
    stream >> marker >> version >> count;
    if (stream.status() != QDataStream::Ok || marker != SplitterMarker || count == 0 || count > MostPanes)
        return false;
    sizes.clear();
    for (quint32 i = 0; i < count; ++i)
    {
        qint32 size = -1;
        stream >> size;
        if (stream.status() != QDataStream::Ok || size < 0)
            return false;
        sizes.append(size);
    }
    tail = stream.device()->pos();
    bool fCollapsible = false;
    qint32 handleWidth = 0;
    bool fOpaque = false;
    qint32 orient = 0;
    stream >> fCollapsible >> handleWidth >> fOpaque >> orient;
    if (stream.status() != QDataStream::Ok || (orient != Qt::Horizontal && orient != Qt::Vertical))
        return false;
    orientation = Qt::Orientation(orient);
    return true;
}

bool AnyPaneOpen(const QList<int>& sizes)
{
    return std::any_of(sizes.begin(), sizes.end(), [](int size) { return size > 0; });
}
} // namespace

void CmnSaveSplitterState(QSplitter* splitter, const QString& key)
{
    if (!splitter)
        return;
    const QByteArray state = splitter->saveState();
    QList<int> sizes;
    qint64 tail = 0;
    Qt::Orientation orientation = Qt::Horizontal;
    if (!ReadSplitterState(state, sizes, tail, orientation) || !AnyPaneOpen(sizes))
        return;
    QSettings settings;
    settings.setValue(key, state);
}

void CmnRestoreSplitterState(QSplitter* splitter, const QString& key)
{
    if (!splitter || splitter->count() == 0)
        return;
    QSettings settings;
    const QByteArray state = settings.value(key).toByteArray();
    QList<int> sizes;
    qint64 tail = 0;
    Qt::Orientation orientation = Qt::Horizontal;
    if (!ReadSplitterState(state, sizes, tail, orientation) || orientation != splitter->orientation()
        || !AnyPaneOpen(sizes))
        return;
    if (sizes.size() == splitter->count())
    {
        splitter->restoreState(state);
        return;
    }
    // Stored with another number of panes: each pane there is takes its stored size,
    // and one added since the size it asks for, rather than none, which would close it.
    QList<int> paneSizes = sizes.mid(0, splitter->count());
    for (int i = paneSizes.size(); i < splitter->count(); ++i)
    {
        const QSize hint = splitter->widget(i)->sizeHint();
        paneSizes.append(qMax(0, orientation == Qt::Horizontal ? hint.width() : hint.height()));
    }
    if (!AnyPaneOpen(paneSizes))
        return;
    // The marker and version as stored, these sizes, and the fields after them as stored.
    constexpr int HeadBytes = 2 * int(sizeof(qint32));
    QByteArray fitted;
    {
        QDataStream stream(&fitted, QIODevice::WriteOnly);
        stream.writeRawData(state.constData(), HeadBytes);
        stream << paneSizes;
        stream.writeRawData(state.constData() + tail, int(state.size() - tail));
    }
    splitter->restoreState(fitted);
}

QIcon CmnToolButtonIcon(const QString& base)
{
    QIcon icon;
    icon.addFile(base + QStringLiteral("-24.png"), QSize(24, 24), QIcon::Normal, QIcon::Off);
    icon.addFile(base + QStringLiteral("-32.png"), QSize(32, 32), QIcon::Normal, QIcon::Off);
    return icon;
}

CCmnToolButton* CmnMakeToolButton(const QString& iconBase, const QSize& iconSize, const QString& toolTip,
                                  bool fCheckable, bool fAutoRepeat, QWidget* parent)
{
    auto* button = new CCmnToolButton(parent);
    button->setToolTip(toolTip);
    button->setCheckable(fCheckable);
    button->setIcon(CmnToolButtonIcon(iconBase));
    button->setIconSize(iconSize);
    if (fAutoRepeat)
    {
        button->setAutoRepeat(true);
        button->setAutoRepeatInterval(200);
        button->setAutoRepeatDelay(200);
    }
    return button;
}
