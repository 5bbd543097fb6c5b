// Message-box styles and file-chooser filters as the real dialogs see them.

#include "shell/dialogs.h"

#include <QtTest>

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
};

QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
