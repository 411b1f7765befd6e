#include "common/text/CmnAppStartup.h"

#include <QCoreApplication>
#include <QList>
#include <QMetaType>

#include "common/text/CmnApplicationDescriptor.h"
#include "common/text/CmnSecurityScopedBookmarks.h"

namespace
{
QString& DefaultDateEntryPattern()
{
    static QString pattern;
    return pattern;
}

QList<CmnVariantTypeRegistration>& Registrations()
{
    static QList<CmnVariantTypeRegistration> registrations;
    return registrations;
}
}

void CmnAppStartup(const CCmnApplicationDescriptor& given)
{
    CCmnApplicationDescriptor descriptor = given;
    if (descriptor.webSiteAddress.isEmpty())
    {
        descriptor.webSiteAddress = QStringLiteral("www.%1/%2").arg(descriptor.webDomain, descriptor.WebPath());
        if (descriptor.webSiteUrl.isEmpty())
            descriptor.webSiteUrl = QStringLiteral("https://") + descriptor.webSiteAddress;
    }
    CmnPublishAppDescriptor(descriptor);

    DefaultDateEntryPattern() = CmnDateEntryPatternForFormat(CmnSystemLocale().dateFormat(QLocale::ShortFormat));
    // Every box, validator and message of the program and of the toolkit writes and
    // reads numbers in the default locale: left as the system's, a German box showed
    // "17,5" beside a line edit showing "17.5", and an Arabic one Arabic-Indic digits.
    QLocale::setDefault(CmnNumberLocale());

    QCoreApplication::setOrganizationName(descriptor.organizationName);
    QCoreApplication::setOrganizationDomain(descriptor.webDomain);
    QCoreApplication::setApplicationName(descriptor.ApplicationName());
    QCoreApplication::setApplicationVersion(descriptor.fullVersion);

    for (const CmnVariantTypeRegistration registerType : Registrations())
        registerType();
    for (const QString& name : CmnUnregisteredVariantTypes())
        qWarning("Start-up: the variant type %s is not registered; values of it cannot be read or stored",
                 qPrintable(name));

    // The bookmark store reads the settings store, which needs the names above.
    CmnExchangeSecurityScopedBookmarks(false);
}

void CmnAppShutdown()
{
    CmnExchangeSecurityScopedBookmarks(true);
}

const QString& CmnDefaultDateEntryPattern()
{
    return DefaultDateEntryPattern();
}

QString CmnDateEntryPatternForFormat(const QString& shortDateFormat)
{
    for (const QChar c : shortDateFormat)
    {
        const QChar upper = c.toUpper();
        if (upper == QLatin1Char('M'))
            return QStringLiteral("[mm/[dd/]]yyyy");
        if (upper == QLatin1Char('D'))
            break;
    }
    return QStringLiteral("[[dd/]mm/]yyyy");
}

const QLocale& CmnSystemLocale()
{
    static const QLocale locale = QLocale::system();
    return locale;
}

const QLocale& CmnNumberLocale()
{
    static const QLocale locale = [] {
        // English of the United States and of the United Kingdom write numbers as the
        // C locale does; they only carry the imperial measurement systems.
        QLocale form;
        switch (CmnSystemLocale().measurementSystem())
        {
        case QLocale::ImperialUSSystem:
            form = QLocale(QLocale::English, QLocale::UnitedStates);
            break;
        case QLocale::ImperialUKSystem:
            form = QLocale(QLocale::English, QLocale::UnitedKingdom);
            break;
        default:
            form = QLocale::c();
            break;
        }
        form.setNumberOptions(QLocale::OmitGroupSeparator);
        return form;
    }();
    return locale;
}

void CmnAddVariantTypeRegistration(CmnVariantTypeRegistration registerType)
{
    if (registerType)
        Registrations().append(registerType);
}

QStringList CmnRequiredVariantTypes()
{
    return {QStringLiteral("CCmnDate"), QStringLiteral("CCmnHighlight")};
}

QStringList CmnUnregisteredVariantTypes()
{
    QStringList missing;
    for (const QString& name : CmnRequiredVariantTypes())
        if (QMetaType::type(name.toLatin1().constData()) == QMetaType::UnknownType)
            missing.append(name);
    return missing;
}
