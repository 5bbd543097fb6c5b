// The card list: the filter's four kinds of entry, the window title, the selection of
// the loaded card, and the list's keys.

#include "records/card.h"
#include "records/card_list.h"
#include "support/record_store_fixture.h"

#include <gtest/gtest.h>

namespace {

using kv::test::CardLine;

// All seven flags off. The second is the attention flag, so a card with these flags stays out of
// the 注目 entry, while the cards written without them appear there.
const QString kOff = QStringLiteral("0|0|0|0|0|0|0|");

class CardListTest : public kv::test::RecordStoreTest {
protected:
    // Groups: 実践 (友人, 師匠), 詰め将棋 (詰め３手), and one without title (無題).
    void SetUp() override
    {
        // The groups and the card file are put in place before Open, after which the tests find
        // the filter entries made and the list filled.
        RecordStoreTest::SetUp();
        SetGroups({QStringLiteral("実践,友人,師匠"), QStringLiteral("詰め将棋,詰め３手"),
                   QStringLiteral(",無題")});
        // Each title is the card's number, and the first card has number 2, so the expected lists
        // below can be read against the titles. The line with three fields has no flags at all and
        // so is not under 注目, but it is still listed by its category.
        WriteCards({
            CardLine(QStringLiteral("2"), QStringLiteral("友人")),  // 注目
            CardLine(QStringLiteral("3"), QStringLiteral(" 師匠 "), QString(), kOff),
            CardLine(QStringLiteral("4"), QStringLiteral("実践"), QString(), kOff),
            CardLine(QStringLiteral("5"), QStringLiteral("人"), QString(), kOff),  // end of 友人
            CardLine(QStringLiteral("6"), QStringLiteral("手作り"), QString(),
                     kOff),                                             // in no group
            CardLine(QStringLiteral("7"), QString(), QString(), kOff),  // in every group
            CardLine(QStringLiteral("8"), QStringLiteral("無題"), QString(),
                     kOff),                                             // untitled group
            CardLine(QStringLiteral("9"), QStringLiteral("詰め３手")),  // 注目
            QStringLiteral("\"10\",\"友人\",\"2024\""),                 // three fields
            CardLine(QStringLiteral("11"), QStringLiteral("その他"), QString(), kOff),
        });
        Open();
    }

    // Chooses the entry with this exact text and returns the numbers of the cards then listed. The
    // leading blank matters: a category's entry has one and a group title's has none.
    QList<int> Listed(const QString& entry)
    {
        const qsizetype index = state.filterEntries.indexOf(entry);
        EXPECT_GE(index, 0) << entry.toStdString();
        kv::ChooseFilter(state, static_cast<int>(index), ui);
        return ListedNumbers();
    }
};

TEST_F(CardListTest, EachKindOfFilterEntryShowsItsCards)
{
    // Nothing has been chosen yet: opening selects the first entry, 注目, and lists its two cards.
    EXPECT_EQ(state.filterIndex, 0);
    EXPECT_EQ(ListedNumbers(), (QList<int>{2, 9}));

    // Card 7 has an empty category and so belongs to every group. That is why it appears under
    // both group titles and is missing from その他. Card 8 is under その他 because its only group has no
    // title. Card 3 is stored with blanks around its category and still counts as 師匠.
    const struct {
        QString entry;
        QList<int> shown;
    } cases[] = {
        {QStringLiteral("注目"), {2, 9}},
        {QStringLiteral("全て"), {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        // A group title: its own categories, the ends of them ("人"), and the empty one.
        {QStringLiteral("実践"), {2, 3, 4, 5, 7, 10}},
        {QStringLiteral("詰め将棋"), {7, 9}},
        // A category: only cards of exactly that category.
        {QStringLiteral(" 友人"), {2, 10}},
        {QStringLiteral(" 無題"), {8}},
        // No titled group lists it; the untitled group does not count.
        {QStringLiteral("その他"), {6, 8, 11}},
    };
    for (const auto& c : cases) EXPECT_EQ(Listed(c.entry), c.shown) << c.entry.toStdString();
    EXPECT_TRUE(view.BusyBalanced());
}

TEST_F(CardListTest, TheMembershipTestIsAPlainSubstringTest)
{
    // The results are those of searching for the category plus a comma in the group's text closed
    // by a comma. 人 is found as the end of 友人, 友 is not followed by a comma, and the empty
    // category matches at the first comma.
    const QString group = QStringLiteral("実践, 友人,師匠");
    EXPECT_TRUE(kv::CategoryInGroup(group, QStringLiteral("友人")));
    EXPECT_TRUE(kv::CategoryInGroup(group, QStringLiteral("人")));
    EXPECT_TRUE(kv::CategoryInGroup(group, QStringLiteral("実践")));
    EXPECT_TRUE(kv::CategoryInGroup(group, QString()));
    EXPECT_TRUE(kv::CategoryInGroup(group, QStringLiteral("践, 友人")));
    EXPECT_FALSE(kv::CategoryInGroup(group, QStringLiteral("友")));
    EXPECT_FALSE(kv::CategoryInGroup(group, QStringLiteral("師匠,")));
}

TEST_F(CardListTest, EntriesKeepTheRawTitleAndTheLoadedCardIsSelected)
{
    WriteCards({CardLine(QStringLiteral(" b "), QStringLiteral("友人")),
                CardLine(QStringLiteral("a"), QStringLiteral("友人"))});
    // The file now holds cards 2 and 3, so card 3 is entry 1: a card's number and its place in the
    // list are different counts.
    state.cardNumber = 3;
    ASSERT_TRUE(kv::FillCardList(state, ui));
    EXPECT_EQ(state.windowTitle, QStringLiteral("将棋 - KVSYOGI.csv"));
    ASSERT_EQ(state.listEntries.size(), 2);
    EXPECT_EQ(state.listEntries.at(0).title, QStringLiteral(" b "));
    EXPECT_EQ(state.selectedEntry, 1);

    // With no card loaded, filling the list again must clear the selection and not leave the
    // earlier entry marked.
    state.cardNumber = -1;
    ASSERT_TRUE(kv::FillCardList(state, ui));
    EXPECT_EQ(state.selectedEntry, -1);
}

TEST_F(CardListTest, AFileThatCannotBeReadIsNamedAndListsNothing)
{
    // The list was filled in SetUp, so the empty list expected below shows that a failed read also
    // removes the old entries. The window title still follows the new path.
    state.dataFilePath = dir.filePath(QStringLiteral("bak"));
    EXPECT_FALSE(kv::FillCardList(state, ui));
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.shown.at(0).message.contains(state.dataFilePath))
        << dialogs.shown.at(0).message.toStdString();
    EXPECT_TRUE(state.listEntries.isEmpty());
    EXPECT_EQ(state.windowTitle, QStringLiteral("将棋 - bak"));
}

TEST(LeadingFields, AgreeWithTheFullSplit)
{
    const QString lines[] = {
        QString(),
        QStringLiteral("\"a\",\"b\" ,\"c\",\"d\",\"e\""),
        QStringLiteral("\"x\"\"y\",z"),
        QStringLiteral("a\tb,c\t\"d,e\",f"),
        QStringLiteral("  \"q\"  ,  r  ,\"s\"\"\",\"t"),
        QStringLiteral("\"unterminated, still, one"),
        QStringLiteral("\"\x01\x7f ctl\",2,3"),
        QStringLiteral(",,,,,"),
        QStringLiteral("\"end\""),
    };
    // Some lines have fewer fields than are asked for. mid() then returns what there is, and
    // SplitLeadingFields must do the same without padding the result.
    for (const QString& line : lines) {
        for (qsizetype count : {1, 2, 4}) {
            EXPECT_EQ(kv::SplitLeadingFields(line, count), kv::SplitCardLine(line).mid(0, count))
                << line.toStdString();
        }
    }
}

// Numbers the entries from 2 in list order, as the cards of a file are; the size is read before
// the entry is added.
QList<kv::CardListEntry> Entries(const QStringList& titles)
{
    QList<kv::CardListEntry> entries;
    for (const QString& t : titles) entries.append({t, static_cast<int>(entries.size()) + 2, 0});
    return entries;
}

TEST(GroupJump, RunsOfTheSecondCharacter)
{
    // Second characters: 1 1 2 2 (none) 3
    const QList<kv::CardListEntry> e = Entries({"a1x", "b1y", "a2", "c2z", "d", "e3"});
    // A forward jump goes to the first entry of the next run: from 0 or 1 to 2. A backward jump
    // goes to the last entry of the run before: from 3 to 1, not to 0. The title d has no second
    // character and forms a run of its own, so the jump from 2 stops at 4. With nothing selected,
    // -1 is returned unchanged.
    const struct {
        int selected;
        bool forward;
        int target;
    } cases[] = {
        {0, true, 2},  {1, true, 2},    {2, true, 4},
        {4, true, 5},  {5, true, 5},  // the last entry keeps the selection
        {5, false, 4}, {3, false, 1},   {2, false, 1},
        {1, false, 1},  // the first run has nothing before it
        {0, false, 0}, {-1, false, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kv::GroupJumpTarget(e, c.selected, c.forward), c.target)
            << c.selected << c.forward;
    }
}

TEST_F(CardListTest, ShiftWithAJumpShowsTheCardAndTheKeyIsConsumed)
{
    ChooseFilter(state, kv::kFilterAllIndex, ui);
    Select(2);
    // Drops what the setup logged, so that the log below holds only what the key caused.
    view.log.clear();

    // The titles 2 to 9 have no second character and form one run, entries 0 to 7, so the jump
    // lands on entry 8. Without Shift only the selection moves and no card is loaded.
    EXPECT_TRUE(kv::ListKeyDown(kv::ListKey::Right, false, state, ui));
    EXPECT_EQ(state.selectedEntry, 8);  // "10": the first title with a second character
    EXPECT_EQ(state.cardNumber, -1);
    EXPECT_EQ(view.log, QStringList{"select"});

    // Back to the last entry of that run, entry 7, which is card 9. With Shift the card is loaded
    // as well.
    EXPECT_TRUE(kv::ListKeyDown(kv::ListKey::Left, true, state, ui));
    EXPECT_EQ(state.selectedEntry, 7);
    EXPECT_EQ(state.cardNumber, 9);

    EXPECT_FALSE(kv::ListKeyDown(kv::ListKey::Down, true, state, ui));  // the list moves itself
    EXPECT_FALSE(kv::ListKeyDown(kv::ListKey::Other, true, state, ui));
    EXPECT_EQ(state.selectedEntry, 7);
}

}  // namespace
