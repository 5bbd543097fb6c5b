// The search text dialog: what each way of closing hands back, Enter, placement over the
// main window, and the controls' names, captions and geometry.

#include "shell/search_dialog.h"
#include "shell/dialogs.h"
#include "shell/twips.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

using kv::SearchDialog;

namespace {

struct Outcome {
    int command = 99;
    QString text;
    bool closedByScript = true;  // false: the dialog was still open after the script
};

// Shows the dialog through QtUserDialogs::AskSearch with `owner` as the dialogs' parent
// and runs `script` on it once it is up.
Outcome Ask(QWidget* owner, const QString& initial,
            const std::function<void(SearchDialog&)>& script)
{
    kv::QtUserDialogs dialogs(owner);
    Outcome outcome;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<SearchDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        script(*dialog);
        if (dialog->isVisible()) {
            outcome.closedByScript = false;
            dialog->reject();
        }
    });
    outcome.text = initial;
    outcome.command = dialogs.AskSearch(outcome.text);
    return outcome;
}

template <typename T>
T* Control(QWidget& dialog, const char* name)
{
    return dialog.findChild<T*>(QString::fromLatin1(name));
}

void TypeReplacing(SearchDialog& dialog, const QString& text)
{
    QLineEdit* box = Control<QLineEdit>(dialog, "Text1");
    box->selectAll();
    QTest::keyClicks(box, text);
}

enum Way { kClickSearch, kClickSearchOn, kClickCancel, kEscape, kCloseBox };

}  // namespace

class SearchDialogTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyWayOfClosingStoresTheText_data()
    {
        QTest::addColumn<int>("way");
        QTest::addColumn<int>("command");
        QTest::newRow("検索") << int(kClickSearch) << 0;
        QTest::newRow("次検索") << int(kClickSearchOn) << 1;
        QTest::newRow("ｷｬﾝｾﾙ") << int(kClickCancel) << -1;
        QTest::newRow("Esc") << int(kEscape) << -1;
        QTest::newRow("close box") << int(kCloseBox) << -1;
    }

    void everyWayOfClosingStoresTheText()
    {
        QFETCH(int, way);
        QString shownText;
        const Outcome outcome = Ask(nullptr, QStringLiteral("old"), [&](SearchDialog& d) {
            shownText = Control<QLineEdit>(d, "Text1")->text();
            TypeReplacing(d, QStringLiteral("Abc"));
            switch (way) {
            case kClickSearch:
                QTest::mouseClick(Control<QPushButton>(d, "Command1(0)"), Qt::LeftButton);
                break;
            case kClickSearchOn:
                QTest::mouseClick(Control<QPushButton>(d, "Command1(1)"), Qt::LeftButton);
                break;
            case kClickCancel:
                QTest::mouseClick(Control<QPushButton>(d, "Cmd_cancel"), Qt::LeftButton);
                break;
            case kEscape: QTest::keyClick(Control<QLineEdit>(d, "Text1"), Qt::Key_Escape); break;
            case kCloseBox: d.close(); break;
            }
        });
        QCOMPARE(shownText, QStringLiteral("old"));
        QVERIFY(outcome.closedByScript);
        QTEST(outcome.command, "command");
        QCOMPARE(outcome.text, QStringLiteral("Abc"));
    }

    void enterInTheTextBoxDoesNotSearch()
    {
        const Outcome outcome = Ask(nullptr, QString(), [](SearchDialog& d) {
            QLineEdit* box = Control<QLineEdit>(d, "Text1");
            box->setFocus();
            QTest::keyClicks(box, QStringLiteral("kaku"));
            QTest::keyClick(box, Qt::Key_Return);
            QTest::keyClick(box, Qt::Key_Enter);
        });
        QVERIFY(!outcome.closedByScript);
        QCOMPARE(outcome.command, -1);
        QCOMPARE(outcome.text, QStringLiteral("kaku"));
    }

    void enterPressesOnlyTheFocusedButton()
    {
        const Outcome outcome = Ask(nullptr, QStringLiteral("x"), [](SearchDialog& d) {
            QPushButton* next = Control<QPushButton>(d, "Command1(1)");
            next->setFocus();
            QTest::keyClick(next, Qt::Key_Return);
        });
        QVERIFY(outcome.closedByScript);
        QCOMPARE(outcome.command, 1);
    }

    void leftEdgeFollowsTheMainWindow_data()
    {
        QTest::addColumn<int>("widthTwips");
        QTest::newRow("narrow") << 3000;
        QTest::newRow("wide") << 9495;
    }

    // The dialogs' parent is a control inside the main window; the dialog goes over
    // the top-level window.
    void leftEdgeFollowsTheMainWindow()
    {
        QFETCH(int, widthTwips);
        const kv::TwipScale scale = kv::TwipScaleOf(nullptr);
        QWidget main;
        auto* inner = new QWidget(&main);
        inner->setGeometry(40, 40, 50, 20);
        main.setGeometry(130, 90, scale.ToPixelsX(widthTwips), scale.ToPixelsY(6000));
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QRect placed;
        Ask(inner, QString(), [&](SearchDialog& d) { placed = d.frameGeometry(); });
        const QRect mainFrame = main.frameGeometry();
        QCOMPARE(placed.left() - mainFrame.left(), scale.ToPixelsX(200));
        QCOMPARE(placed.top() - mainFrame.top(), (mainFrame.height() - placed.height()) / 2);
    }

    void controlsAsLaidOut_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("twips");
        QTest::newRow("Text1") << QStringLiteral("Text1") << QString()
                               << QRect(120, 120, 4635, 435);
        QTest::newRow("Command1(0)") << QStringLiteral("Command1(0)") << QStringLiteral("検索")
                                     << QRect(150, 720, 1245, 345);
        QTest::newRow("Command1(1)") << QStringLiteral("Command1(1)") << QStringLiteral("次検索")
                                     << QRect(1560, 720, 1245, 345);
        QTest::newRow("Cmd_cancel") << QStringLiteral("Cmd_cancel") << QStringLiteral("ｷｬﾝｾﾙ")
                                    << QRect(3480, 720, 1245, 345);
    }

    void controlsAsLaidOut()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QRect, twips);
        const kv::TwipScale scale = kv::TwipScaleOf(nullptr);
        SearchDialog dialog{QString()};
        QWidget* control = dialog.findChild<QWidget*>(name);
        QVERIFY(control != nullptr);
        QCOMPARE(control->geometry(),
                 QRect(scale.ToPixelsX(twips.x()), scale.ToPixelsY(twips.y()),
                       scale.ToPixelsX(twips.width()), scale.ToPixelsY(twips.height())));
        if (auto* button = qobject_cast<QPushButton*>(control)) {
            QCOMPARE(button->text(), caption);
            QVERIFY(!button->isDefault());
            QVERIFY(!button->autoDefault());
        } else {
            QVERIFY(qobject_cast<QLineEdit*>(control) != nullptr);
        }
    }

    void dialogFrameAndTabOrder()
    {
        const kv::TwipScale scale = kv::TwipScaleOf(nullptr);
        SearchDialog dialog(QStringLiteral("前回"));
        QCOMPARE(dialog.objectName(), QStringLiteral("KvprintS"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("検索"));
        const QSize client(scale.ToPixelsX(4890), scale.ToPixelsY(1200));
        QCOMPARE(dialog.minimumSize(), client);
        QCOMPARE(dialog.maximumSize(), client);
        QVERIFY(!dialog.isSizeGripEnabled());
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
        QVERIFY(dialog.windowFlags() & Qt::WindowCloseButtonHint);
        QCOMPARE(dialog.palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
        QCOMPARE(Control<QLineEdit>(dialog, "Text1")->text(), QStringLiteral("前回"));
        QCOMPARE(dialog.Command(), -1);

        QStringList order;
        QWidget* w = Control<QWidget>(dialog, "Text1");
        do {
            if (w->focusPolicy() & Qt::TabFocus) order << w->objectName();
            w = w->nextInFocusChain();
        } while (w->objectName() != QStringLiteral("Text1"));
        QCOMPARE(order, (QStringList{QStringLiteral("Text1"), QStringLiteral("Command1(0)"),
                                     QStringLiteral("Command1(1)"), QStringLiteral("Cmd_cancel")}));
    }
};

QTEST_MAIN(SearchDialogTest)
#include "search_dialog_test.moc"
