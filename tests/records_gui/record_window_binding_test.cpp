// The record window bound to the core actions: the card buttons, the list's mouse and
// keys, the category filter, the search and the file switch, with scripted dialogs.
// What the actions decide is tested with the core; here, that the widgets reach them
// and show their outcome.

#include "support/card_lines.h"
#include "support/file_bytes.h"
#include "support/record_window_fixture.h"
#include "support/scripted_dialogs.h"

#include "boards/positions.h"
#include "boards/shogi.h"
#include "platform/code_page.h"
#include "platform/settings_file.h"
#include "platform/startup.h"
#include "records/card_actions.h"
#include "records/card_board.h"
#include "records/card_file_check.h"
#include "records/game_type.h"
#include "records/gui/record_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <memory>

using kv::GameType;
using kv::RecordWindow;
using kv::test::RecordedMessage;

namespace {

const QString kActive = kv::test::kActiveFlags;
const QString kOff = QStringLiteral("0|0|0|0|0|0|0|");

// A card's fields; importance 5 so that a clear shows its reset, extra in field 8.
QStringList Fields(const QString& title, const QString& category, const QString& flags,
                   const QString& extra)
{
    QStringList f = kv::test::CardFields(title, category, kv::test::kTestCardDate, flags);
    f[4] = QStringLiteral("5");
    f[7] = extra;
    return f;
}

QString CardLine(const QString& title, const QString& category, const QString& flags = kActive,
                 const QString& extra = QString())
{
    return kv::test::QuotedLine(Fields(title, category, flags, extra));
}

// The same card as the window saves it after drawing its board: the empty hands and the
// start position written into fields 16 to 18.
QString DrawnCardLine(const QString& title, const QString& category, const QString& flags = kActive,
                      const QString& extra = QString())
{
    QStringList f = Fields(title, category, flags, extra);
    f[15] = kv::EmptyHand();
    f[16] = kv::EmptyHand();
    f[17] = kv::ShogiStartPosition();
    return kv::test::QuotedLine(f);
}

// A Shogi record window on a program directory of its own, its data file written with
// the given cards before the window opens.
struct Bound : kv::test::RecordWindowSetup {
    explicit Bound(const QStringList& cards = {})
    {
        if (!cards.isEmpty())
            QVERIFY(
                kv::test::TryWriteAll(DataPath(), kv::test::DataFileBytes(GameType::Shogi, cards)));
        window = std::make_unique<RecordWindow>(GameType::Shogi, context);
        window->show();
        window->activateWindow();
        (void)QTest::qWaitForWindowActive(window.get());
    }

    QString DataPath() const { return dir.filePath(QStringLiteral("KVSYOGI.csv")); }
    QByteArray Bytes() const { return kv::test::ReadAll(DataPath()); }
    QStringList CardLines() const { return kv::test::CardLinesOf(Bytes()); }

    template <class W>
    W* As(const QString& name) const
    {
        return window->ControlAs<W>(name);
    }
    QListWidget* List() const { return As<QListWidget>(QStringLiteral("List1")); }
    QComboBox* Filter() const { return As<QComboBox>(QStringLiteral("Cmb_bunrui")); }
    QString Title() const { return As<QLineEdit>(QStringLiteral("Txt_key"))->text(); }
    void SetTitle(const QString& t) const { As<QLineEdit>(QStringLiteral("Txt_key"))->setText(t); }
    void Click(int k) const { As<QPushButton>(QStringLiteral("Cmd_Update(%1)").arg(k))->click(); }

    // Each entry as "title=card number".
    QStringList Listed() const
    {
        QStringList entries;
        for (int i = 0; i < List()->count(); ++i) {
            const QListWidgetItem* item = List()->item(i);
            entries << item->text() + u'=' + item->data(Qt::UserRole).toString();
        }
        return entries;
    }
    void Select(int row) const { List()->setCurrentRow(row); }
};

// The keys pressed that reach a widget.
class KeySpy : public QObject {
public:
    QList<int> keys;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) keys << static_cast<QKeyEvent*>(event)->key();
        return QObject::eventFilter(watched, event);
    }
};

// Notes the window's state each time List1 receives its rows, and counts the fills.
struct FillWatch {
    int fills = 0;
    bool alwaysBusy = true;  // disabled, with the wait cursor, at every fill

    explicit FillWatch(const Bound& w)
    {
        QObject::connect(w.List()->model(), &QAbstractItemModel::rowsInserted, w.List(),
                         [this, &w] {
                             ++fills;
                             const QCursor* cursor = QApplication::overrideCursor();
                             alwaysBusy = alwaysBusy && !w.window->isEnabled() && cursor &&
                                          cursor->shape() == Qt::WaitCursor;
                         });
    }
};

}  // namespace

class RecordWindowBindingTest : public QObject {
    Q_OBJECT

private:
    // Every action ends with the window enabled and the pointer restored.
    static void VerifyIdle(const Bound& w)
    {
        QVERIFY(w.window->isEnabled());
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

private Q_SLOTS:
    // A file too long to list before the first paint: the window opens with the list
    // still being read (a busy bar over it); an action waits for the list and then
    // acts on it; the daily copy is made off the window's thread all the same.
    void aLongFileIsListedAfterTheWindowOpensAndActionsWaitForIt()
    {
        QStringList cards;
        const QString padding(400, u'x');
        for (int i = 3000; i > 0; --i) {
            cards << CardLine(QStringLiteral("第%1局").arg(i, 4, 10, QLatin1Char('0')),
                              QStringLiteral("友人"), i % 2 ? kActive : kOff, padding);
        }
        Bound w(cards);
        QVERIFY(QFileInfo(w.DataPath()).size() >= RecordWindow::kListReadAfterPaint);
        // Choosing "全て" right away: the choice waits for the opening's list.
        Q_EMIT w.Filter()->activated(1);
        QVERIFY(!w.window->ListPending());
        QCOMPARE(w.List()->count(), 3000);
        QCOMPARE(w.Listed().first(), QStringLiteral("第3000局=2"));
        QCOMPARE(w.Listed().last(), QStringLiteral("第0001局=3001"));
        QVERIFY(w.List()->isEnabled());
        QCOMPARE(w.window->findChild<QWidget*>(QStringLiteral("List1Busy")), nullptr);
        VerifyIdle(w);
        const QString copy =
            w.env.backupDirectory + QStringLiteral("KVSYOGI%1.csv").arg(QDate::currentDate().day());
        QCOMPARE(kv::test::ReadAll(copy), w.Bytes());
        QCOMPARE(w.dialogs.shown, QList<RecordedMessage>{});
    }

    // Left alone, the opening's list arrives by itself: the "注目" cards.
    void aLongFileListsItselfWhenReadAndTellsWhatFailed()
    {
        QStringList cards;
        const QString padding(400, u'x');
        for (int i = 3000; i > 0; --i) {
            cards << CardLine(QStringLiteral("第%1局").arg(i, 4, 10, QLatin1Char('0')),
                              QStringLiteral("友人"), i % 2 ? kActive : kOff, padding);
        }
        kv::test::RecordWindowSetup setup;
        const QString path = setup.dir.filePath(QStringLiteral("KVSYOGI.csv"));
        QVERIFY(kv::test::TryWriteAll(path, kv::test::DataFileBytes(GameType::Shogi, cards)));
        // The daily copy cannot be made: the folder is a file.
        QDir(setup.env.backupDirectory).removeRecursively();
        QVERIFY(kv::test::TryWriteAll(setup.env.backupDirectory.chopped(1), "x"));
        setup.window = std::make_unique<RecordWindow>(GameType::Shogi, setup.context);
        auto* list = setup.window->ControlAs<QListWidget>(QStringLiteral("List1"));
        QTRY_VERIFY(!setup.window->ListPending());
        QCOMPARE(list->count(), 1500);
        QCOMPARE(setup.dialogs.shown.size(), 1);
        QVERIFY(setup.dialogs.shown.first().message.startsWith(QStringLiteral("バックアップ「")));
    }

    void addListsTheCardAndWritesTheFile()
    {
        Bound w;
        QCOMPARE(w.Listed(), QStringList());
        FillWatch watch(w);
        // The user is asked with the normal pointer while the window stays disabled.
        bool arrowWhileAsked = false;
        w.dialogs.onConfirm = [&] {
            const QCursor* c = QApplication::overrideCursor();
            arrowWhileAsked = !w.window->isEnabled() && c && c->shape() == Qt::ArrowCursor;
        };

        w.SetTitle(QStringLiteral("第1局"));
        w.Click(kv::kActionAdd);
        w.SetTitle(QStringLiteral("第2局"));
        w.Click(kv::kActionAdd);
        VerifyIdle(w);
        QCOMPARE(watch.fills, 2);
        QVERIFY(watch.alwaysBusy);
        // Descending order of the titles; the form is cleared but keeps the category.
        QCOMPARE(w.Listed(), (QStringList{"第2局=2", "第1局=3"}));
        QCOMPARE(w.CardLines().size(), 2);
        QVERIFY(w.CardLines().at(0).startsWith(QStringLiteral("\"第2局\",\"友人\",\"")));
        QCOMPARE(w.Title(), QString());

        // A required field left empty: told, nothing written, nothing listed.
        const QByteArray before = w.Bytes();
        w.Click(kv::kActionAdd);
        QCOMPARE(w.dialogs.shown,
                 (QList<RecordedMessage>{{kv::kRequiredFieldsMessage, kv::kStyleExclamation}}));
        QCOMPARE(w.Bytes(), before);
        VerifyIdle(w);

        // The list's selection reaches the delete action, and its question the pointer.
        w.Select(0);
        w.dialogs.confirmAnswers = {false};
        w.Click(kv::kActionDelete);
        QVERIFY(arrowWhileAsked);
        QCOMPARE(w.Bytes(), before);
    }

    void doubleClickAndUpdate()
    {
        Bound w({CardLine(QStringLiteral("b"), QStringLiteral("師匠")),
                 CardLine(QStringLiteral("a"), QStringLiteral("自作"), kActive,
                          QStringLiteral("pic.png"))});
        QListWidget* list = w.List();
        QCOMPARE(w.Listed(), (QStringList{"b=2", "a=3"}));

        const QRect second = list->visualItemRect(list->item(1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second.center());
        QCOMPARE(w.Title(), QStringLiteral("a"));
        QCOMPARE(w.As<QLineEdit>(QStringLiteral("txt_yobi(1)"))->text(), QStringLiteral("pic.png"));
        // A category no group lists joins the category list.
        auto* category = w.As<QComboBox>(QStringLiteral("Cmb_bunruiM"));
        QCOMPARE(category->currentText(), QStringLiteral("自作"));
        QCOMPARE(category->itemText(category->count() - 1), QStringLiteral("自作"));
        QCOMPARE(w.window->focusWidget(), list);
        VerifyIdle(w);

        // Another entry selected with a click: the update still replaces the card shown.
        w.Select(0);
        w.SetTitle(QStringLiteral("c"));
        w.dialogs.confirmAnswers = {false, true};
        const QByteArray before = w.Bytes();
        w.Click(kv::kActionUpdate);
        QCOMPARE(w.Bytes(), before);
        w.Click(kv::kActionUpdate);
        const RecordedMessage question{QStringLiteral("「c」を更新します"),
                                       kv::kStyleExclamationOkCancel};
        QCOMPARE(w.dialogs.shown, (QList<RecordedMessage>{question, question}));
        QCOMPARE(w.CardLines(),
                 (QStringList{DrawnCardLine(QStringLiteral("c"), QStringLiteral("自作"), kActive,
                                            QStringLiteral("pic.png")),
                              CardLine(QStringLiteral("b"), QStringLiteral("師匠"))}));
        // The updated card stays loaded and selected.
        QCOMPARE(w.Listed(), (QStringList{"c=2", "b=3"}));
        QCOMPARE(list->currentRow(), 0);
        QVERIFY(list->item(0)->isSelected());
        VerifyIdle(w);
    }

    void deleteAsksAndClearResets()
    {
        Bound w({CardLine(QStringLiteral("b"), QStringLiteral("師匠"), kOff),
                 CardLine(QStringLiteral("a"), QStringLiteral("友人"))});
        QCOMPARE(w.Listed(), (QStringList{"a=3"}));  // 注目 hides b
        QListWidget* list = w.List();
        w.Select(0);
        list->setFocus();

        // Delete key: Cancel is the default answer and leaves the file alone.
        const QByteArray before = w.Bytes();
        w.dialogs.confirmAnswers = {false, true};
        QTest::keyClick(list, Qt::Key_Delete);
        QCOMPARE(w.Bytes(), before);
        QTest::keyClick(list, Qt::Key_Delete);
        const RecordedMessage question{QStringLiteral("「a」を削除します"),
                                       kv::kStyleExclamationOkCancelDefaultCancel};
        QCOMPARE(w.dialogs.shown, (QList<RecordedMessage>{question, question}));
        QCOMPARE(w.CardLines(),
                 QStringList{CardLine(QStringLiteral("b"), QStringLiteral("師匠"), kOff)});
        QCOMPARE(w.Listed(), QStringList());
        QCOMPARE(w.window->focusWidget(), list);
        VerifyIdle(w);

        // Show b under 全て (importance 5, not active), then clear.
        QTest::keyClick(w.Filter(), Qt::Key_Down);
        QCOMPARE(w.Filter()->currentIndex(), 1);
        QCOMPARE(w.Listed(), QStringList{"b=2"});
        w.Select(0);
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(w.Title(), QStringLiteral("b"));
        QCOMPARE(w.As<QComboBox>(QStringLiteral("cmb_jyuyou"))->currentIndex(), 5);

        w.Click(kv::kActionClear);
        QCOMPARE(w.Filter()->currentText(), QStringLiteral("注目"));
        QCOMPARE(w.Listed(), QStringList());
        const kv::CardControls cleared = w.window->ReadCard();
        kv::CardControls expected = kv::ClearedCard();
        expected.category = QStringLiteral("友人");           // position 0 of the category list
        kv::FillEmptyBoardFields(expected, GameType::Shogi);  // as the board is drawn
        QCOMPARE(cleared, expected);
        QCOMPARE(w.window->State().cardNumber, -1);
        VerifyIdle(w);
    }

    void filterChoiceFillsTheListOnce_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("全て") << int(Qt::Key_Down) << QStringList{"c=2", "b=3", "a=4"};
        // The same entry picked again reads the file again.
        QTest::newRow("注目 again") << int(Qt::Key_Up) << QStringList{"a=4"};
    }
    void filterChoiceFillsTheListOnce()
    {
        QFETCH(int, key);
        QFETCH(QStringList, listed);
        Bound w({CardLine(QStringLiteral("c"), QStringLiteral("プロ棋戦"), kOff),
                 CardLine(QStringLiteral("b"), QStringLiteral("師匠"), kOff),
                 CardLine(QStringLiteral("a"), QStringLiteral("友人"))});
        FillWatch watch(w);
        if (key == Qt::Key_Up) {
            Q_EMIT w.Filter()->activated(0);  // as a click on the entry shown
        } else {
            QTest::keyClick(w.Filter(), Qt::Key(key));
        }
        QCOMPARE(w.Listed(), listed);
        QCOMPARE(watch.fills, 1);
        QVERIFY(watch.alwaysBusy);
        VerifyIdle(w);
    }

    void searchHitShowsAllAndSelectsTheCard()
    {
        Bound w(
            {CardLine(QStringLiteral("c"), QStringLiteral("友人")),
             CardLine(QStringLiteral("b"), QStringLiteral("師匠"), kOff, QStringLiteral("xABCx")),
             CardLine(QStringLiteral("a"), QStringLiteral("友人"))});
        QCOMPARE(w.Listed(), (QStringList{"c=2", "a=4"}));
        FillWatch watch(w);
        w.dialogs.searchAnswers = {{0, QStringLiteral("abc")}};
        int rowAtSecondAsk = -2;
        w.dialogs.onSearchDialog = [&] {
            if (w.dialogs.searchTextsOffered.size() == 2) rowAtSecondAsk = w.List()->currentRow();
        };
        w.As<QPushButton>(QStringLiteral("Cmd_FileSearch"))->click();

        QCOMPARE(w.Filter()->currentText(), QStringLiteral("全て"));
        QCOMPARE(watch.fills, 1);
        QCOMPARE(w.Listed(), (QStringList{"c=2", "b=3", "a=4"}));
        QCOMPARE(rowAtSecondAsk, 1);
        QVERIFY(w.List()->item(1)->isSelected());
        QCOMPARE(w.Title(), QStringLiteral("b"));
        QCOMPARE(w.window->focusWidget(), w.List());
        QCOMPARE(w.dialogs.searchTextsOffered, (QStringList{QString(), QStringLiteral("abc")}));
        VerifyIdle(w);
    }

    void droppedFilesAreImportedOrSwitchedTo()
    {
        Bound w({CardLine(QStringLiteral("a"), QStringLiteral("友人"))});
        auto* commentary = w.As<QPlainTextEdit>(QStringLiteral("txt_yobi(0)"));
        const QString kif = QStringLiteral(KV_TEST_DATA "/kif_game_cp932.kif");
        const auto drop = [&](QWidget* target, const QStringList& paths) {
            QMimeData mime;
            QList<QUrl> urls;
            for (const QString& p : paths) urls << QUrl::fromLocalFile(p);
            mime.setUrls(urls);
            mime.setText(paths.join(u'\n'));  // as file managers offer it: a text box would take it
            const QPoint at = target->rect().center();
            QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &enter);
            QVERIFY(enter.isAccepted());
            QDropEvent dropped(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &dropped);
            QVERIFY(dropped.isAccepted());
        };

        // A KIF dropped on the commentary box is imported, not typed into the box.
        drop(commentary->viewport(), {kif});
        QTRY_VERIFY(!w.Title().isEmpty());
        QVERIFY(!w.As<QLineEdit>(QStringLiteral("Txt_biko(5)"))->text().isEmpty());
        QVERIFY(!commentary->toPlainText().contains(QStringLiteral("kif_game")));
        QVERIFY(w.dialogs.shown.isEmpty());

        // A binary .csv dropped on the list is refused and left as it was.
        QTemporaryDir other;
        const QString binary = other.filePath(QStringLiteral("picture.csv"));
        const QByteArray bytes("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01\0", 20);
        QVERIFY(kv::test::TryWriteAll(binary, bytes));
        drop(w.List()->viewport(), {binary});
        QTRY_COMPARE(w.dialogs.Messages(), QStringList{kv::NotACardFileMessage(binary)});
        QCOMPARE(kv::test::ReadAll(binary), bytes);
        QCOMPARE(w.Listed(), QStringList{"a=2"});
        QCOMPARE(w.env.settings->ReadSetting(QStringLiteral("KVSYOGI"), QStringLiteral("FILE")),
                 QStringLiteral("KVSYOGI.csv"));
        VerifyIdle(w);
    }

    void fileSwitchRetitlesWindowAndSubWindow()
    {
        QMdiArea area;  // outlives the window, which leaves its sub-window when deleted
        Bound w({CardLine(QStringLiteral("a"), QStringLiteral("友人"))});
        QMdiSubWindow* sub = area.addSubWindow(w.window.get());
        sub->setWindowTitle(w.window->windowTitle());  // as the main window does
        area.show();
        QCOMPARE(sub->windowTitle(), QStringLiteral("将棋 - KVSYOGI.csv"));

        QTemporaryDir other;
        const QString path = other.filePath(QStringLiteral("棋譜2.csv"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(kv::test::DataFileBytes(GameType::Shogi,
                                        {CardLine(QStringLiteral("z"), QStringLiteral("友人"))}));
        f.close();

        // Cancel changes nothing; a chosen file is listed and kept in FILE.
        w.As<QPushButton>(QStringLiteral("Cmd_FileRead"))->click();
        QCOMPARE(w.dialogs.fileRequests.size(), 1);
        QCOMPARE(w.dialogs.fileRequests.at(0).title, QStringLiteral("将棋 - KVSYOGI.csv"));
        QCOMPARE(w.Listed(), QStringList{"a=2"});
        w.dialogs.chosenFiles = {path};
        w.As<QPushButton>(QStringLiteral("Cmd_FileRead"))->click();
        QCOMPARE(w.window->windowTitle(), QStringLiteral("将棋 - 棋譜2.csv"));
        QCOMPARE(sub->windowTitle(), QStringLiteral("将棋 - 棋譜2.csv"));
        QCOMPARE(w.Listed(), QStringList{"z=2"});
        QCOMPARE(w.env.settings->ReadSetting(QStringLiteral("KVSYOGI"), QStringLiteral("FILE")),
                 path);
        VerifyIdle(w);
    }

    void listKeys_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("shown");  // title of the card shown, empty: none
        QTest::addColumn<bool>("consumed");  // the list box does not act on it
        // Character 2 of the titles runs 1 1 2 2 3.
        QTest::newRow("Right to the next group")
            << 0 << int(Qt::Key_Right) << false << 2 << "" << true;
        QTest::newRow("Space to the next group")
            << 2 << int(Qt::Key_Space) << false << 4 << "" << true;
        QTest::newRow("Right on the last") << 4 << int(Qt::Key_Right) << false << 4 << "" << true;
        QTest::newRow("Left to the preceding group's last")
            << 4 << int(Qt::Key_Left) << false << 3 << "" << true;
        QTest::newRow("Left on the first") << 0 << int(Qt::Key_Left) << false << 0 << "" << true;
        QTest::newRow("Shift+Left shows the target")
            << 3 << int(Qt::Key_Left) << true << 1 << "a1y" << true;
        QTest::newRow("Enter shows") << 1 << int(Qt::Key_Return) << false << 1 << "a1y" << true;
        QTest::newRow("Shift+Down shows, then moves")
            << 1 << int(Qt::Key_Down) << true << 2 << "a1y" << false;
        QTest::newRow("Down only moves") << 1 << int(Qt::Key_Down) << false << 2 << "" << false;
    }
    void listKeys()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(bool, shift);
        QFETCH(int, to);
        QFETCH(QString, shown);
        QFETCH(bool, consumed);
        QStringList cards;
        for (const char* t : {"a1x", "a1y", "b2x", "b2y", "c3x"}) {
            cards << CardLine(QString::fromLatin1(t), QStringLiteral("友人"));
        }
        Bound w(cards);
        QListWidget* list = w.List();
        w.Select(from);
        list->setFocus();
        // A key the list box leaves alone goes on to the window.
        KeySpy spy;
        w.window->installEventFilter(&spy);
        QTest::keyClick(list, Qt::Key(key), shift ? Qt::ShiftModifier : Qt::NoModifier);
        w.window->removeEventFilter(&spy);
        if (consumed) QVERIFY(!spy.keys.contains(key));
        QCOMPARE(list->currentRow(), to);
        QVERIFY(list->item(to)->isSelected());
        QCOMPARE(w.Title(), shown);
        QCOMPARE(w.window->focusWidget(), list);
        QVERIFY(w.dialogs.shown.isEmpty());
        VerifyIdle(w);
    }
};

QTEST_MAIN(RecordWindowBindingTest)
#include "record_window_binding_test.moc"
