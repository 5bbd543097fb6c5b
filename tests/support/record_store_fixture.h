#pragma once
// A program directory with a settings file and a Shogi data file, and the record
// window state opened on it as the window opens it.

#include "platform/code_page.h"
#include "platform/settings_file.h"
#include "platform/startup.h"
#include "records/card_list.h"
#include "records/category_groups.h"
#include "records/game_type.h"
#include "records/record_window_state.h"
#include "support/card_lines.h"
#include "support/file_bytes.h"
#include "support/program_directory.h"
#include "support/scripted_record_ui.h"

#include <gtest/gtest.h>

#include <memory>

namespace kv::test {

class RecordStoreTest : public ::testing::Test {
protected:
    TempProgramDirectory program;
    QTemporaryDir& dir = program.dir;
    AppEnvironment& env = program.env;
    RecordWindowState state;
    ScriptedUi scripted;
    ScriptedDialogs& dialogs = scripted.dialogs;
    LoggingView& view = scripted.view;
    RecordUi& ui = scripted.ui;

    void TearDown() override
    {
        EXPECT_TRUE(view.BusyBalanced()) << view.log.join(u' ').toStdString();
    }

    QString DataPath() const { return dir.filePath(QStringLiteral("KVSYOGI.csv")); }

    // BUNRUI1, BUNRUI2, ... of the Shogi section, written before the window opens.
    void SetGroups(const QStringList& values)
    {
        for (qsizetype i = 0; i < values.size(); ++i) {
            ASSERT_TRUE(env.settings->WriteSetting(
                QStringLiteral("KVSYOGI"), QStringLiteral("BUNRUI%1").arg(i + 1), values.at(i)));
        }
    }

    // The data file: the Shogi header, then the lines; CP932 with CR LF.
    void WriteCards(const QStringList& lines)
    {
        WriteAll(DataPath(), DataFileBytes(GameType::Shogi, lines));
    }
    QByteArray FileBytes() const { return ReadAll(DataPath()); }
    // The card lines of the data file (the header left out).
    QStringList CardLines() const { return CardLinesOf(FileBytes()); }

    // Opening steps 2, 4 and 5; the view log and the messages start empty afterwards.
    void Open()
    {
        state.game = GameType::Shogi;
        ASSERT_TRUE(OpenRecordStore(state, env, QDate(2024, 3, 5), dialogs));
        LoadCategoryGroups(*env.settings, GameType::Shogi, dialogs, state);
        ASSERT_TRUE(FillCardList(state, ui));
        dialogs.shown.clear();
        view.log.clear();
    }

    // Selects the list entry of that card number, as a click on it does.
    void Select(int cardNumber)
    {
        state.selectedEntry = -1;
        for (qsizetype i = 0; i < state.listEntries.size(); ++i) {
            if (state.listEntries.at(i).cardNumber == cardNumber)
                state.selectedEntry = static_cast<int>(i);
        }
        ASSERT_GE(state.selectedEntry, 0) << "card " << cardNumber << " is not listed";
    }

    QList<int> ListedNumbers() const
    {
        QList<int> numbers;
        for (const CardListEntry& e : state.listEntries) numbers << e.cardNumber;
        return numbers;
    }
};

}  // namespace kv::test
