// The remembered view of a data file: a value of its own, kept by base name in the
// hidden preference settings.
#include "support/VorlinTest.h"

#include <QFileInfo>

#include "app/document/DocumentStickyState.h"
#include "common/text/CmnPreferenceHiddenSettings.h"

class CDocumentStickyStateTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void defaultsAndResets();
    void copiesDoNotShare();
    void storedUnderTheBaseName();
    void nothingStoredGivesTheDefaults();
};

void CDocumentStickyStateTest::initTestCase()
{
    CCmnPreferenceHiddenSettings::Create();
}

void CDocumentStickyStateTest::cleanupTestCase()
{
    CCmnPreferenceHiddenSettings::Destroy();
}

void CDocumentStickyStateTest::init()
{
    // Emptying every stored value before each slot keeps keys written by one test out of the next.
    // This is why storedUnderTheBaseName can expect exactly two entries.
    CCmnPreferenceHiddenSettings::Get()->SetAll(QVariantHash());
}

void CDocumentStickyStateTest::defaultsAndResets()
{
    CDocumentStickyState state;
    QVERIFY(state.strFormName.isEmpty());
    // A default-constructed state has no form name and subject record -1. ResetToFirst below
    // clears the form name but sets the subject record to 1, so the two resets are not the same.
    QCOMPARE(state.pedigreeState->nSubjectRecNo, -1);

    state.strFormName = QStringLiteral("pedigree");
    state.ResetToFirst();
    QVERIFY(state.strFormName.isEmpty());
    QCOMPARE(state.pedigreeState->nSubjectRecNo, 1);
    state.strFormName = QStringLiteral("pedigree");
    // Reset, unlike ResetToFirst, brings back the default-constructed values exactly, as the
    // equality with a fresh state shows.
    state.Reset();
    QCOMPARE(state, CDocumentStickyState());
}

void CDocumentStickyStateTest::copiesDoNotShare()
{
    CDocumentStickyState state;
    state.strFormName = QStringLiteral("pedigree");
    state.pedigreeState->nSubjectRecNo = 42;

    CDocumentStickyState copy(state);
    QCOMPARE(copy, state);
    // Copy construction gives the copy its own pedigree-state object with equal contents. Equality
    // therefore compares contents, not the shared pointers.
    QVERIFY(copy.pedigreeState != state.pedigreeState);

    // The chart that shares the old object keeps it when the holder is assigned anew.
    const QSharedPointer<CBioRegPedigreeStickyState> shared = copy.pedigreeState;
    copy = CDocumentStickyState();
    QCOMPARE(shared->nSubjectRecNo, 42);
    copy = state;
    // Self-assignment must leave the copy intact. The write of 7 then changes only the copy, which
    // shows that assigning from state did not share its pedigree object.
    copy = *&copy;
    copy.pedigreeState->nSubjectRecNo = 7;
    QVERIFY(copy != state);
    QCOMPARE(state.pedigreeState->nSubjectRecNo, 42);
}

void CDocumentStickyStateTest::storedUnderTheBaseName()
{
    CDocumentStickyState state;
    state.strFormName = QStringLiteral("pedigree");
    state.pedigreeState->nSubjectRecNo = 57;
    // The base name ends at the first dot: "Herd.2024.vor" shares with "Herd.vor".
    const QString base = QFileInfo(QStringLiteral("/data/Herd.2024.vor")).baseName();
    QCOMPARE(base, QStringLiteral("Herd"));
    // Writing (false) stores one key per remembered value. Each key is the base name followed by a
    // fixed suffix, so the base "Herd" gives exactly the two keys checked below.
    state.Exchange(false, base);

    const QVariantHash& stored = CCmnPreferenceHiddenSettings::Get()->All();
    QCOMPARE(stored.value(QStringLiteral("Herd_formselect")).toString(), QStringLiteral("pedigree"));
    QCOMPARE(stored.value(QStringLiteral("Herd_aniped_subjectrecno")).toInt(), 57);
    QCOMPARE(stored.size(), 2);

    CDocumentStickyState read;
    // Reading (true) from another directory and a name with one dot still finds the values,
    // because only the base name forms the key.
    read.Exchange(true, QFileInfo(QStringLiteral("/elsewhere/Herd.vor")).baseName());
    QCOMPARE(read, state);
}

void CDocumentStickyStateTest::nothingStoredGivesTheDefaults()
{
    CDocumentStickyState stored;
    stored.strFormName = QStringLiteral("pedigree");
    stored.pedigreeState->nSubjectRecNo = 3;
    stored.Exchange(false, QStringLiteral("Flock"));

    CDocumentStickyState state = stored;
    state.Reset();
    // "Flock" was written but "Kennel" never was. Reading keys that are absent must therefore
    // leave a default state, not the values the state was copied from.
    state.Exchange(true, QStringLiteral("Kennel"));
    QCOMPARE(state, CDocumentStickyState());
}

VORLIN_TEST_MAIN(CDocumentStickyStateTest)
#include "DocumentStickyStateTest.moc"
