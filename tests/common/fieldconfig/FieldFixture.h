#pragma once

// A small register for the record-window tests: the record-number field, one
// relation system field (Sex, rendered from the register itself), one detail system
// field (Born, a date) and user fields set by the test, with a details layout.

#include <QList>
#include <QPair>

#include "common/register/CmnRegFieldContexts.h"
#include "common/register/CmnRegFieldRendition.h"
#include "common/register/RegFixture.h"

class CFieldReg : public CTestReg
{
public:
    enum
    {
        Sex = -102,
        Born = -103,
    };

    CFieldReg() { Install(); }

    // Installs the user fields (in id order) and, when given, a manual details layout.
    void Install(const QList<CCmnRegDetailsLayoutItem>* manual = nullptr)
    {
        CCmnRegFieldsSettings settings;
        settings.AddRelationSystemField(
            CCmnRegRelationSystemField(Sex, CCmnRegFieldConf(CmnRegFieldType_Choice, 0), CCmnRegFieldContexts()));
        settings.AddDetailSystemField(
            CCmnRegDetailSystemField(Born, CCmnRegFieldConf(CmnRegFieldType_Date, 0), CCmnRegFieldContexts()));
        CCmnRegUserFieldList users;
        for (const auto& field : userFields)
            users.Add(field.first, CCmnRegUserField(UserId(field.first), field.second, CCmnRegFieldContexts()));
        settings.SetUserFields(users);
        if (manual)
        {
            settings.SetAutoDetailsLayout(false);
            settings.SetManualDetailsLayout(*manual);
        }
        SetFieldsSettings(settings, false);
    }

    // User field ids follow the order in which the test named them, from 1.
    int UserId(const QString& name) const
    {
        for (int i = 0; i < userFields.size(); ++i)
            if (userFields.at(i).first == name)
                return i + 1;
        return 0;
    }
    int AddUserField(const QString& name, const CCmnRegFieldConf& conf)
    {
        userFields.append(qMakePair(name, conf));
        return userFields.size();
    }

    QString RelationFieldName(int fieldId, bool defaultTerms) const override
    {
        return fieldId == Sex ? QStringLiteral("Sex") : CTestReg::RelationFieldName(fieldId, defaultTerms);
    }
    QString RelationFieldKey(int fieldId) const override
    {
        return fieldId == Sex ? QStringLiteral("Sex") : CTestReg::RelationFieldKey(fieldId);
    }
    bool RenderRelationField(int recNo, int fieldId, int forms, CCmnRegFieldRenditions& renditions) const override
    {
        if (fieldId != Sex)
            return CTestReg::RenderRelationField(recNo, fieldId, forms, renditions);
        renditions.insert(QStringLiteral("SEX"), CCmnRegFieldRendition(forms, GetRecord(recNo) ? "Female" : ""));
        return true;
    }
    QString DetailFieldName(int fieldId, bool defaultTerms) const override
    {
        return fieldId == Born ? QStringLiteral("Born") : CTestReg::DetailFieldName(fieldId, defaultTerms);
    }
    QString DetailFieldKey(int fieldId) const override
    {
        return fieldId == Born ? QStringLiteral("DateOfBirth") : CTestReg::DetailFieldKey(fieldId);
    }

    QList<QPair<QString, CCmnRegFieldConf>> userFields;
};
