#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The description from which one of the program's sample data files is generated:
// the animal the sample opens at, how deep its ancestry goes, and the pools from
// which the generator draws the ancestors' names, titles, colours and dates.
//
// A seed is a text file of "key: value" lines; blank lines and lines starting with
// "#" are ignored. Lists are comma-separated. Keys:
//
//     species      the kind of animal, stored in the "Species" field    (required)
//     seed         the number that makes the random choices repeatable   (required)
//     subject      name | M or F | yyyy-mm-dd [| title [| suffix]]      (required)
//     owner        the owner of the subject
//     generations  ancestor generations of the subject, 1 to 7 (5)
//     name-format  how an ancestor's name is made: {affix} and {given} ("{affix} {given}")
//     affix        affix = breeder: a kennel or stud name and who breeds under it (repeated)
//     male, female the given names of the two sexes
//     titles, suffixes and title-chance, suffix-chance (percent)
//     colours, breed, regno (prefix | digits), gap (years min-max between generations),
//     lifespan (years min-max), year (the year the sample was made: no one dies later),
//     littermates  brothers and sisters of the subject, 0 to 12 (0)
//     fields       captions of the optional fields the file has
//     notes        the subject's notes
//     userfield    caption | type [| option ...] (repeated): a field of its own;
//                  types text, multiline, boolean, choice, integer, number,
//                  percentage, date; options key, private, wrap, shared=<list>,
//                  values=a/b/c (choices or the pool of values), suffix=<text>,
//                  min=<n>, max=<n>, precision=<n>, lines=<n>, true=<label>,
//                  false=<label>, radio, radio1, radio2, radio3, spin
class CSampleSeed
{
public:
    struct CUserField
    {
        QString caption;
        QString type;
        QStringList options;
    };

    // Reads the lines of a seed file. False with the reason (naming the line) in
    // *error for anything the generator cannot use; the seed is then incomplete.
    bool Parse(const QStringList& lines, QString* error);

    // The value of an option "name=value" of a user field, or the default.
    static QString Option(const CUserField& field, const QString& name, const QString& defaultValue = QString());
    static bool HasFlag(const CUserField& field, const QString& name);

    QString species;
    quint64 seed = 0;
    QString subjectName;
    int subjectSex = 0;
    int subjectYear = 0;
    int subjectMonth = 0;
    int subjectDay = 0;
    QString subjectTitle;
    QString subjectSuffix;
    QString owner;
    int generations = 5;
    QString nameFormat = QStringLiteral("{affix} {given}");
    QStringList affixes;
    QStringList breeders; // one per affix
    QStringList maleNames;
    QStringList femaleNames;
    QStringList titles;
    QStringList suffixes;
    int titleChance = 0;
    int suffixChance = 0;
    QStringList colours;
    QString breed;
    QString regNoPrefix;
    int regNoDigits = 0;
    int gapMin = 2;
    int gapMax = 5;
    int lifespanMin = 10;
    int lifespanMax = 14;
    int year = 2025;
    int littermates = 0;
    QStringList fields;
    QString notes;
    QList<CUserField> userFields;
};
