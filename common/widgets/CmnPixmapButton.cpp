/*
 * Builds the picture picker. It has three parts: a process-wide list of the kit's compiled-in
 * decoration pictures, a popup grid whose cells draw each picture, and a toggle button that opens
 * the popup, takes the chosen path as its item and shows it as its icon. Every picture drawn, in a
 * cell or on the icon, goes through CmnLoadPickerPicture, which refuses empty paths and loads
 * within file-size and pixel limits. The popup and button classes only supply drawing, signals and
 * item checks to the item templates they derive from.
 */
#include "common/widgets/CmnPixmapButton.h"
#include "common/text/CmnImageLimits.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

// Outside any namespace, as the resource macro requires.
static void InitWidgetResourcesOnce()
{
    // The function-local flag makes repeated calls from CmnInitWidgetResources and
    // CmnStandardPixmapList register the resources only once.
    static bool fDone = false;
    if (fDone)
        return;
    fDone = true;
    Q_INIT_RESOURCE(widgets);
}

void CmnInitWidgetResources()
{
    InitWidgetResourcesOnce();
}

namespace
{
const QString PixmapFolder = QStringLiteral(":/cmn/pixmaps/");

// Translations use the fixed context "CmnPixmapButton", so the picture names are translated as one
// group.
QString Tr(const char* text)
{
    return QCoreApplication::translate("CmnPixmapButton", text);
}

// The six colours of the shaped pictures, in file order, with the grey word
// of the first two shapes and of every later one.
struct CColourWords
{
    const char* file;
    const char* early;
    const char* late;
};
// Colours is the inner loop for shapes and the outer loop for arrows. The "grey" file maps to
// "Grey" for the first two shapes and "Gray" for all later shapes and arrows.
const CColourWords Colours[] = {
    {"blue", "Blue", "Blue"},       {"green", "Green", "Green"},    {"grey", "Grey", "Gray"},
    {"orange", "Orange", "Orange"}, {"purple", "Purple", "Purple"}, {"red", "Red", "Red"},
};

struct CShape
{
    const char* file; // the file's shape word and size
    const char* name;
};
const CShape Shapes[] = {
    {"block-16x16", "Square"}, {"bullet-9x9", "Bullet"},  {"label-14x14", "Label"},
    {"marker-13x13", "Marker"}, {"plus-16x16", "Plus"},    {"minus-16x6", "Minus"},
    {"star-14x14", "Star"},    {"paw-15x14", "Paw"},      {"target-14x14", "Target"},
};
const CShape Arrows[] = {
    {"uparrow-11x6", "Arrow Up"},
    {"downarrow-11x6", "Arrow Down"},
    {"leftarrow-6x11", "Arrow Left"},
    {"rightarrow-6x11", "Arrow Right"},
};
const CShape Singles[] = {
    {"green-tick-12x12", "Tick"},     {"red-cross-12x12", "Cross"},       {"information-10x9", "Info"},
    {"rainbow-14x14", "Rainbow"},     {"smiley-12x12", "Smiley"},         {"unhappy-12x12", "Unhappy"},
    {"stopsign-16x16", "Stop!"},      {"thumbsdown-14x15", "Thumbs Down"}, {"thumbsup-14x15", "Thumbs Up"},
};

// For example, "blue-bullet-9x9" becomes ":/cmn/pixmaps/blue-bullet-9x9.png".
QString PicturePath(const QString& base)
{
    return PixmapFolder + base + QStringLiteral(".png");
}

// Decoration paths come from data files and settings: only a compiled-in picture
// or a regular file of a sane size is opened (a FIFO or a device would block),
// and only an image of known, modest dimensions is decoded.
constexpr qint64 MaxPictureFileBytes = 32 * 1024 * 1024;
constexpr qint64 MaxPicturePixels = 16 * 1024 * 1024;
}

QPixmap CmnLoadPickerPicture(const QString& path)
{
    if (path.isEmpty())
        return QPixmap();
    // A failed or over-limit load yields a null image, which becomes a null pixmap, so callers
    // just skip drawing.
    const QImage image = CmnLoadImageFileWithinLimits(path, MaxPictureFileBytes, MaxPicturePixels);
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

CCmnPixmapList* CmnStandardPixmapList()
{
    // The list is static and filled only while it has no named items, so later calls return the
    // same filled list.
    static CCmnPixmapList list;
    if (list.namedItems.isEmpty())
    {
        InitWidgetResourcesOnce();
        list.defaultItem = PicturePath(QStringLiteral("blue-bullet-9x9"));
        list.columns = -1;
        list.fixed = true;
        // Shape is the outer loop and colour the inner one. This gives 9 shapes × 6 colours = 54
        // entries, then 6 colours × 4 arrows = 24, then 9 singles, 87 in all. For example, shape 6
        // with the grey colour gives "grey-star-14x14.png", named "Gray Star".
        for (int s = 0; s < int(sizeof(Shapes) / sizeof(Shapes[0])); ++s)
        {
            for (const CColourWords& colour : Colours)
            {
                // Only shape indexes 0 and 1 (Square, Bullet) take the early word, so their grey
                // entries read "Grey Square" and "Grey Bullet".
                const char* word = s < 2 ? colour.early : colour.late;
                list.Append(PicturePath(QString::fromLatin1(colour.file) + QLatin1Char('-') + QLatin1String(Shapes[s].file)),
                            Tr(word) + QLatin1Char(' ') + Tr(Shapes[s].name));
            }
        }
        for (const CColourWords& colour : Colours)
        {
            for (const CShape& arrow : Arrows)
                list.Append(PicturePath(QString::fromLatin1(colour.file) + QLatin1Char('-') + QLatin1String(arrow.file)),
                            Tr(colour.late) + QLatin1Char(' ') + Tr(arrow.name));
        }
        // Singles have no colour prefix: their file word is the whole base name.
        for (const CShape& single : Singles)
            list.Append(PicturePath(QString::fromLatin1(single.file)), Tr(single.name));
    }
    return &list;
}

QString CmnPixmapListName(const CCmnPixmapList* list, const QString& path)
{
    return list ? list->ItemName(path) : QString();
}

QString CmnCustomPixmapName(int index)
{
    return CmnCustomItemName(index);
}

// ---- Cell ---------------------------------------------------------------------------

CCmnPixmapPopupItemSelector::CCmnPixmapPopupItemSelector(QWidget* parent, CCmnPixmapList* list)
    : TCmnItemPopupItemSelector<QString>(parent, list)
{
}

void CCmnPixmapPopupItemSelector::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int w = width();
    const int h = height();
    painter.setBrush(Qt::NoBrush);
    // The current cell gets a grey one-pixel frame inset by one pixel; the cosmetic pen keeps it
    // one pixel wide under any transform.
    if (IsCurrent())
    {
        QPen pen(Qt::gray);
        pen.setCosmetic(true);
        painter.setPen(pen);
        painter.drawRect(QRectF(1.5, 1.5, w - 3, h - 3));
    }
    {
        // The picture is reloaded from its path on every paint of every cell.
        const QPixmap pixmap = CmnLoadPickerPicture(Item());
        if (!pixmap.isNull())
            painter.drawPixmap((w - pixmap.width() - 6) / 2 + 3, (h - pixmap.height() - 6) / 2 + 3, pixmap);
    }
    // The focus frame is drawn on the outermost pixel ring, outside the current-cell frame.
    if (hasFocus())
        painter.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
}

// ---- Popup -------------------------------------------------------------------------

CCmnPixmapPopup::CCmnPixmapPopup(CCmnPixmapList* list, const QString& defaultText, QWidget* parent)
    : TCmnItemPopup<QString>(list, defaultText, parent)
{
}

CCmnPixmapPopup::Selector* CCmnPixmapPopup::CreateItemSelector(CCmnPixmapList* list)
{
    auto* selector = new CCmnPixmapPopupItemSelector(this, list);
    connect(selector, &CCmnPixmapPopupItemSelector::selected, this, &CCmnPixmapPopup::Slot_ItemSelected);
    return selector;
}

QWidget* CCmnPixmapPopup::CreateCustomSelector()
{
    auto* selector = new CCmnItemPopupCustomSelector(this);
    connect(selector, &CCmnItemPopupCustomSelector::clicked, this, &CCmnPixmapPopup::Slot_CustomSelected);
    return selector;
}

void CCmnPixmapPopup::Slot_CustomSelected()
{
}

void CCmnPixmapPopup::Slot_ItemSelected()
{
    // The emitting cell is found from sender(), so one slot serves every cell.
    ItemSelectedFrom(sender());
}

// ---- Button ---------------------------------------------------------------------------

namespace
{
QString PixmapDefaultText(int flags, const QString& defaultText)
{
    // With bit 4 set and no default text, the default text becomes the translated "None".
    // Otherwise the given text is kept, even when it is empty.
    if ((flags & 4) && defaultText.isEmpty())
        return Tr("None");
    return defaultText;
}
}

CCmnPixmapButton::CCmnPixmapButton(CCmnPixmapList* list, int flags, const QString& defaultText, QWidget* parent)
    : TCmnItemButton<QString>(list, flags, PixmapDefaultText(flags, defaultText), parent)
    , m_pixmapPopup(new CCmnPixmapPopup(list, DefaultText(), this))
{
    SetPopup(m_pixmapPopup);
    // Choosing a cell sets the button's item. Hiding the popup runs ClosePopup, and toggling the
    // button opens or closes the popup through OpenPopup.
    connect(m_pixmapPopup, &CCmnPixmapPopup::selected, this, &CCmnPixmapButton::SetFilename);
    connect(m_pixmapPopup, &CCmnPixmapPopup::hid, this, &CCmnPixmapButton::PopupClosed);
    connect(this, &QAbstractButton::toggled, this, &CCmnPixmapButton::ButtonPressed);
}

void CCmnPixmapButton::ButtonPressed(bool fToggled)
{
    OpenPopup(fToggled);
}

void CCmnPixmapButton::PopupClosed()
{
    ClosePopup();
}

void CCmnPixmapButton::SetFilename(const QString& strFilename)
{
    SetItem(strFilename);
}

QIcon CCmnPixmapButton::MakeIcon(const QString& path) const
{
    // The icon square is the small-icon metric plus 4. For example, 16 gives a 20-pixel square,
    // and a 9 × 9 bullet lands at (20 − 9) / 2 = 5.
    const int side = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this) + 4;
    QPixmap square(side, side);
    square.fill(palette().color(QPalette::Button));
    QPainter painter(&square);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    // The half-pixel offset places the one-pixel black frame exactly on the square's edge pixels.
    painter.drawRect(QRectF(0.5, 0.5, side - 1, side - 1));
    {
        const QPixmap pixmap = CmnLoadPickerPicture(path);
        if (!pixmap.isNull())
            painter.drawPixmap((side - pixmap.width()) / 2, (side - pixmap.height()) / 2, pixmap);
    }
    // Painting is ended before the pixmap is wrapped in an icon, so the icon gets the finished
    // square.
    painter.end();
    return QIcon(square);
}
