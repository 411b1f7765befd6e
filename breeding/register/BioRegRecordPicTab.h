#pragma once

#include "common/widgets/CmnTab.h"

class CBioRegRecord;
class CCmnPicCtrl;
class CCmnReg;

// The Photo tab of the animal record dialog: the photo control on the animal's photo.
class CBioRegRecordPicTab : public CCmnTab
{
    Q_OBJECT
public:
    CBioRegRecordPicTab(CCmnReg* reg, const int* recNo, CBioRegRecord* record, QWidget* parent = nullptr);

    void CreateContents() override;
    bool DataExchange(CCmnDataExchange& context) override;

    // The record had no photo when the tab was loaded and has one now it was saved;
    // false before the tab was built.
    bool PhotoWasAdded() const;

    CCmnPicCtrl* PicCtrl() const { return m_picCtrl; }

private:
    CCmnReg* m_reg;
    const int* m_pRecNo;
    CBioRegRecord* m_record;
    CCmnPicCtrl* m_picCtrl = nullptr;
};
