// The search command: passes of the search dialog over the data file.

#include "records/card_actions.h"
#include "records/card_list.h"
#include "support/record_store_fixture.h"

#include <gtest/gtest.h>

namespace {

using kv::test::CardLine;
using kv::test::RecordedMessage;

const QString kOff = QStringLiteral("0|0|0|0|0|0|0|");
const RecordedMessage kEnd{kv::kSearchEndMessage, kv::kStyleOk};

class CardSearchTest : public kv::test::RecordStoreTest {
protected:
    QList<int> shownAtDialog;  // the loaded card each time the dialog comes up

    void SetUp() override
    {
        RecordStoreTest::SetUp();
        WriteCards({
            CardLine(QStringLiteral("c"), QStringLiteral("友人")),
            CardLine(QStringLiteral("b"), QStringLiteral("師匠"), QString(), kOff,
                     {QString(), QStringLiteral("xABCx")}),
            CardLine(QStringLiteral("a"), QStringLiteral("友人"), QString(), kOff),
        });
        Open();
        dialogs.onSearchDialog = [this] { shownAtDialog << state.cardNumber; };
    }
};

// The search compares through the upper-case mapping in place; it finds what the
// upper-cased line would hold, also where upper case is longer ("ß" -> "SS"), differs
// from the letter's look (dotless "ı" -> "I", long "ſ" -> "S") or lies beyond the
// basic plane.
TEST(SearchText, FindsWhatTheUpperCasedLineHolds)
{
    const QStringList lines = {
        QStringLiteral("straße"),
        QStringLiteral("STRASSE"),
        QStringLiteral("xß"),
        QStringLiteral("ﬀoo"),
        QStringLiteral("ıi"),
        QStringLiteral("ſs"),
        QStringLiteral("ａｂｃ"),
        QStringLiteral("ΣσςΐΰǰŉẖＡ"),
        QString::fromUcs4(U"\U00010428\U00010429x"),
        QStringLiteral("棋譜 Move 7g7f"),
        QString(QChar(0)) + QStringLiteral("a"),
        QString(),
    };
    const QStringList texts = {
        QStringLiteral("ss"),
        QStringLiteral("SS"),
        QStringLiteral("strasse"),
        QStringLiteral("ff"),
        QStringLiteral("FFO"),
        QStringLiteral("ii"),
        QStringLiteral("SS"),
        QStringLiteral("ＡＢ"),
        QStringLiteral("ａｂｃ"),
        QStringLiteral("σσ"),
        QStringLiteral("ΣΣΣ"),
        QString::fromUcs4(U"\U00010400"),
        QStringLiteral("move"),
        QStringLiteral("G7F"),
        QStringLiteral("棋"),
        QString(QChar(0)) + QStringLiteral("A"),
        QString(),
        QStringLiteral("長すぎる検索語です"),
    };
    for (const QString& text : texts) {
        const kv::SearchText search(text);
        for (const QString& line : lines) {
            EXPECT_EQ(search.Matches(line), kv::LineMatchesSearch(line, text.toUpper()))
                << text.toStdString() << " in " << line.toStdString();
        }
    }
}

TEST_F(CardSearchTest, AnEmptyTextWalksEveryCardThenTheSearchEnds)
{
    state.searchText = QStringLiteral("left over");
    dialogs.searchAnswers = {{0, QString()}, {1, QString()}, {1, QString()}, {1, QString()}};
    kv::SearchCards(state, ui);

    EXPECT_EQ(shownAtDialog, (QList<int>{-1, 2, 3, 4}));
    EXPECT_EQ(dialogs.searchTextsOffered,
              (QStringList{QString(), QString(), QString(), QString()}));
    EXPECT_EQ(dialogs.shown, (QList<RecordedMessage>{kEnd}));
    EXPECT_EQ(state.cardNumber, 4);  // the last hit stays shown
    EXPECT_EQ(view.log.count(QStringLiteral("focus")), 3);
    EXPECT_EQ(view.BusyCount(), 4);  // one bracket per pass, none around the dialog
}

TEST_F(CardSearchTest, AHitInAnyFieldAndAnyCaseIsShownUnderTheFilterAll)
{
    ASSERT_EQ(ListedNumbers(), (QList<int>{2}));  // 注目 hides the hit
    dialogs.searchAnswers = {{0, QStringLiteral("abc")}};
    kv::SearchCards(state, ui);

    EXPECT_EQ(state.filterIndex, kv::kFilterAllIndex);
    EXPECT_EQ(ListedNumbers(), (QList<int>{2, 3, 4}));
    EXPECT_EQ(state.selectedEntry, 1);
    EXPECT_EQ(state.cardNumber, 3);
    EXPECT_EQ(state.card.title, QStringLiteral("b"));
    // Asked again with the same text, and cancelled there.
    EXPECT_EQ(dialogs.searchTextsOffered, (QStringList{QString(), QStringLiteral("abc")}));
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(CardSearchTest, SearchFromTheBeginningStartsOverAndSearchOnAfterTheLastHitEnds)
{
    const QString t = QStringLiteral("友人");  // lines 2 and 4
    dialogs.searchAnswers = {{0, t}, {1, t}, {0, t}, {1, t}, {1, t}};
    kv::SearchCards(state, ui);
    EXPECT_EQ(shownAtDialog, (QList<int>{-1, 2, 4, 2, 4}));
    EXPECT_EQ(dialogs.shown, (QList<RecordedMessage>{kEnd}));
    EXPECT_EQ(state.lastHit, 4);
}

TEST_F(CardSearchTest, NoHitTellsTheSearchEndedAndChangesNothing)
{
    const QList<kv::CardListEntry> listed = state.listEntries;
    dialogs.searchAnswers = {{0, QStringLiteral("zzz")}};
    kv::SearchCards(state, ui);
    EXPECT_EQ(dialogs.shown, (QList<RecordedMessage>{kEnd}));
    EXPECT_EQ(state.filterIndex, 0);
    EXPECT_EQ(state.listEntries, listed);
    EXPECT_EQ(state.cardNumber, -1);
}

TEST_F(CardSearchTest, AHitOnALineAddedSinceTheListWasFilledIsListedAgain)
{
    ChooseFilter(state, kv::kFilterAllIndex, ui);
    WriteCards({CardLine(QStringLiteral("d"), QStringLiteral("友人"), QString(), kOff,
                         {QStringLiteral("new")}),
                CardLine(QStringLiteral("c"), QStringLiteral("友人"))});
    dialogs.searchAnswers = {{0, QStringLiteral("NEW")}};
    kv::SearchCards(state, ui);
    EXPECT_EQ(ListedNumbers(), (QList<int>{2, 3}));
    EXPECT_EQ(state.selectedEntry, 0);
    EXPECT_EQ(state.card.title, QStringLiteral("d"));
}

}  // namespace
