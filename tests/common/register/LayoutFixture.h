#pragma once

// Helpers of the layout and placement tests: field settings built field by field, and
// layouts described as columns and tabs.

#include <QList>
#include <QString>
#include <QStringList>

#include "common/register/CmnRegFieldsSettings.h"

// Builds field settings; user fields are named "F" and their id in three digits
// unless named otherwise.
class CSettingsBuilder
{
public:
    CSettingsBuilder& relation(int id, const CCmnRegFieldConf& conf = CCmnRegFieldConf())
    {
        m_settings.AddRelationSystemField(CCmnRegRelationSystemField(id, conf, CCmnRegFieldContexts()));
        return *this;
    }
    CSettingsBuilder& detail(int id, const CCmnRegFieldConf& conf = CCmnRegFieldConf())
    {
        m_settings.AddDetailSystemField(CCmnRegDetailSystemField(id, conf, CCmnRegFieldContexts()));
        return *this;
    }
    CSettingsBuilder& user(int id, const CCmnRegFieldConf& conf = CCmnRegFieldConf(), const QString& name = QString(),
        const CCmnRegFieldContexts& contexts = CCmnRegFieldContexts())
    {
        m_users.Add(name.isEmpty() ? QString("F%1").arg(id, 3, 10, QChar('0')) : name, CCmnRegUserField(id, conf, contexts));
        return *this;
    }
    // Fields first to last, one-row Text fields that are key fields.
    CSettingsBuilder& users(int first, int last)
    {
        for (int id = first; id <= last; ++id)
            user(id);
        return *this;
    }
    CCmnRegFieldsSettings done()
    {
        m_settings.SetUserFields(m_users);
        return m_settings;
    }

private:
    CCmnRegFieldsSettings m_settings;
    CCmnRegUserFieldList m_users;
};

inline CCmnRegFieldConf NotKey()
{
    CCmnRegFieldConf conf;
    conf.SetOption(RegFieldOpt_IncludeInSelectWindow, false);
    return conf;
}

inline CCmnRegFieldConf Multiline(int lines, bool labelAbove = false)
{
    CCmnRegFieldConf conf(CmnRegFieldType_MultilineText, labelAbove ? RegFieldOpt_MultilineLabelAbove : 0);
    conf.nMultilineLines = lines;
    return conf;
}

// A Select layout as its column lengths.
inline QList<int> Columns(const QList<CCmnRegSelectLayoutItem>& layout)
{
    QList<int> columns;
    for (int i = 0; i < layout.size(); ++i) {
        if (i == 0 || layout.at(i).bNewColumn)
            columns.append(0);
        ++columns.last();
    }
    return columns;
}

// A details layout as text: tabs separated by " | ", columns by " / ", each column its
// field ids; a named tab starts with its name and ":". "1 2 / 3 | More: 4 5".
inline QString Describe(const QList<CCmnRegDetailsLayoutItem>& layout)
{
    QString text;
    for (int i = 0; i < layout.size(); ++i) {
        const CCmnRegDetailsLayoutItem& item = layout.at(i);
        if (!item.strTabName.isEmpty())
            text += (i ? " | " : "") + item.strTabName + ":";
        if (item.bNewColumn)
            text += " /";
        if (!text.isEmpty())
            text += " ";
        text += QString::number(item.nFieldId);
    }
    return text;
}

// Field ids first to last, separated by blanks.
inline QString Range(int first, int last)
{
    QStringList ids;
    for (int id = first; id <= last; ++id)
        ids.append(QString::number(id));
    return ids.join(' ');
}
