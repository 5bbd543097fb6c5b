// Message-box styles and file-chooser filters as the real dialogs see them.

#include "shell/dialogs.h"
#include "platform/settings_file.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <utility>

using kv::LookOfStyle;

class DialogsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void stylesMapToIconButtonsAndDefault_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("defaultButton");
        QTest::addColumn<int>("escapeButton");
        const int ok = QMessageBox::Ok;
        const int okCancel = QMessageBox::Ok | QMessageBox::Cancel;
        const int cancel = QMessageBox::Cancel;
        QTest::newRow("0 plain") << 0 << int(QMessageBox::NoIcon) << ok << ok << ok;
        QTest::newRow("16 critical") << 16 << int(QMessageBox::Critical) << ok << ok << ok;
        QTest::newRow("32 question") << 32 << int(QMessageBox::Question) << ok << ok << ok;
        QTest::newRow("48 exclamation") << 48 << int(QMessageBox::Warning) << ok << ok << ok;
        QTest::newRow("49 ok/cancel")
            << 49 << int(QMessageBox::Warning) << okCancel << ok << cancel;
        QTest::newRow("64 information") << 64 << int(QMessageBox::Information) << ok << ok << ok;
        QTest::newRow("257 cancel default")
            << 257 << int(QMessageBox::NoIcon) << okCancel << cancel << cancel;
        QTest::newRow("305 cancel default")
            << 305 << int(QMessageBox::Warning) << okCancel << cancel << cancel;
    }

    void stylesMapToIconButtonsAndDefault()
    {
        QFETCH(int, style);
        const kv::MessageBoxLook look = LookOfStyle(style);
        QTEST(int(look.icon), "icon");
        QTEST(int(look.buttons), "buttons");
        QTEST(int(look.defaultButton), "defaultButton");
        QTEST(int(look.escapeButton), "escapeButton");
    }

    void onlyOkAndYesConfirm()
    {
        QVERIFY(kv::IsConfirmingAnswer(QMessageBox::Ok));
        QVERIFY(kv::IsConfirmingAnswer(QMessageBox::Yes));
        QVERIFY(!kv::IsConfirmingAnswer(QMessageBox::Cancel));
        QVERIFY(!kv::IsConfirmingAnswer(QMessageBox::No));
    }

    void filtersBecomeQtNameFilters_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("expected");
        QTest::newRow("two pairs") << QStringLiteral("棋譜 (*.sgf)|*.sgf;*.ugi|全て|*.*||")
                                   << QStringLiteral("棋譜 (*.sgf) (*.sgf *.ugi);;全て (*.*)");
        QTest::newRow("stops at empty caption")
            << QStringLiteral("CSV|*.csv||ignored|*.x") << QStringLiteral("CSV (*.csv)");
        QTest::newRow("without terminator")
            << QStringLiteral("KIF|*.kif") << QStringLiteral("KIF (*.kif)");
        QTest::newRow("caption without pattern dropped")
            << QStringLiteral("A|*.a|B") << QStringLiteral("A (*.a)");
        QTest::newRow("empty") << QString() << QString();
    }

    void filtersBecomeQtNameFilters()
    {
        QFETCH(QString, filter);
        QTEST(kv::QtFileFilter(filter), "expected");
    }

    void fileChooserIsJapaneseAndStartsWhereItWasLastUsed()
    {
        QVERIFY(kv::LoadQtJapaneseTranslations());
        QTemporaryDir dir;
        const QString program = dir.path() + QStringLiteral("/");
        QVERIFY(QDir(program).mkpath(QStringLiteral("games")));
        const QString games = dir.filePath(QStringLiteral("games"));
        const QString game = dir.filePath(QStringLiteral("games/a.kif"));
        QFile file(game);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        kv::SettingsFile settings(dir.filePath(QStringLiteral("kvgame.ini")),
                                  QStringLiteral("kvgame"));
        kv::QtUserDialogs dialogs;
        dialogs.SetFolderMemory(&settings, program);
        kv::FileDialogRequest request;
        request.filter = QStringLiteral("KIFファイル (*.kif)|*.kif|全て (*.*)|*.*||");
        request.lastFolderKey = QStringLiteral("LASTDIR_IMPORT");

        struct Seen {
            QString folder;
            QStringList filters;
            QStringList buttons;
        };
        // Looks at the chooser, then picks choice (or cancels when empty).
        const auto choose = [&](const QString& choice) {
            Seen seen;
            QTimer::singleShot(0, [&] {
                auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                QVERIFY(chooser != nullptr);
                seen.folder = chooser->directory().absolutePath();
                if (auto* types = chooser->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) {
                    for (int i = 0; i < types->count(); ++i) seen.filters << types->itemText(i);
                }
                for (QAbstractButton* b :
                     chooser->findChildren<QDialogButtonBox*>().value(0)->buttons()) {
                    seen.buttons << b->text();
                }
                if (choice.isEmpty()) {
                    chooser->reject();
                } else {
                    chooser->selectFile(choice);
                    QMetaObject::invokeMethod(chooser, "accept");
                }
            });
            const QString chosen = dialogs.ChooseFile(request);
            return std::make_pair(seen, chosen);
        };

        // First use: the program directory; the captions once; Japanese buttons.
        auto [first, chosen] = choose(game);
        QCOMPARE(first.folder, QDir(program).absolutePath());
        QCOMPARE(first.filters, (QStringList{QStringLiteral("KIFファイル (*.kif)"),
                                             QStringLiteral("全て (*.*)")}));
        QVERIFY2(first.buttons.contains(QStringLiteral("キャンセル")),
                 qPrintable(first.buttons.join(u',')));
        QCOMPARE(chosen, game);
        QCOMPARE(settings.ReadSetting(QString(), QStringLiteral("LASTDIR_IMPORT")), games);

        // Next use: where the last file was chosen, also after a cancel.
        QCOMPARE(choose(QString()).first.folder, games);
        QCOMPARE(choose(QString()).first.folder, games);

        // A folder that has gone: the program directory again.
        QVERIFY(QDir(games).removeRecursively());
        QCOMPARE(choose(QString()).first.folder, QDir(program).absolutePath());
    }
};

QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
