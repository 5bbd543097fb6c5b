#pragma once
// A program directory with a settings file and a Shogi data file, and the record
// window state opened on it as the window opens it.

#include "platform/code_page.h"
#include "platform/settings_file.h"
#include "platform/startup.h"
#include "records/card_list.h"
#include "records/category_groups.h"
#include "records/game_constants.h"
#include "records/record_store_open.h"
#include "scripted_record_ui.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace kv::test {

// A card line of eighteen quoted fields: title, category, date, flags, then importance
// 3, proficiency 0, an empty commentary and empty further fields; more replaces fields
// 10 and on.
inline QString CardLine(const QString& title, const QString& category,
                        const QString& date = QStringLiteral("2024/01/01 10:00"),
                        const QString& flags = QStringLiteral("0|1|0|0|0|0|0|"),
                        const QStringList& more = {})
{
    QStringList f{title, category, date, flags, QStringLiteral("3"), QStringLiteral("0"),
                  QStringLiteral("\\n"), QString(), QString()};
    for (int i = 0; i < 9; ++i) f << more.value(i);
    for (qsizetype i = 9; i < more.size(); ++i) f << more.at(i);
    return u'"' + f.join(QStringLiteral("\",\"")) + u'"';
}

inline QByteArray ReadBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

class RecordStoreTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    AppEnvironment env;
    RecordWindowState state;
    ScriptedUi scripted;
    ScriptedDialogs& dialogs = scripted.dialogs;
    LoggingView& view = scripted.view;
    RecordUi& ui = scripted.ui;

    void SetUp() override
    {
        env.programDirectory = dir.path() + u'/';
        env.backupDirectory = env.programDirectory + QStringLiteral("bak/");
        QDir().mkpath(env.backupDirectory);
        env.settings = std::make_unique<SettingsFile>(dir.filePath(QStringLiteral("kvgame.ini")),
                                                      QStringLiteral("kvgame"));
    }
    void TearDown() override { EXPECT_TRUE(view.BusyBalanced()) << view.log.join(u' ').toStdString(); }

    QString DataPath() const { return dir.filePath(QStringLiteral("KVSYOGI.csv")); }

    // BUNRUI1, BUNRUI2, ... of the Shogi section, written before the window opens.
    void SetGroups(const QStringList& values)
    {
        for (qsizetype i = 0; i < values.size(); ++i) {
            ASSERT_TRUE(env.settings->WriteSetting(QStringLiteral("KVSYOGI"),
                                                   QStringLiteral("BUNRUI%1").arg(i + 1), values.at(i)));
        }
    }

    // The data file: the Shogi header, then the lines; CP932 with CR LF.
    void WriteCards(const QStringList& lines)
    {
        QString text = ConstantsOf(GameType::Shogi).headerLine + QStringLiteral("\r\n");
        for (const QString& l : lines) text += l + QStringLiteral("\r\n");
        const Cp932Encoding encoded = EncodeCp932(text);
        ASSERT_TRUE(encoded.ok());
        WriteBytes(DataPath(), encoded.bytes);
    }
    QByteArray FileBytes() const { return ReadBytes(DataPath()); }
    // The card lines of the data file (the header left out).
    QStringList CardLines() const
    {
        QStringList lines = DecodeCp932(FileBytes()).split(QStringLiteral("\r\n"));
        if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
        if (!lines.isEmpty()) lines.removeFirst();
        return lines;
    }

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
            if (state.listEntries.at(i).cardNumber == cardNumber) state.selectedEntry = static_cast<int>(i);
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
