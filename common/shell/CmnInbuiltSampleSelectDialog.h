#pragma once

#include <QString>
#include <QVector>

#include "common/widgets/CmnDialogEx.h"

class CCmnListWidget;
class CCmnTextEdit;
class QListWidgetItem;

// Lets the user pick one of the sample data files carried in the program's
// resources. Everything it shows comes from the folder: an optional "config.txt"
// (keys TITLE, LABEL, WIDTHPERCENT, HEIGHTPERCENT) for its captions and the share of
// the screen it opens at (at least: it grows to show its names and descriptions), and
// one description file with the extension "info" per sample:
//
//     NAME <display name>
//     DATA <data file name in the same folder>
//     SORT <sort key>            (optional; the display name when absent)
//     any other line: the HTML description
//
// Only the first line of each prefix counts; later ones belong to the description.
// A description file without a name or a data file is left out. The data files
// themselves are not looked at. Works on a resource folder (":/...") and on a plain
// folder alike.
class CCmnInbuiltSampleSelectDialog : public CCmnDialogEx
{
    Q_OBJECT
public:
    struct CEntry
    {
        QString sortKey;
        QString displayName;
        QString dataFileName;
        QString description;
    };

    CCmnInbuiltSampleSelectDialog(const QString& folder, QWidget* parent);
    ~CCmnInbuiltSampleSelectDialog() override;

    bool DataExchange(CCmnDataExchange& context) override;

    // Makes the entry of that data file the chosen one, as it opens; where no entry
    // has it, the first stays chosen.
    void SelectDataFile(const QString& dataFileName);

    // After acceptance: folder + "/" + the chosen entry's data file; empty when no
    // entry was chosen.
    const QString& SelectedPath() const { return m_selectedPath; }

    const QVector<CEntry>& Entries() const { return m_entries; }
    CCmnListWidget* ListWidget() const { return m_listWidget; }
    CCmnTextEdit* DescriptionView() const { return m_descriptionView; }
    // The caption above the list, as given (without the colon).
    const QString& Label() const { return m_label; }
    double WidthFraction() const { return m_widthFraction; }
    double HeightFraction() const { return m_heightFraction; }

    // A config.txt percentage as a fraction of the screen: a non-number counts as
    // 0, then clamped to 10..100 percent.
    static double PercentToFraction(const QString& value);
    // Reads one description file's lines; false when it has no name or no data file.
    static bool ParseInfoLines(const QStringList& lines, CEntry& entry);

public slots:
    void Slot_currentRowChanged_ListWidget(int nCurrentRow);
    void Slot_itemDoubleClicked_ListWidget(QListWidgetItem* pItem);

protected:
    // At least the share of the screen the folder asks for, grown so that every name
    // and the longest description show whole, within the screen.
    QSize OpeningSize(const QSize& room) override;

private:
    void ReadFolder();
    // The window's height at that width, from the given one, with the view as high as
    // the longest description needs (and no lower than the list of listHeight pixels).
    int HeightForDescriptions(int width, int height, int listHeight);

    QString m_selectedPath;
    CCmnListWidget* m_listWidget = nullptr;
    CCmnTextEdit* m_descriptionView = nullptr;
    QVector<CEntry> m_entries;
    QString m_folder;
    QString m_title;
    QString m_label;
    double m_widthFraction = 0.5;
    double m_heightFraction = 0.5;
    // Those shares of the screen it opens on.
    QSize m_share;
};
