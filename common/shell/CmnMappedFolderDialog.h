#pragma once

#include "common/widgets/CmnGetStringDialog.h"

class CCmnPushButton;

// Edits one folder mapping: "From:" the source folder (the dialog's value) and
// "To:" the destination folder, an existing folder that the user may also pick
// with "Select...". Sandboxed, the destination can only be picked, so that the
// program holds a bookmark of it. The mappings list control makes and runs it.
class CCmnMappedFolderDialog : public CCmnGetStringDialog
{
    Q_OBJECT
public:
    // The destination belongs to the caller: shown when the dialog runs and written
    // when it is accepted.
    CCmnMappedFolderDialog(QString* destination, QWidget* parent = nullptr);

    bool DataExchange(CCmnDataExchange& context) override;

    CCmnLineEdit* DestinationEdit() const { return m_destinationEdit; }
    CCmnPushButton* SelectButton() const { return m_selectButton; }

public slots:
    void Slot_clicked_DestDir();

private:
    QString* m_destination;
    CCmnLineEdit* m_destinationEdit = nullptr;
    CCmnPushButton* m_selectButton = nullptr;
};
