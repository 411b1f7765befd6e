#pragma once

#include <QPixmap>
#include <QString>

#include "common/widgets/CmnItemButton.h"

using CCmnPixmapList = TCmnItemList<QString>;

// Registers the widget kit's own pictures (":/cmn/pixmaps/", ":/cmn/colorscheme/")
// when the library is linked statically; safe to call more than once.
void CmnInitWidgetResources();

// The picture at the path for a picker cell or icon: a resource, or a regular
// file of at most 32 MiB holding an image of at most 16 M pixels; else null.
QPixmap CmnLoadPickerPicture(const QString& path);

// The 87 decoration pictures of the program's resources, fixed, automatic
// columns, starting at the blue bullet. Filled on the first call.
CCmnPixmapList* CmnStandardPixmapList();
// The name of the first entry of the list for the path, else "Custom %1" of its
// position among the list's custom pictures, else the empty text.
QString CmnPixmapListName(const CCmnPixmapList* list, const QString& path);
// "Custom %1" with %1 = index + 1.
QString CmnCustomPixmapName(int index);

// One picture cell of the pixmap popup.
class CCmnPixmapPopupItemSelector : public TCmnItemPopupItemSelector<QString>
{
    Q_OBJECT
public:
    CCmnPixmapPopupItemSelector(QWidget* parent, CCmnPixmapList* list);

signals:
    void clicked();
    void selected();

protected:
    void EmitClicked() override { emit clicked(); }
    void EmitSelected() override { emit selected(); }
    void paintEvent(QPaintEvent* event) override;
};

// The popup grid of pictures.
class CCmnPixmapPopup : public TCmnItemPopup<QString>
{
    Q_OBJECT
public:
    CCmnPixmapPopup(CCmnPixmapList* list, const QString& defaultText, QWidget* parent);

signals:
    void selected(const QString& path);
    void hid();

public slots:
    // A fixed list has no "More" cell; nothing to do.
    void Slot_CustomSelected();
    void Slot_ItemSelected();

protected:
    bool IsValidItem(const QString& path) const override { return !path.isEmpty(); }
    Selector* CreateItemSelector(CCmnPixmapList* list) override;
    QWidget* CreateCustomSelector() override;
    void EmitSelected() override { emit selected(Current()); }
    void EmitHid() override { emit hid(); }
};

// The picture picker (decorations of highlight styles): an item is the path of a
// picture. With flag 4 it offers "None" (or the given default text) for no
// picture, the empty path.
class CCmnPixmapButton : public TCmnItemButton<QString>
{
    Q_OBJECT
public:
    CCmnPixmapButton(CCmnPixmapList* list, int flags = 0, const QString& defaultText = QString(),
                     QWidget* parent = nullptr);

    const QString& Filename() const { return Item(); }
    CCmnPixmapPopup* PixmapPopup() const { return m_pixmapPopup; }

signals:
    void valueChanged(const QString& path);

public slots:
    void ButtonPressed(bool fToggled);
    void PopupClosed();
    void SetFilename(const QString& strFilename);

protected:
    void EmitValueChanged(const QString& path) override { emit valueChanged(path); }
    bool IsValidItem(const QString& path) const override { return !path.isEmpty(); }
    QIcon MakeIcon(const QString& path) const override;

private:
    CCmnPixmapPopup* m_pixmapPopup;
};
