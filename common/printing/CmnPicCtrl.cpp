/*
 * Provides a photo picker with brightness, contrast, gamma, flip and rotation controls and a live
 * preview. SetPicture or a chosen file fills m_picture, then PrepareSource renders an unadjusted
 * copy scaled to the preview. RefreshPreview applies the current settings to that scaled copy, and
 * RefreshSettings puts the picture's values into the widgets. Each slot writes one setting into
 * m_picture through SettingChanged and renders the preview again. PrepareSource must run before
 * RefreshPreview whenever the file or bytes change.
 */
#include "common/printing/CmnPicCtrl.h"
#include "common/text/CmnImageLimits.h"

#include <QBuffer>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QMessageBox>
#include <QtMath>

#include <initializer_list>

#include "common/text/CmnAccessiblePath.h"
#include "common/text/CmnSandbox.h"
#include "common/text/CmnSecurityScopedBookmarks.h"
#include "common/text/CmnSystemSettings.h"
#include "common/widgets/CmnCheckBox.h"
#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnDataExchange.h"
#include "common/widgets/CmnDialogRunner.h"
#include "common/widgets/CmnGridLayoutEx.h"
#include "common/widgets/CmnKitTexts.h"
#include "common/widgets/CmnLabel.h"
#include "common/widgets/CmnMessageBox.h"
#include "common/widgets/CmnPixmapWidget.h"
#include "common/widgets/CmnPushButton.h"
#include "common/widgets/CmnSlider.h"
#include "common/widgets/CmnTabOrDialogOrPanelOrPageMixin.h"

// Shared by every control: when true, a chosen file's bytes are stored in the picture instead of
// its name.
bool CCmnPicCtrl::EmbedPictures = false;

namespace
{
// Key under which the last chosen folder is kept among the system settings' named strings.
const char* const LastPicFolderKey = "CmnLastPicFolder";

// The file dialog runs as the toolkit's static function would, but through the
// dialog runner like every modal window of the program.
QString AskForImageFile(QWidget* parent, const QString& title, const QString& folder)
{
    QFileDialog dialog(parent, title, folder, CmnOpenImageFileFilter());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (CmnExecDialog(&dialog) != QDialog::Accepted)
        return QString();
    const QStringList chosen = dialog.selectedFiles();
    // selectedFiles can be empty even after acceptance, which is treated like a cancel.
    return chosen.isEmpty() ? QString() : chosen.first();
}

// Decodes a photo file's bytes (format from the content), refusing images whose
// pixel count is above the photo limit before any pixel is decoded.
QImage DecodeImage(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    // The reader detects the format from the buffered bytes, since a file name is not passed.
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return CmnReadImageWithinLimits(reader, CCmnPicture::MaxPixels);
}
} // namespace

CCmnPicCtrl::CCmnPicCtrl(QObject* host, const QSize& previewSize)
    : CCmnCtrl(host)
    , m_selectCaption(tr("Add Photo"))
    , m_removeCaption(tr("Remove Photo"))
    , m_placeholderFormat(tr("Click to select\na photo"))
    , m_dialogTitle(tr("Select Photo"))
{
    QWidget* parent = HostWidget();
    m_preview = new CCmnPixmapWidget(previewSize, parent);
    m_selectButton = new CCmnPushButton(m_selectCaption, parent);
    m_removeButton = new CCmnPushButton(m_removeCaption, parent);
    m_brightnessLabel = new CCmnLabel(tr("Brightness:"), parent);
    m_brightnessSlider = new CCmnSlider(Qt::Horizontal, parent);
    // Slider ranges match the bounds the slots apply: brightness from -100 to 100, contrast from 0
    // to 500, gamma from 10 to 500.
    m_brightnessSlider->setRange(-100, 100);
    m_contrastLabel = new CCmnLabel(tr("Contrast:"), parent);
    m_contrastSlider = new CCmnSlider(Qt::Horizontal, parent);
    m_contrastSlider->setRange(0, 500);
    m_gammaLabel = new CCmnLabel(tr("Gamma:"), parent);
    m_gammaSlider = new CCmnSlider(Qt::Horizontal, parent);
    m_gammaSlider->setRange(10, 500);
    m_flipVertBox = new CCmnCheckBox(tr("Flip Vertically"), parent);
    m_flipHorzBox = new CCmnCheckBox(tr("Flip Horizontally"), parent);
    m_rotateCombo = new CCmnComboBox(parent);
    // Each item's data equals its index, from 0 to 3, which is the rotation value the rotate slot
    // stores.
    for (const QString& text :
         {tr("No Rotation"), tr("Rotate 90 Degrees"), tr("Rotate 180 Degrees"), tr("Rotate 270 Degrees")})
        m_rotateCombo->insertItem(m_rotateCombo->count(), QIcon(), text, m_rotateCombo->count());

    connect(m_preview, &CCmnPixmapWidget::clicked, this, &CCmnPicCtrl::Slot_clicked_Select);
    connect(m_selectButton, &QPushButton::clicked, this, &CCmnPicCtrl::Slot_clicked_Select);
    connect(m_removeButton, &QPushButton::clicked, this, &CCmnPicCtrl::Slot_clicked_Remove);
    connect(m_brightnessSlider, &QSlider::valueChanged, this, &CCmnPicCtrl::Slot_valueChanged_Brightness);
    connect(m_contrastSlider, &QSlider::valueChanged, this, &CCmnPicCtrl::Slot_valueChanged_Contrast);
    connect(m_gammaSlider, &QSlider::valueChanged, this, &CCmnPicCtrl::Slot_valueChanged_Gamma);
    connect(m_flipVertBox, &QCheckBox::stateChanged, this, &CCmnPicCtrl::Slot_stateChanged_CheckBox_FlipVert);
    connect(m_flipHorzBox, &QCheckBox::stateChanged, this, &CCmnPicCtrl::Slot_stateChanged_CheckBox_FlipHorz);
    connect(m_rotateCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CCmnPicCtrl::Slot_currentIndexChanged_Rotate);
    // The filter watches the preview's resizes so the scaled source can be rebuilt when the
    // preview grows.
    m_preview->installEventFilter(this);

    auto* grid = new CCmnGridLayoutEx;
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_selectButton);
    buttons->addWidget(m_removeButton);
    buttons->addStretch(1);
    // Row 0 holds the buttons across three columns, row 1 the three sliders, row 2 the flips and
    // rotation, and row 3 the stretching preview.
    grid->AddLayout(buttons, 0, 0, 1, 3);
    const QList<QPair<CCmnLabel*, CCmnSlider*>> sliders{
        {m_brightnessLabel, m_brightnessSlider}, {m_contrastLabel, m_contrastSlider}, {m_gammaLabel, m_gammaSlider}};
    for (int column = 0; column < sliders.size(); ++column)
    {
        auto* box = new QHBoxLayout;
        box->addWidget(sliders.at(column).first);
        box->addWidget(sliders.at(column).second, 1);
        grid->AddLayout(box, 1, column);
    }
    grid->AddWidget(m_flipVertBox, 2, 0);
    grid->AddWidget(m_flipHorzBox, 2, 1);
    grid->AddWidget(m_rotateCombo, 2, 2);
    grid->AddWidget(m_preview, 3, 0, 1, 3);
    grid->setRowStretch(3, 1);
    for (int column = 0; column < 3; ++column)
        grid->setColumnStretch(column, 1);
    SetGridLayout(grid);

    // With no picture yet, the source is null, so the preview is empty and the settings widgets
    // are disabled.
    UpdateCaption();
    RefreshPreview();
    RefreshSettings();
}

QWidget* CCmnPicCtrl::HostWidget() const
{
    // Null when the host is not a widget, and the widgets above are then created without a parent.
    return qobject_cast<QWidget*>(Host());
}

void CCmnPicCtrl::SetWhatsThis(CCmnTabOrDialogOrPanelOrPageMixin* page, const QString& prefix)
{
    if (!page)
        return;
    page->SetWhatsThis(m_selectButton, prefix + QStringLiteral("Select"));
    page->SetWhatsThis(m_removeButton, prefix + QStringLiteral("Remove"));
    page->SetWhatsThis(m_brightnessSlider, prefix + QStringLiteral("Brightness"));
    page->SetWhatsThis(m_contrastSlider, prefix + QStringLiteral("Contrast"));
    page->SetWhatsThis(m_gammaSlider, prefix + QStringLiteral("Gamma"));
    page->SetWhatsThis(m_flipVertBox, prefix + QStringLiteral("FlipVert"));
    page->SetWhatsThis(m_flipHorzBox, prefix + QStringLiteral("FlipHorz"));
    page->SetWhatsThis(m_rotateCombo, prefix + QStringLiteral("Rotate"));
}

bool CCmnPicCtrl::Exchange(CCmnDataExchange& context, CCmnPicture& value)
{
    // Saving copies the control's picture out; loading puts the value into the control.
    if (context.IsSave())
        GetPicture(&value);
    else
        SetPicture(value);
    return true;
}

void CCmnPicCtrl::GetPicture(CCmnPicture* value)
{
    // m_fHasPhoto follows whether loading the picture produced a pixmap.
    m_picture.Load();
    m_fHasPhoto = !m_picture.pixmap.isNull();
    if (value)
        *value = m_picture;
}

void CCmnPicCtrl::SetPicture(const CCmnPicture& value)
{
    m_picture = value;
    PrepareSource();
    // Records whether the picture passed in had nothing displayable.
    m_fWasEmpty = m_previewSource.isNull();
    RefreshPreview();
    RefreshSettings();
}

void CCmnPicCtrl::UpdateCaption()
{
    // Only a format containing %1 receives the select caption; the default text is used as it is.
    m_preview->m_placeholderText = m_placeholderFormat.contains(QStringLiteral("%1"))
                                       ? m_placeholderFormat.arg(m_selectCaption)
                                       : m_placeholderFormat;
    m_preview->update();
}

QSize CCmnPicCtrl::PreviewPixels() const
{
    // Before layout the widget may still be small, so the size hint sets a minimum; the result is
    // in device pixels, rounded up. Example: 200x150 at ratio 1.5 gives 300x225.
    const QSize size = m_preview->size().expandedTo(m_preview->sizeHint());
    const qreal ratio = m_preview->devicePixelRatioF();
    return QSize(qCeil(size.width() * ratio), qCeil(size.height() * ratio));
}

void CCmnPicCtrl::PrepareSource()
{
    m_previewSource = QImage();
    m_previewError.clear();
    m_nPreviewSide = 0;
    // The source rendered once without adjustments; the settings are applied to the
    // scaled copy only.
    CCmnPicture neutral;
    // Only the file name and bytes are copied, so the settings stay at their defaults and the
    // source is unadjusted.
    neutral.fileName = m_picture.fileName;
    neutral.imageBytes = m_picture.imageBytes;
    neutral.Load();
    if (neutral.pixmap.isNull())
    {
        m_previewError = neutral.errorText;
        return;
    }
    // A square box holds the photo in every rotation.
    const QSize pixels = PreviewPixels();
    // Example: a 300x225 preview gives side 300, a 4000x3000 photo scales to 300x225, and turned
    // 90 degrees it still fits the 300 box; the qMax with 1 keeps the side positive for an empty
    // widget.
    const int side = qMax(1, qMax(pixels.width(), pixels.height()));
    QImage image = neutral.pixmap.toImage();
    // Images already within the box are not enlarged.
    if (image.width() > side || image.height() > side)
        image = image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_previewSource = image;
    m_nPreviewSide = side;
}

bool CCmnPicCtrl::eventFilter(QObject* watched, QEvent* event)
{
    // The source is rebuilt only when the preview outgrows the side it was scaled for; shrinking
    // keeps the larger source. Example: side 300 and a new width of 400 trigger a rebuild.
    if (watched == m_preview && event->type() == QEvent::Resize && !m_previewSource.isNull())
    {
        const QSize pixels = PreviewPixels();
        if (qMax(pixels.width(), pixels.height()) > m_nPreviewSide)
        {
            PrepareSource();
            RefreshPreview();
        }
    }
    // The event is passed on, never consumed.
    return CCmnCtrl::eventFilter(watched, event);
}

void CCmnPicCtrl::RefreshPreview()
{
    ++m_nPreviewRenders;
    QPixmap pixmap;
    if (!m_previewSource.isNull())
    {
        // Adjustments are applied to a copy, so m_picture keeps its own rendering state while the
        // small source is shown.
        CCmnPicture adjusted = m_picture;
        adjusted.ApplyAdjustments(m_previewSource);
        pixmap = adjusted.pixmap;
    }
    m_preview->m_pixmap = pixmap;
    // An error text is shown only when there is no pixmap.
    m_preview->m_errorText = pixmap.isNull() ? m_previewError : QString();
    const QString& name = m_picture.fileName;
    // A file name is shown only for a picture kept by name; embedded bytes and Qt resource paths
    // starting with ':' get no caption.
    m_preview->m_caption =
        m_picture.imageBytes.isEmpty() && !name.isEmpty() && !name.startsWith(QLatin1Char(':'))
            ? QFileInfo(name).fileName()
            : QString();
    // Remove is enabled only while something is shown.
    m_removeButton->setEnabled(!pixmap.isNull());
    m_preview->update();
}

void CCmnPicCtrl::RefreshSettings()
{
    const bool fShown = !m_previewSource.isNull();
    // The adjustments cannot be used while there is no source to preview.
    for (QWidget* widget : std::initializer_list<QWidget*>{m_brightnessLabel, m_brightnessSlider, m_contrastLabel,
                                                         m_contrastSlider, m_gammaLabel, m_gammaSlider,
                                                         m_flipVertBox, m_flipHorzBox, m_rotateCombo})
        widget->setEnabled(fShown);
    // The reactions run as the widgets change; holding the picture's own values they
    // change nothing, except that a value outside a widget's range is brought into it.
    m_brightnessSlider->setValue(m_picture.brightness);
    m_contrastSlider->setValue(m_picture.contrast);
    m_gammaSlider->setValue(m_picture.gamma);
    m_flipVertBox->setChecked(m_picture.flipVertical);
    m_flipHorzBox->setChecked(m_picture.flipHorizontal);
    m_rotateCombo->setCurrentIndex(m_picture.rotation);
}

// Equal values return early, so the echoes from RefreshSettings do not render again; a real change
// calls ForgetRendering and refreshes the preview.
void CCmnPicCtrl::SettingChanged(qint32& member, int value)
{
    if (member == value)
        return;
    member = value;
    m_picture.ForgetRendering();
    RefreshPreview();
}

void CCmnPicCtrl::SettingChanged(bool& member, bool value)
{
    if (member == value)
        return;
    member = value;
    m_picture.ForgetRendering();
    RefreshPreview();
}

void CCmnPicCtrl::Slot_valueChanged_Brightness(int value)
{
    SettingChanged(m_picture.brightness, qBound(-100, value, 100));
}

void CCmnPicCtrl::Slot_valueChanged_Contrast(int value)
{
    SettingChanged(m_picture.contrast, qBound(0, value, 500));
}

void CCmnPicCtrl::Slot_valueChanged_Gamma(int value)
{
    SettingChanged(m_picture.gamma, qBound(10, value, 500));
}

void CCmnPicCtrl::Slot_stateChanged_CheckBox_FlipVert(int)
{
    SettingChanged(m_picture.flipVertical, m_flipVertBox->isChecked());
}

void CCmnPicCtrl::Slot_stateChanged_CheckBox_FlipHorz(int)
{
    SettingChanged(m_picture.flipHorizontal, m_flipHorzBox->isChecked());
}

void CCmnPicCtrl::Slot_currentIndexChanged_Rotate(int)
{
    // The combo's own index is read and bounded; -1 on an empty combo becomes 0.
    SettingChanged(m_picture.rotation, qBound(0, m_rotateCombo->currentIndex(), 3));
}

void CCmnPicCtrl::Slot_clicked_Select()
{
    QWidget* parent = HostWidget();
    const CCmnSystemSettings* settings = CCmnSystemSettings::Get();
    // A missing settings object or an empty stored folder falls back to the default pictures
    // folder.
    QString folder = settings ? settings->NamedStrings().value(QLatin1String(LastPicFolderKey)) : QString();
    if (folder.isEmpty())
        folder = CmnDefaultPicturesFolder();

    const QString name = AskForImageFile(parent, m_dialogTitle, folder);
    if (name.isEmpty())
        return;
    // A cancel, or a path that is not an existing file after mapping, leaves the picture
    // unchanged.
    const CCmnAccessiblePath accessible(name);
    const QFileInfo info(accessible.MappedPath());
    if (!info.exists() || !info.isFile())
        return;
    // The folder is remembered before the file is read, so it is kept even when the load below
    // fails.
    if (CCmnSystemSettings* writable = CCmnSystemSettings::GetWritable())
        writable->NamedStrings().insert(QLatin1String(LastPicFolderKey), info.absolutePath());

    // A chosen file is outside input: too large a file is not read, and the image
    // size is checked before decoding.
    QByteArray bytes;
    QImage image;
    QFile file(accessible.MappedPath());
    // An oversized or unopenable file leaves the image null and leads to the warning.
    if (info.size() <= CCmnPicture::MaxFileBytes && file.open(QIODevice::ReadOnly))
    {
        bytes = file.readAll();
        image = DecodeImage(bytes);
    }
    if (image.isNull())
    {
        CmnMessageBoxOk(QMessageBox::Warning, parent, m_dialogTitle,
                        CmnPlainMessageText(accessible.ErrorDetails(tr("Failed to load"), QString())));
        return;
    }
    if (CmnIsSandboxed())
        CmnCreateSecurityScopedBookmark(name); // so that later runs may open it again

    if (EmbedPictures)
    {
        // The name is cleared so the embedded bytes are the only source, and the earlier rendering
        // is dropped because the content changed.
        m_picture.fileName.clear();
        m_picture.imageBytes = bytes;
        m_picture.ForgetRendering();
    }
    else
    {
        // Here the bytes read above served only to check that the file decodes.
        m_picture.SetFileName(name);
    }
    // Settings are refreshed last, so their change signals find values already equal and do
    // nothing.
    PrepareSource();
    RefreshPreview();
    RefreshSettings();
}

void CCmnPicCtrl::Slot_clicked_Remove()
{
    // After Clear the source is null, so the preview empties and the remove button and adjustments
    // are disabled.
    m_picture.Clear();
    PrepareSource();
    RefreshPreview();
    RefreshSettings();
}
