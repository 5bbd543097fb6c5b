// Manual check: writes a picture of each record window, in the board view and in the
// information view, to the directory given (default: the current one).
//   QT_QPA_PLATFORM=offscreen grab_record_windows OUTDIR [WIDTH HEIGHT]

#include "platform/settings_file.h"
#include "platform/startup.h"
#include "records/gui/record_window.h"
#include "support/program_directory.h"
#include "support/scripted_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // As the program does at start-up when the Windows fonts are missing.
    const std::pair<const char*, const char*> fonts[] = {{"ＭＳ ゴシック", "IPAGothic"},
                                                         {"ＭＳ 明朝", "IPAMincho"},
                                                         {"ＭＳ Ｐゴシック", "IPAPGothic"}};
    for (const auto& [name, ipa] : fonts) {
        if (!QFontDatabase::hasFamily(QString::fromUtf8(name)))
            QFont::insertSubstitution(QString::fromUtf8(name), QString::fromLatin1(ipa));
    }
    QFont appFont = QApplication::font();
    appFont.setFamilies({QStringLiteral("IPAPGothic")});
    QApplication::setFont(appFont);

    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    const QSize size = argc > 3 ? QSize(atoi(argv[2]), atoi(argv[3])) : QSize(1000, 620);
    kv::test::TempProgramDirectory home;  // the data files go there, not into the current folder
    kv::AppEnvironment& env = home.env;
    kv::test::ScriptedDialogs dialogs;
    dialogs.onShow = [](const kv::test::RecordedMessage& m) {
        std::fprintf(stderr, "%s\n", qPrintable(m.message));
    };
    kv::PrintSettings print;
    kv::RecordWindowContext context{env, dialogs, print};

    for (kv::GameType game : {kv::GameType::Go, kv::GameType::Shogi, kv::GameType::Chess}) {
        kv::RecordWindow window(game, context);
        // A sample card, so that the fields show their fonts.
        kv::CardControls card = window.ReadCard();
        card.title = QStringLiteral("第三局 Sample");
        card.date = QStringLiteral("2024/05/01 10:30");
        card.biko[0] = QStringLiteral("平手");
        card.biko[1] = QStringLiteral("先手 山田");
        card.biko[2] = QStringLiteral("後手 鈴木");
        card.yobi[0] = QStringLiteral("一行目の解説\r\n二行目 line two\r\n");
        window.ShowCard(card);
        window.resize(size);
        window.show();
        const QString stem = out.filePath(kv::NamesOf(game).windowName);
        window.grab().save(stem + QStringLiteral("_board.png"));
        window.ControlAs<QPushButton>(QStringLiteral("Cmd_kirikae"))->click();
        window.grab().save(stem + QStringLiteral("_info.png"));
        std::printf("%s_board.png, %s_info.png\n", qPrintable(stem), qPrintable(stem));
    }
    return 0;
}
