/*
 * Provides three lazily filled, function-static colour lists: the named colours; the pale tints
 * followed by the named colours; and the same plus a fully transparent entry. It also supplies the
 * colour-specific parts of the generic item popup and button templates. A swatch selector paints
 * one colour, and the popup adds a custom entry that runs QColorDialog. The button wires the
 * popup's selection into SetItem and both its own toggling and the popup's hiding into the
 * template's open and close calls.
 */
#include "common/widgets/CmnColorButton.h"

#include <QColorDialog>
#include <QPainter>
#include <QPixmap>

#include "common/widgets/CmnDialogRunner.h"
#include "common/widgets/CmnToolkitDialogFit.h"

namespace
{
const char* const NamedColors[][2] = {
    {"Aqua", "#00FFFF"},   {"Black", "#000000"}, {"Blue", "#0000FF"},   {"Fuchsia", "#FF00FF"},
    {"Gray", "#808080"},   {"Green", "#008000"}, {"Lime", "#00FF00"},   {"Maroon", "#800000"},
    {"Navy", "#000080"},   {"Olive", "#808000"}, {"Orange", "#FFA500"}, {"Purple", "#800080"},
    {"Red", "#FF0000"},    {"Silver", "#C0C0C0"}, {"Teal", "#008080"},  {"White", "#FFFFFF"},
    {"Yellow", "#FFFF00"},
};

// Background tints; some repeat and stay separate entries.
const char* const PaleColors[] = {
    "#FEECEC", "#FEEEFB", "#FEECF5", "#FEEEFD", "#FCF2FF", "#F9ECFF", "#F0ECFF", "#FEECFF", "#F3D2F4", "#F8EEFF",
    "#F4EEFD", "#EEEDFC", "#E9F1FB", "#DAF0F7", "#EDEEFF", "#EBF4FF", "#F8FDFF", "#E5FCFF", "#F1FFFE", "#CEFEF0",
    "#E9FFEF", "#E2FBE9", "#F2F8F4", "#F0FEED", "#E6FFDF", "#F1FFEA", "#FEFFE3", "#FBFCE9", "#FAFBE8", "#FEFBDF",
    "#FEFAEA", "#FEF9EA", "#FEF7E6", "#FEF4EA", "#FEF1E6", "#F4F5E2", "#F8F5EC", "#F8F3EC", "#F8EFEC", "#F4E8E2",
    "#F9F2EF", "#F7F1F1", "#FEEAEA", "#F9E7EC", "#FEE3FF", "#F7E9FC", "#EDEEFF", "#EEF9FC", "#F1F9F8", "#FEF2F2",
    "#FEFEFB", "#FEF9FC", "#FEF9FE", "#FEFDFF", "#FCF9FF", "#FAF9FF", "#FEF9FF", "#FCF9FD", "#FDFDFF", "#FDFDFF",
    "#F6F5FE", "#F7FBFE", "#E9F7FB", "#F8F9FF", "#F8FCFF", "#FCFEFF", "#F8FEFF", "#FCFFFF", "#F6FFFD", "#F8FFFB",
    "#F9FEFB", "#FAFDFB", "#FCFFFD", "#F4FFF2", "#F9FFF7", "#FEFFFD", "#FCFDF0", "#FDFEFA", "#FEFEF7", "#FEFDF7",
    "#FEFDF9", "#FEFDF9", "#FEFEFD", "#FEF9F4", "#FCFDF9", "#FCFCF9", "#FBF9F5", "#FCFAF9", "#FCFAF9", "#FBF7F5",
    "#FCFBFB", "#FEFDFD", "#FDFAFB", "#FEFDFF", "#FEFFFF", "#FCFDFF", "#F9FDFE", "#F6FBFA",
};

// Each entry's first column becomes the name and its second column is parsed into the colour.
void AppendNamedColors(CCmnColorList& list)
{
    for (const auto& entry : NamedColors)
        list.Append(QColor(QLatin1String(entry[1])), QString::fromLatin1(entry[0]));
}

void AppendPaleColors(CCmnColorList& list)
{
    // A pale tint is named by its own hex string.
    for (const char* value : PaleColors)
        list.Append(QColor(QLatin1String(value)), QString::fromLatin1(value));
}

void PrepareList(CCmnColorList& list)
{
    // Black is the colour the swatch falls back to when its item is invalid.
    list.defaultItem = QColor(Qt::black);
    list.columns = -1;
    list.fixed = false;
}

// A cosmetic pen stays one device pixel wide whatever the painter's transform.
QPen CosmeticPen(const QColor& colour)
{
    QPen pen(colour, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    pen.setCosmetic(true);
    return pen;
}
}

// The same list object is returned on every call. It is filled only while its namedItems is empty.
CCmnColorList* CmnNamedColorList()
{
    static CCmnColorList list;
    if (list.namedItems.isEmpty())
    {
        PrepareList(list);
        AppendNamedColors(list);
    }
    return &list;
}

CCmnColorList* CmnPaleColorList()
{
    static CCmnColorList list;
    if (list.namedItems.isEmpty())
    {
        PrepareList(list);
        AppendPaleColors(list);
        AppendNamedColors(list);
    }
    return &list;
}

CCmnColorList* CmnPaleColorListWithTransparent()
{
    static CCmnColorList list;
    if (list.namedItems.isEmpty())
    {
        PrepareList(list);
        AppendPaleColors(list);
        AppendNamedColors(list);
        // The transparent entry is black with alpha 0 and comes after every other colour.
        list.Append(QColor(0, 0, 0, 0), QCoreApplication::translate("CmnColorButton", "Transparent"));
    }
    return &list;
}

// A null list gives an empty name.
QString CmnColorListName(const CCmnColorList* list, const QColor& colour)
{
    return list ? list->ItemName(colour) : QString();
}

QString CmnCustomColorName(int index)
{
    return CmnCustomItemName(index);
}

// ---- Swatch ----------------------------------------------------------------------

CCmnColorPopupItemSelector::CCmnColorPopupItemSelector(QWidget* parent, CCmnColorList* list)
    : TCmnItemPopupItemSelector<QColor>(parent, list)
{
}

void CCmnColorPopupItemSelector::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const qreal w = width();
    const qreal h = height();
    painter.setBrush(Qt::NoBrush);
    if (IsCurrent())
    {
        painter.setPen(CosmeticPen(Qt::gray));
        painter.drawRect(QRectF(1.5, 1.5, w - 3, h - 3));
    }
    painter.setPen(CosmeticPen(Qt::black));
    painter.drawRect(QRectF(3.5, 3.5, w - 7, h - 7));
    // An invalid item is filled with the list's default colour, or with black when there is no
    // list.
    const QColor fill = Item().isValid() ? Item() : (List() ? List()->defaultItem : QColor(Qt::black));
    painter.fillRect(QRect(QPoint(4, 4), QPoint(width() - 5, height() - 5)), fill);
    if (hasFocus())
    {
        painter.setPen(CosmeticPen(Qt::black));
        painter.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    }
}

// ---- Popup -------------------------------------------------------------------------

CCmnColorPopup::CCmnColorPopup(CCmnColorList* list, const QString& defaultText, QWidget* parent)
    : TCmnItemPopup<QColor>(list, defaultText, parent)
{
}

CCmnColorPopup::Selector* CCmnColorPopup::CreateItemSelector(CCmnColorList* list)
{
    auto* selector = new CCmnColorPopupItemSelector(this, list);
    connect(selector, &CCmnColorPopupItemSelector::selected, this, &CCmnColorPopup::Slot_ItemSelected);
    return selector;
}

QWidget* CCmnColorPopup::CreateCustomSelector()
{
    auto* selector = new CCmnItemPopupCustomSelector(this);
    connect(selector, &CCmnItemPopupCustomSelector::clicked, this, &CCmnColorPopup::Slot_CustomSelected);
    return selector;
}

void CCmnColorPopup::Slot_CustomSelected()
{
    // The popup grabs the mouse and keyboard; it closes before the dialog runs.
    hide();
    // The dialog starts from the popup's current colour and is parented to the popup's parent
    // widget.
    QColorDialog dialog(Current(), parentWidget());
    dialog.setOption(QColorDialog::ShowAlphaChannel, true);
    // The toolkit would centre it on the screens it knows, before the window system
    // has framed it: placed as the program's own dialogs are, it opens on the window it
    // belongs to, on that monitor and inside it.
    CmnFitToolkitDialog(&dialog);
    // A rejected dialog leaves the popup hidden with no selection emitted.
    if (CmnExecDialog(&dialog) != QDialog::Accepted)
        return;
    // Uses selectedColor when valid and falls back to currentColor otherwise.
    const QColor chosen = dialog.selectedColor().isValid() ? dialog.selectedColor() : dialog.currentColor();
    SetCurrent(chosen);
    EmitSelected();
}

void CCmnColorPopup::Slot_ItemSelected()
{
    // sender() identifies which swatch was clicked.
    ItemSelectedFrom(sender());
}

// ---- Button ---------------------------------------------------------------------------

namespace
{
QString ColorDefaultText(int flags, const QString& defaultText)
{
    // When the flags value includes 4 and no text was given, the translated "Default" is supplied.
    // Otherwise the caller's text passes through unchanged.
    if ((flags & 4) && defaultText.isEmpty())
        return QCoreApplication::translate("CmnColorButton", "Default");
    return defaultText;
}
}

CCmnColorButton::CCmnColorButton(CCmnColorList* list, int flags, const QString& defaultText, QWidget* parent)
    : TCmnItemButton<QColor>(list, flags, ColorDefaultText(flags, defaultText), parent)
    , m_colorPopup(new CCmnColorPopup(list, DefaultText(), this))
{
    SetPopup(m_colorPopup);
    connect(m_colorPopup, &CCmnColorPopup::selected, this, &CCmnColorButton::SetColor);
    connect(m_colorPopup, &CCmnColorPopup::hid, this, &CCmnColorButton::PopupClosed);
    // The button's toggle state opens or closes the popup, and the popup's hid signal closes it
    // from the popup's side.
    connect(this, &QAbstractButton::toggled, this, &CCmnColorButton::ButtonPressed);
}

void CCmnColorButton::ButtonPressed(bool fToggled)
{
    OpenPopup(fToggled);
}

void CCmnColorButton::PopupClosed()
{
    ClosePopup();
}

void CCmnColorButton::SetColor(const QColor& colour)
{
    SetItem(colour);
}

QIcon CCmnColorButton::MakeIcon(const QColor& colour) const
{
    // The side is the small icon size plus 4, for example 16 + 4 = 20. The frame then runs from
    // (2, 2) to (16, 16) on the button-coloured background.
    const int side = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this) + 4;
    QPixmap pixmap(side, side);
    pixmap.fill(palette().color(QPalette::Button));
    QPainter painter(&pixmap);
    painter.setPen(QPen(Qt::gray, 1));
    // An invalid colour draws the gray frame with no fill.
    painter.setBrush(colour.isValid() ? QBrush(colour, Qt::SolidPattern) : QBrush(Qt::NoBrush));
    painter.drawRect(QRect(QPoint(2, 2), QPoint(side - 4, side - 4)));
    painter.end();
    return QIcon(pixmap);
}
