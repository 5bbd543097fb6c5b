// The import command of the record windows: a game record file becomes a fresh card
// with its final position; a file without a game, or a cancelled choice, changes
// nothing on the screen.

#include "boards/positions.h"
#include "records/card_actions.h"
#include "records/card_board.h"
#include "records/card_list.h"
#include "records/import_game.h"
#include "support/record_store_fixture.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

using kv::test::CardLine;
using kv::test::ReadAll;
using kv::test::WriteAll;

QString FreeHand() { return QString(18, u'・'); }

class ImportGameTest : public kv::test::RecordStoreTest {
protected:
    void SetUp() override
    {
        RecordStoreTest::SetUp();
        SetGroups({QStringLiteral("友人|手作り")});
    }

    // The window of the game opened on a data file with one card, which is loaded and
    // edited, recording on, the list under "全て": everything an import may not lose.
    void OpenWithEditedCard(kv::GameType game)
    {
        state.game = game;
        ASSERT_TRUE(kv::OpenRecordStore(state, env, QDate(2024, 3, 5), dialogs));
        ASSERT_TRUE(env.settings->WriteSetting(kv::NamesOf(game).section, QStringLiteral("FILE"),
                                               state.dataFilePath));
        WriteAll(state.dataFilePath,
                 kv::EncodeCp932(kv::ConstantsOf(game).headerLine + QStringLiteral("\r\n") +
                                 CardLine(QStringLiteral("stored"), QStringLiteral("友人")) +
                                 QStringLiteral("\r\n"))
                     .bytes);
        kv::LoadCategoryGroups(*env.settings, game, dialogs, state);
        state.filterIndex = kv::kFilterAllIndex;
        ASSERT_TRUE(kv::FillCardList(state, ui));
        Select(2);
        ASSERT_TRUE(kv::ShowSelectedCard(state, ui).done);
        state.card.title = QStringLiteral("typed, not stored");
        state.card.biko[kv::kMovesField] = QStringLiteral("Bdd");
        state.furtherFields = {QStringLiteral("extra")};
        state.recording = {true, {1, 1}, kv::kRecordingBlinkPicture, 1};
        dialogs.shown.clear();
        view.log.clear();
    }

    // A game file in the test's directory.
    QString GameFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        WriteAll(path, bytes);
        return path;
    }
};

// The cards the import shows, field by field as the tests need them.
struct ExpectedCard {
    const char* fileName;
    const char* contents;
    kv::CardControls fields;  // title, date, commentary, players, moves
    const char* message;      // the plain message shown afterwards, or nullptr
};

TEST_F(ImportGameTest, AShogiFileBecomesAFreshCardAtItsFinalPosition)
{
    OpenWithEditedCard(kv::GameType::Shogi);
    const QByteArray before = ReadAll(state.dataFilePath);
    dialogs.chosenFiles = {
        GameFile(QStringLiteral("game.kif"),
                 "手合割：平手\r\n先手：山田\r\n後手：佐藤\r\n対局日：2000/01/02\r\n"
                 "手数----指手---------消費時間--\r\n"
                 "   1 ７六歩(77)   ( 0:03/00:00:03)\r\n"
                 "   2 ３四歩(33)   ( 0:02/00:00:02)\r\n"
                 "   3 投了\r\n")};

    ASSERT_TRUE(kv::ImportGameFile(state, ui));

    ASSERT_EQ(dialogs.fileRequests.size(), 1);
    const kv::FileDialogRequest& request = dialogs.fileRequests.first();
    EXPECT_TRUE(request.open);
    EXPECT_EQ(
        request.filter,
        QStringLiteral("棋譜ファイル (*.kif;*.kifu;*.ki2;*.ki2u;*.csa)|*.kif;*.kifu;*.ki2;*.ki2u;"
                       "*.csa|KIFファイル (*.kif)|*.kif|KI2ファイル (*.ki2)|*.ki2|CSAファイル "
                       "(*.csa)|*.csa|テキスト (*.kif;*.txt)|*.kif;*.txt|全て (*.*)|*.*||"));
    EXPECT_EQ(request.filterIndex, 1);

    // Cleared as by the clear button: the first category, the filter back on "注目",
    // no card loaded, no further fields; then the file's fields.
    kv::CardControls expected = kv::ClearedCard();
    expected.category = QStringLiteral("友人");
    expected.title = QStringLiteral("game.kif");
    expected.date = QStringLiteral("2000/01/02 00:00");
    expected.biko[0] = QStringLiteral("平手");
    expected.biko[1] = QStringLiteral("山田");
    expected.biko[2] = QStringLiteral("佐藤");
    expected.biko[kv::kMovesField] = QStringLiteral("A歩3637V歩7473");
    QString position = kv::ShogiStartPosition();
    position.replace(2 * (6 * 9 + 2), 2, QStringLiteral("_・"));  // 77 left
    position.replace(2 * (5 * 9 + 2), 2, QStringLiteral("A歩"));  // 76
    position.replace(2 * (2 * 9 + 6), 2, QStringLiteral("_・"));  // 33 left
    position.replace(2 * (3 * 9 + 6), 2, QStringLiteral("V歩"));  // 34
    expected.biko[kv::kTopHandField] = FreeHand();
    expected.biko[kv::kBottomHandField] = FreeHand();
    expected.biko[kv::kPositionField] = position;
    EXPECT_EQ(state.card, expected);
    EXPECT_EQ(state.cardNumber, -1);
    EXPECT_TRUE(state.furtherFields.isEmpty());
    EXPECT_TRUE(state.loadedLineBytes.isEmpty());
    EXPECT_EQ(state.filterIndex, 0);
    EXPECT_EQ(state.recording, (kv::MoveRecording{false, {2, 2}, kv::kIdlePicture, 1}));

    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(view.log, (QStringList{"busy", "list", "card", "reset", "card", "board", "idle"}));
    // Nothing is stored until the user adds the card.
    EXPECT_EQ(ReadAll(state.dataFilePath), before);
}

TEST_F(ImportGameTest, GoFilesFillTheirFieldsByExtension)
{
    const auto fields = [](const char* title, const char* date, const char* commentary,
                           const char* black, const char* white, const char* moves) {
        kv::CardControls card = kv::ClearedCard();
        card.category = QStringLiteral("友人");
        card.title = QString::fromUtf8(title);
        card.date = QString::fromUtf8(date);
        card.yobi[0] = QString::fromUtf8(commentary);
        card.biko[1] = QString::fromUtf8(black);
        card.biko[2] = QString::fromUtf8(white);
        card.biko[kv::kMovesField] = QString::fromUtf8(moves);
        return card;
    };
    const ExpectedCard cases[] = {
        {"game1.sgf",
         "(;GM[1]PB[x]BR[9d]PW[y]DT[2024-05-01]RE[B+R]GC[note];B[pd];W[dp]\n(;B[cc])(;B[dd]))",
         fields("game1", "2024-05-01", "B+Rnote", "x 9d", "y", "BpdWdpBcc"), nullptr},
        // PlayerB is the black player "黒"; rows count from the bottom edge; the move
        // list is shown.
        {"game2.UGI", "Title=t\r\nPlayerB=b\r\nPlayerW=w\r\n[Data]\r\nPD,B1,1,0\r\nCC,W2,1,0\r\n",
         fields("t", "", "", "b", "w", "BppWcq"), "BppWcq"},
        {"game3.ugf", "[Header]\r\nPlayerB=b,3d\r\n[Data]\r\nQP,B1,1,0\r\n",
         fields("game3", "", "", "b 3d", "", "Bqd"), "Bqd"},
        // Any other extension: the content tells the format.
        {"notes.txt", "(;B[pd])", fields("notes", "", "", "", "", "Bpd"), nullptr},
    };
    for (const ExpectedCard& c : cases) {
        SCOPED_TRACE(c.fileName);
        OpenWithEditedCard(kv::GameType::Go);
        dialogs.chosenFiles = {GameFile(QString::fromUtf8(c.fileName), c.contents)};
        ASSERT_TRUE(kv::ImportGameFile(state, ui));

        EXPECT_EQ(
            dialogs.fileRequests.last().filter,
            QStringLiteral("テキスト (*.sgf;*.ugi;*.ugf)|*.sgf;*.ugi;*.ugf|SGFファイル "
                           "(*.sgf)|*.sgf|UGFファイル (*.ugf;*.ugi)|*.ugf;*.ugi|全て (*.*)|*.*||"));
        kv::CardControls card = state.card;
        const QString position = card.biko[kv::kPositionField];
        card.biko[kv::kPositionField].clear();
        EXPECT_EQ(card, c.fields);
        EXPECT_EQ(state.cardNumber, -1);
        EXPECT_FALSE(state.recording.on);
        // The stones of the moves and nothing else; none at all without moves.
        const QString& moves = c.fields.biko[kv::kMovesField];
        if (moves.isEmpty()) {
            EXPECT_TRUE(position.isEmpty());
        } else {
            QString board(361, u'_');
            for (qsizetype i = 0; i + 3 <= moves.size(); i += 3) {
                board[(moves[i + 2].unicode() - u'a') * 19 + (moves[i + 1].unicode() - u'a')] =
                    moves[i];
            }
            EXPECT_EQ(position, board);
        }
        if (c.message) {
            EXPECT_EQ(
                dialogs.shown,
                (QList<kv::test::RecordedMessage>{{QString::fromUtf8(c.message), kv::kStyleOk}}));
            // Shown over the imported card.
            EXPECT_EQ(view.log.mid(view.log.size() - 2), (QStringList{"board", "idle"}));
        } else {
            EXPECT_TRUE(dialogs.shown.isEmpty());
        }
    }
}

TEST_F(ImportGameTest, AFileWithoutAGameChangesNothing)
{
    struct Case {
        kv::GameType game;
        const char* fileName;
        QByteArray contents;  // empty: no such file is made
        const char* named;    // what the message names
    };
    const QString folder = dir.filePath(QStringLiteral("folder.kif"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const Case cases[] = {
        {kv::GameType::Shogi, "binary.kif", QByteArray("\x00\x01\x02\x03手数--", 12), "binary.kif"},
        {kv::GameType::Shogi, "empty.kif", QByteArray(" \r\n"), "empty.kif"},
        {kv::GameType::Shogi, "missing.kif", QByteArray(), "missing.kif"},
        {kv::GameType::Shogi, "folder.kif", QByteArray(), "folder.kif"},
        {kv::GameType::Shogi, "notes.txt", QByteArray("買い物: 牛乳\r\n"), "notes.txt"},
        {kv::GameType::Shogi, "broken.ki2", QByteArray("▲７六歩 △３四歩 ▲５五金\r\n"), "3手目"},
        {kv::GameType::Go, "notes.txt", QByteArray("(B[pd])\r\n"), "notes.txt"},
        {kv::GameType::Go, "game.kif", QByteArray("手数--\r\n1 ７六歩(77)\r\n"), "game.kif"},
        {kv::GameType::Go, "binary.sgf", QByteArray("(;B[pd]\x00)", 9), "binary.sgf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileName);
        OpenWithEditedCard(c.game);
        const kv::RecordWindowState before = state;
        const QString path = dir.filePath(QString::fromUtf8(c.fileName));
        if (!c.contents.isEmpty()) WriteAll(path, c.contents);
        dialogs.chosenFiles = {path};

        EXPECT_FALSE(kv::ImportGameFile(state, ui));

        EXPECT_EQ(state.card, before.card);
        EXPECT_EQ(state.cardNumber, before.cardNumber);
        EXPECT_EQ(state.furtherFields, before.furtherFields);
        EXPECT_EQ(state.loadedLineBytes, before.loadedLineBytes);
        EXPECT_EQ(state.filterIndex, before.filterIndex);
        EXPECT_EQ(state.listEntries, before.listEntries);
        EXPECT_EQ(state.recording, before.recording);
        ASSERT_EQ(dialogs.shown.size(), 1);
        EXPECT_TRUE(dialogs.shown.first().message.contains(QString::fromUtf8(c.named)))
            << dialogs.shown.first().message.toStdString();
        EXPECT_EQ(dialogs.shown.first().style, kv::kStyleExclamation);
        EXPECT_EQ(view.log, (QStringList{"busy", "idle"}));
    }
}

// A game file without moves fills the card with what it holds, then says that the
// moves are missing: never a silent empty card.
TEST_F(ImportGameTest, AFileWithoutMovesFillsTheCardAndSaysSo)
{
    struct Case {
        kv::GameType game;
        const char* fileName;
        QByteArray contents;
        const char* player;  // Txt_biko(1) as the file gives it
    };
    const Case cases[] = {
        {kv::GameType::Go, "header.sgf", "(;GM[1]PB[x]C[no moves])", "x"},
        {kv::GameType::Go, "nodata.ugi", "Title=t\r\nPlayerB=x\r\n", "x"},
        {kv::GameType::Shogi, "header.kif", "先手：x\r\n後手：y\r\n", "x"},
        {kv::GameType::Shogi, "header.ki2", "先手：x\r\nまで0手\r\n", "x"},
        {kv::GameType::Shogi, "header.csa", "V2.2\r\nN+x\r\nN-y\r\nPI\r\n+\r\n%TORYO\r\n", "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileName);
        OpenWithEditedCard(c.game);
        dialogs.chosenFiles = {GameFile(QString::fromUtf8(c.fileName), c.contents)};
        ASSERT_TRUE(kv::ImportGameFile(state, ui));
        EXPECT_EQ(state.card.biko[1], QString::fromUtf8(c.player));
        EXPECT_EQ(state.card.biko[kv::kMovesField], QString());
        EXPECT_EQ(state.cardNumber, -1);
        ASSERT_EQ(dialogs.shown.size(), 1);
        EXPECT_EQ(
            dialogs.shown.first().message,
            QStringLiteral("「%1」には棋譜の手順がありません").arg(QString::fromUtf8(c.fileName)));
        EXPECT_EQ(dialogs.shown.first().style, kv::kStyleExclamation);
    }
}

TEST_F(ImportGameTest, StartPositionsOfFilesBecomeTheStartFieldAndTheBoardStartsThere)
{
    // The lance handicap without 1一香, the top side's first move 3四歩.
    QString lance = kv::ShogiStartPosition();
    lance.replace(2 * 8, 2, QStringLiteral("_・"));
    QString lanceAfter = lance;
    lanceAfter.replace(2 * (2 * 9 + 6), 2, QStringLiteral("_・"));
    lanceAfter.replace(2 * (3 * 9 + 6), 2, QStringLiteral("V歩"));
    // A mate problem: the top king on 1一, the bottom side's gold in hand.
    QString problem = QStringLiteral("_・").repeated(81);
    problem.replace(2 * 8, 2, QStringLiteral("V玉"));
    problem.replace(2 * (2 * 9 + 8), 2, QStringLiteral("A歩"));
    QString goProblem(361, u'_');
    goProblem[0] = u'W';
    goProblem[20] = u'B';
    QString goAfter = goProblem;
    goAfter[1] = u'B';
    goAfter[19] = u'B';
    goAfter[0] = u'_';  // taken
    struct Case {
        kv::GameType game;
        const char* fileName;
        QByteArray contents;
        QString start;     // Txt_biko(4)
        QString moves;     // Txt_biko(5)
        QString position;  // Txt_biko(8) after the last move
        QString bottomHand;
    };
    const Case cases[] = {
        {kv::GameType::Shogi, "lance.kif",
         "手合割：香落ち\r\n手数----指手---------消費時間--\r\n   1 ３四歩(33)\r\n",
         lance + FreeHand() + FreeHand(), "V歩7473", lanceAfter, FreeHand()},
        {kv::GameType::Shogi, "lance.csa", "V2.2\r\nPI11KY\r\n-\r\n-3334FU\r\n",
         lance + FreeHand() + FreeHand(), "V歩7473", lanceAfter, FreeHand()},
        {kv::GameType::Shogi, "problem.kif",
         "後手の持駒：なし\r\n"
         "| ・ ・ ・ ・ ・ ・ ・ ・v玉|一\r\n| ・ ・ ・ ・ ・ ・ ・ ・ ・|二\r\n"
         "| ・ ・ ・ ・ ・ ・ ・ ・ 歩|三\r\n| ・ ・ ・ ・ ・ ・ ・ ・ ・|四\r\n"
         "| ・ ・ ・ ・ ・ ・ ・ ・ ・|五\r\n| ・ ・ ・ ・ ・ ・ ・ ・ ・|六\r\n"
         "| ・ ・ ・ ・ ・ ・ ・ ・ ・|七\r\n| ・ ・ ・ ・ ・ ・ ・ ・ ・|八\r\n"
         "| ・ ・ ・ ・ ・ ・ ・ ・ ・|九\r\n先手の持駒：金\r\n",
         problem + FreeHand() + QStringLiteral("金") + FreeHand().left(17), "", problem,
         QStringLiteral("金") + FreeHand().left(17)},
        {kv::GameType::Go, "problem.sgf", "(;AW[aa]AB[bb];B[ba];W[tt];B[ab])", goProblem,
         "BbaWttBab", goAfter, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileName);
        OpenWithEditedCard(c.game);
        dialogs.chosenFiles = {GameFile(QString::fromUtf8(c.fileName), c.contents)};
        ASSERT_TRUE(kv::ImportGameFile(state, ui));
        EXPECT_EQ(state.card.biko[kv::kStartField], c.start);
        EXPECT_EQ(state.card.biko[kv::kMovesField], c.moves);
        EXPECT_EQ(state.card.biko[kv::kPositionField], c.position);
        EXPECT_EQ(state.card.biko[kv::kBottomHandField], c.bottomHand);
        // A problem without moves is a whole card: nothing is said.
        EXPECT_TRUE(dialogs.shown.isEmpty());
    }
}

TEST_F(ImportGameTest, CancelAndChessDoNothing)
{
    OpenWithEditedCard(kv::GameType::Shogi);
    const kv::CardControls card = state.card;
    EXPECT_FALSE(kv::ImportGameFile(state, ui));  // no file chosen
    EXPECT_EQ(dialogs.fileRequests.size(), 1);
    EXPECT_EQ(state.card, card);
    EXPECT_EQ(state.cardNumber, 2);

    OpenWithEditedCard(kv::GameType::Chess);
    dialogs.fileRequests.clear();
    dialogs.chosenFiles = {GameFile(QStringLiteral("game.kif"), "手数--\r\n1 ７六歩(77)\r\n")};
    EXPECT_FALSE(kv::ImportGameFile(state, ui));
    EXPECT_TRUE(dialogs.fileRequests.isEmpty());

    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_TRUE(view.log.isEmpty());
}

}  // namespace
