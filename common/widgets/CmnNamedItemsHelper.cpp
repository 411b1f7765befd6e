/*
 * Builds the texts of a named-items list from a few words set once, and checks new names against
 * the names the program keeps. SetTerms stores each word with a lower-case copy for use inside
 * sentences. Every title, prompt and message is assembled from these words with translated
 * sentence patterns. The internal-names validator returns a message, and optionally a hint, for a
 * reserved name.
 */
#include "common/widgets/CmnNamedItemsHelper.h"

#include <QCoreApplication>

#include "common/text/CmnApplicationDescriptor.h"

namespace
{
QString Tr(const char* text)
{
    return QCoreApplication::translate("CmnNamedItems", text);
}

// Names are the user's text; the questions and messages are shown as rich text.
QString Shown(const QString& name)
{
    // Escaping keeps a name such as "<b>" from being read as markup.
    return name.toHtmlEscaped();
}
}

CCmnNamedItemsButtonTexts::CCmnNamedItemsButtonTexts()
    : tag(Tr("Tag"))
    , untag(Tr("Untag"))
    , add(Tr("Add"))
    , remove(Tr("Delete"))
    , edit(Tr("Edit"))
    , rename(Tr("Rename"))
    , up(Tr("Up"))
    , down(Tr("Down"))
{
}

CCmnNamedItemsTerminology::~CCmnNamedItemsTerminology() = default;

void CCmnNamedItemsTerminology::SetTerms(const QString& itemWord, const QString& pluralWord, const QString& nameWord,
                                         const CCmnNamedItemsButtonTexts& captions)
{
    m_itemWord = itemWord;
    m_itemWordLower = itemWord.toLower();
    m_pluralWord = pluralWord;
    m_pluralWordLower = pluralWord.toLower();
    m_nameWord = nameWord;
    m_nameWordLower = nameWord.toLower();
    m_captions = captions;
}

QString CCmnNamedItemsTerminology::Titled(const QString& caption) const
{
    // With item word "Folder Mapping", AddTitle gives "Add Folder Mapping". With no item word and
    // name word "Name", it gives "Add Name".
    return QStringLiteral("%1 %2").arg(caption, HasItemWord() ? m_itemWord : m_nameWord);
}

QString CCmnNamedItemsTerminology::AddTitle() const
{
    return Titled(m_captions.add);
}

QString CCmnNamedItemsTerminology::EditTitle() const
{
    return Titled(m_captions.edit);
}

QString CCmnNamedItemsTerminology::RenameTitle() const
{
    return Titled(m_captions.rename);
}

QString CCmnNamedItemsTerminology::DeleteTitle() const
{
    return Titled(m_captions.remove);
}

QString CCmnNamedItemsTerminology::BaseOnCurrentQuestion(const QString& currentName) const
{
    // QString::arg fills every %1, so the item word appears twice.
    return Tr("Do you want to base the new %1 on the current %1 ('%2')?").arg(m_itemWordLower, Shown(currentName));
}

QString CCmnNamedItemsTerminology::NewNamePrompt(bool fLabel) const
{
    if (fLabel)
        return NameLabel();
    if (HasItemWord())
        return Tr("Please choose a %1 for the new %2:").arg(m_nameWordLower, m_itemWordLower);
    return Tr("Please enter a new %1:").arg(m_nameWordLower);
}

QString CCmnNamedItemsTerminology::NameLabel() const
{
    if (HasItemWord())
        return QStringLiteral("%1 %2:").arg(m_itemWord, m_nameWordLower);
    return m_nameWordLower + QLatin1Char(':');
}

QString CCmnNamedItemsTerminology::RenamePrompt(const QString& currentName) const
{
    if (HasItemWord())
        return Tr("Please enter the new %1 for the %2 '%3':").arg(m_nameWordLower, m_itemWordLower, Shown(currentName));
    // Without an item word, the rename caption takes the place of a sentence: "Rename 'x':".
    return QStringLiteral("%1 '%2':").arg(m_captions.rename, Shown(currentName));
}

QString CCmnNamedItemsTerminology::DeleteQuestion(const QString& name) const
{
    // The Delete caption, lower-cased, serves as the verb of the question.
    if (HasItemWord())
        return Tr("Are you sure you want to %1 the %2 '%3'?")
            .arg(m_captions.remove.toLower(), m_itemWordLower, Shown(name));
    return Tr("Are you sure you want to %1 '%2'?").arg(m_captions.remove.toLower(), Shown(name));
}

QString CCmnNamedItemsTerminology::AlreadyExistsMessage(const QString& name) const
{
    if (HasItemWord())
        return Tr("%1 '%2' already exists - please choose a different %3.")
            .arg(m_itemWord, Shown(name), m_nameWordLower);
    return Tr("'%1' already exists - please choose a different %2.").arg(Shown(name), m_nameWordLower);
}

// ---- Internal names -------------------------------------------------------------------

CCmnNamedItemsInternalNamesToAvoidValidator::CCmnNamedItemsInternalNamesToAvoidValidator(
    const CCmnNamedItemsTerminology* terms, const QHash<QString, QString>& internalNames)
    : m_terms(terms)
    , m_internalNames(internalNames)
{
}

QString CCmnNamedItemsInternalNamesToAvoidValidator::Validate(const QVariant& value, QString* hint)
{
    const QString text = value.toString();
    if (text.isEmpty())
        return QString();
    // Keys are upper-case, so a reserved name matches in any letter case.
    const QString key = text.toUpper();
    const auto it = m_internalNames.constFind(key);
    if (it == m_internalNames.constEnd())
        return QString();
    if (hint)
        *hint = m_internalNames.value(QLatin1Char('?') + key);
    QString reason = it.value();
    // An empty reason falls back to a sentence that names the application.
    if (reason.isEmpty())
        reason = Tr("is used internally within %1").arg(CmnAppDescriptor()->ApplicationName());
    return Tr("'%1' %2. Please choose a different %3.")
        .arg(Shown(text), reason, m_terms ? m_terms->ItemWord() : QString());
}
