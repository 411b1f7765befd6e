#pragma once

#include "common/forms/CmnRegThemedFormSettings.h"

// The settings of the breeding layer's themed forms. It adds no data; its stream form
// is the base record (tag 37) followed by an empty record with tag 103, version 0.
class CBioRegThemedFormSettings : public CCmnRegThemedFormSettings
{
    Q_OBJECT

public:
    CBioRegThemedFormSettings(bool fRowsSideBySide, double headerFraction, double footerFraction);
    ~CBioRegThemedFormSettings() override;

    CBioRegThemedFormSettings& operator=(const CBioRegThemedFormSettings& other);
    bool operator==(const CBioRegThemedFormSettings& other) const;
    bool operator!=(const CBioRegThemedFormSettings& other) const { return !(*this == other); }

    void Save(QDataStream& stream) const;
    // False when the base record fails, on a wrong tag or version, or a stream failure.
    bool Load(QDataStream& stream);
};
