// The record windows: their controls, the view switch, the print selections, the card
// binding, the scaling and the help message.

#include "records/gui/record_window.h"
#include "platform/settings_file.h"
#include "platform/startup.h"
#include "print/gui/painter_surface.h"
#include "records/game_type.h"
#include "records/gui/record_layout.h"
#include "support/record_window_fixture.h"
#include "support/scripted_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

using kv::GameType;
using kv::RecordWindow;

namespace {

// A record window opened on a fresh settings file of its own.
struct Opened : kv::test::RecordWindowSetup {
    // Sets the switch on env first, so it is already there when the window is built from context.
    // The cast is unchecked and relies on the factory returning a RecordWindow for each of the
    // three games. The window is not shown here; tests that depend on visibility or resizing call
    // show() themselves.
    Opened(GameType game, int imeKanaSwitch = 0)
    {
        env.imeKanaSwitch = imeKanaSwitch;
        window.reset(static_cast<RecordWindow*>(kv::CreateRecordWindow(game, context)));
    }

    // May yield null for a name the window does not have. The existence checks and the slider loop
    // of the view switch test depend on that.
    QWidget* operator[](const QString& name) const { return window->Control(name); }
    // Null when the control is not a W, which LabelTexts uses to pick the labels out of a mixed
    // list of names.
    template <class W>
    W* As(const QString& name) const
    {
        return window->ControlAs<W>(name);
    }
    // click() runs the connected slots before it returns, so the caller can check the new view on
    // the next line without waiting for events.
    void ClickSwitch() const { As<QPushButton>(QStringLiteral("Cmd_kirikae"))->click(); }
};

// Keeps the order of the entries, so comparing with an expected list checks count, texts and order
// at once.
QStringList Items(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    return items;
}

// Names of the controls inside a panel that the user sees while the panel is shown.
QStringList VisibleIn(const Opened& w, const QString& panel)
{
    QStringList names;
    QWidget* container = w[panel];
    // Direct children only: a text box or combo box has inner widgets of its own, and these would
    // otherwise turn up in the list.
    for (QWidget* child :
         container->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // isVisibleTo asks whether the child would be seen if the container were, so a hidden
        // panel does not make all its controls look hidden.
        if (child->isVisibleTo(container)) names << child->objectName();
    }
    // Sorted by character code, so the expected lists do not depend on creation order. That puts
    // "Label2(10)" before "Label2(2)", and "Txt_biko(2)" before "txt_yobi(0)" because capitals
    // come first.
    names.sort();
    return names;
}

// Skips names that are not labels and sorts the texts by character code, so they no longer line up
// with the order of the names. Expected texts must be written in that order, as in 白, 解説, 黒.
QStringList LabelTexts(const Opened& w, const QStringList& names)
{
    QStringList texts;
    for (const QString& name : names) {
        if (auto* label = w.As<QLabel>(name)) texts << label->text();
    }
    texts.sort();
    return texts;
}

// Shared by data functions that need only the game. Each row runs the test once, and its name can
// be given on the command line to run that row alone.
void AddGames()
{
    QTest::addColumn<GameType>("game");
    QTest::newRow("Go") << GameType::Go;
    QTest::newRow("Shogi") << GameType::Shogi;
    QTest::newRow("Chess") << GameType::Chess;
}

// The Qt class each kind of control is made of.
const char* ClassOf(kv::ControlKind kind)
{
    using K = kv::ControlKind;
    // Without a default case the compiler can warn when a new kind is missing here. Such a kind
    // would get the empty name, which no class inherits, and the control test would then fail with
    // the name of the control.
    switch (kind) {
    case K::Button: return "QPushButton";
    case K::TextBox: return "QLineEdit";
    case K::MultiLineText: return "QPlainTextEdit";
    // Both combo kinds map to the same class, so the class check does not tell an editable box
    // from a plain list.
    case K::EditableCombo:
    case K::DropDownList: return "QComboBox";
    case K::ListBox: return "QListWidget";
    case K::CheckBox: return "QCheckBox";
    case K::Label:
    case K::Image: return "QLabel";
    case K::Panel: return "QFrame";
    // inherits() compares with the name in the meta-object, which includes the namespace.
    case K::PictureBox: return "kv::BoardPicture";
    case K::VScrollBar:
    case K::HScrollBar: return "QScrollBar";
    }
    return "";
}

}  // namespace

// Qt Test runs the private slots in turn, calling a slot's _data partner first to fill its table.
// Each test opens its own window with its own settings file, so no test depends on what another
// left behind and they can be run singly.
class RecordWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void controlsExistAndNeverShownStayHidden_data() { AddGames(); }
    void controlsExistAndNeverShownStayHidden()
    {
        QFETCH(GameType, game);
        Opened w(game);
        w.window->show();
        const kv::RecordLayout& layout = kv::RecordLayoutOf(game);
        QCOMPARE(w.window->objectName(), kv::NamesOf(game).windowName);
        // The opening fills the card list, which titles the window with the data file.
        QCOMPARE(w.window->windowTitle(), kv::ConstantsOf(game).titlePrefix +
                                              kv::NamesOf(game).section + QStringLiteral(".csv"));

        // isHidden() reports the control's own flag, whereas !isVisible() would also hold for any
        // control on a panel that is not shown, and so prove nothing there. A failing QVERIFY2
        // leaves only the lambda; the test is marked as failed but goes on.
        const auto checkHidden = [&] {
            for (const kv::ControlDefinition& definition : layout.controls) {
                if (definition.neverShown)
                    QVERIFY2(w[definition.name]->isHidden(), qPrintable(definition.name));
            }
        };
        for (const kv::ControlDefinition& definition : layout.controls) {
            QWidget* control = w[definition.name];
            // Has to come before the uses of control below: a failure returns from the test, so a
            // missing control is reported by name instead of being dereferenced.
            QVERIFY2(control, qPrintable(definition.name));
            QVERIFY2(control->inherits(ClassOf(definition.kind)), qPrintable(definition.name));
            // The layout gives an empty parent name to controls lying directly on the window, so
            // the window itself is mapped to an empty string and not to its object name.
            const QString container = control->parentWidget() == w.window.get()
                                          ? QString()
                                          : control->parentWidget()->objectName();
            QCOMPARE(container, definition.parent);
        }
        // Every card control and every command the file menu presses is there on
        // every window, under the same name.
        QStringList common = {"Txt_key",       "Cmb_bunruiM",    "Txt_data",       "Chk_noprint",
                              "Chk_Active",    "cmb_jyuyou",     "cmb_level",      "Cmd_FileRead",
                              "Cmd_FileWrite", "Cmd_Fileimport", "Cmd_FileExport", "Cmd_FileSearch",
                              "Cmd_help",      "Image2(0)",      "Image2(1)",      "Image2(2)",
                              "Image1",        "Picture1"};
        for (int i = 0; i < 5; ++i) {
            common << QStringLiteral("chk_etc(%1)").arg(i)
                   << QStringLiteral("Cmd_Update(%1)").arg(i);
        }
        for (int i = 0; i < 3; ++i) common << QStringLiteral("txt_yobi(%1)").arg(i);
        for (int i = 0; i < 9; ++i) common << QStringLiteral("Txt_biko(%1)").arg(i);
        for (const QString& name : common) QVERIFY2(w[name], qPrintable(name));

        QVERIFY(w[QStringLiteral("Cmd_FileSearch")]->isVisible());
        QCOMPARE(w.As<QPushButton>(QStringLiteral("Cmd_FileSearch"))->text(),
                 QStringLiteral("検索"));
        // These buttons must exist although the user never sees them, because the file menu
        // presses them; click() works on a hidden button too.
        for (const char* hidden :
             {"Cmd_FileRead", "Cmd_FileWrite", "Cmd_Fileimport", "Cmd_FileExport", "Cmd_help"}) {
            QVERIFY2(w[QString::fromLatin1(hidden)]->isHidden(), hidden);
        }
        // Checked in the board view, in the information view and back in the board view, since
        // changing panels is a moment when a never-shown control could be brought up by mistake.
        checkHidden();
        w.ClickSwitch();
        checkHidden();
        w.ClickSwitch();
        checkHidden();
    }

    void viewSwitchShowsOnePanelAtATime_data()
    {
        QTest::addColumn<GameType>("game");
        QTest::addColumn<QStringList>("fields");  // visible controls of the information panel
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("Go") << GameType::Go
                            << QStringList{"Label2(10)",  "Label2(2)",   "Label2(4)",
                                           "Txt_biko(1)", "Txt_biko(2)", "txt_yobi(0)"}
                            << QStringList{"白", "解説", "黒"};  // sorted
        // Shogi has two controls more than the other games here: a fourth label and Txt_biko(0).
        QTest::newRow("Shogi") << GameType::Shogi
                               << QStringList{"Label2(10)",  "Label2(2)",   "Label2(4)",
                                              "Label2(6)",   "Txt_biko(0)", "Txt_biko(1)",
                                              "Txt_biko(2)", "txt_yobi(0)"}
                               << QStringList{"上手", "下手", "手合割", "解説"};
        QTest::newRow("Chess") << GameType::Chess
                               << QStringList{"Label2(10)",  "Label2(2)",   "Label2(4)",
                                              "Txt_biko(1)", "Txt_biko(2)", "txt_yobi(0)"}
                               << QStringList{"上手", "下手", "解説"};
    }
    void viewSwitchShowsOnePanelAtATime()
    {
        QFETCH(GameType, game);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, labels);
        Opened w(game);
        w.window->show();
        QWidget* board = w[QStringLiteral("Frame1(0)")];
        QWidget* info = w[QStringLiteral("Frame1(1)")];
        auto* button = w.As<QPushButton>(QStringLiteral("Cmd_kirikae"));
        // The information panel lies where the board panel is.
        QCOMPARE(info->pos(), board->pos());

        // The button names the view it leads to, not the current one: 情報 (information) while the
        // board is shown, 盤面 (board) while the information is shown.
        QCOMPARE(button->text(), QStringLiteral("情報"));
        QVERIFY(board->isVisible());
        QVERIFY(!info->isVisible());
        // No recorded moves: no move slider, no move number.
        for (const char* name : {"VScroll1", "HScroll1", "Lbl_tekazu"}) {
            // A window need not have both scroll bars, so a missing one is passed over.
            if (QWidget* c = w[QString::fromLatin1(name)]) QVERIFY2(!c->isVisible(), name);
        }

        w.ClickSwitch();
        QCOMPARE(button->text(), QStringLiteral("盤面"));
        QVERIFY(!board->isVisible());
        QVERIFY(info->isVisible());
        const QStringList shown = VisibleIn(w, QStringLiteral("Frame1(1)"));
        QCOMPARE(shown, fields);
        QCOMPARE(LabelTexts(w, shown), labels);

        w.ClickSwitch();
        QCOMPARE(button->text(), QStringLiteral("情報"));
        QVERIFY(board->isVisible());
        QVERIFY(!info->isVisible());
    }

    void printSidesResetWhenATypeIsChosen_data()
    {
        QTest::addColumn<GameType>("game");
        QTest::addColumn<QStringList>("types");
        QTest::newRow("Go") << GameType::Go << QStringList{"１９ｘ１９"};
        QTest::newRow("Shogi") << GameType::Shogi << QStringList{"盤面９ｘ９", "棋譜"};
        QTest::newRow("Chess") << GameType::Chess << QStringList{"盤面", "棋譜"};
    }
    void printSidesResetWhenATypeIsChosen()
    {
        QFETCH(GameType, game);
        QFETCH(QStringList, types);
        Opened w(game);
        auto* type = w.As<QComboBox>(QStringLiteral("Cmb_Type"));
        auto* side = w.As<QComboBox>(QStringLiteral("Cmb_men"));
        const QStringList sides{"表", "裏"};
        QCOMPARE(Items(type), types);
        QCOMPARE(type->currentIndex(), 0);
        QCOMPARE(Items(side), sides);
        QCOMPARE(side->currentIndex(), 0);

        // Choosing the type already chosen starts again from the front, too.
        side->setCurrentIndex(1);
        // The index is already 0, so setCurrentIndex(0) would send no change signal. Sending
        // activated directly stands for the user picking the same entry again.
        Q_EMIT type->activated(0);
        // Comparing the whole list also shows that the sides were not appended a second time.
        QCOMPARE(Items(side), sides);
        QCOMPARE(side->currentIndex(), 0);

        side->setCurrentIndex(1);
        type->setCurrentIndex(static_cast<int>(types.size()) - 1);
        // With two types the index goes from 0 to 1, the change is signalled and the side returns
        // to 0. Go has a single type, so the index is set from 0 to 0, nothing is signalled and
        // the side stays at 1.
        QCOMPARE(side->currentIndex(), types.size() > 1 ? 0 : 1);
    }

    void opensWithListsAndAnEmptyCard()
    {
        Opened w(GameType::Shogi);
        // -1 stands for no card being selected, so the values read below are the defaults of an
        // empty card.
        QCOMPARE(w.window->State().cardNumber, -1);
        QCOMPARE(w.window->ControlTwips(QStringLiteral("List1")).height(), 4320);
        QCOMPARE(w.As<QCheckBox>(QStringLiteral("Chk_Active"))->text(), QStringLiteral("注目"));
        const QStringList grades{"0", "1", "2", "3", "4", "5"};
        QCOMPARE(Items(w.As<QComboBox>(QStringLiteral("cmb_jyuyou"))), grades);
        QCOMPARE(Items(w.As<QComboBox>(QStringLiteral("cmb_level"))), grades);

        const kv::CardControls card = w.window->ReadCard();
        QCOMPARE(card.importance, 3);
        QCOMPARE(card.level, 0);
        QCOMPARE(card.active, 1);
        QCOMPARE(card.category, QStringLiteral("友人"));

        auto* filter = w.As<QComboBox>(QStringLiteral("Cmb_bunrui"));
        // Sixteen entries, so index 15 below is the last one. The card's own category box is a
        // separate, shorter list of nine.
        QCOMPARE(filter->count(), 16);
        QCOMPARE(filter->currentText(), QStringLiteral("注目"));
        QCOMPARE(filter->itemText(15), QStringLiteral("その他"));
        QCOMPARE(w.As<QComboBox>(QStringLiteral("Cmb_bunruiM"))->count(), 9);
        // The defaults went into the settings file.
        QCOMPARE(w.env.settings->ReadSetting(QStringLiteral("KVSYOGI"), QStringLiteral("BUNRUI4")),
                 QStringLiteral("プロ棋戦,プロ棋戦"));
        // Opening on a fresh settings file must not put up any message.
        QVERIFY(w.dialogs.shown.empty());

        // Blue marks on the required fields only.
        const QColor blue(0, 0, 255);
        for (const char* name : {"Label2(1)", "Label2(0)", "Lbl_data"}) {
            QCOMPARE(w[QString::fromLatin1(name)]->palette().color(QPalette::WindowText), blue);
        }
        QVERIFY(w[QStringLiteral("Label2(8)")]->palette().color(QPalette::WindowText) != blue);
        QCOMPARE(w.window->palette().color(QPalette::Window), QColor(0xFF, 0xE0, 0xC0));

        // The record button at rest shows the idle picture; the blink phases differ.
        const QImage idle = w.As<QLabel>(QStringLiteral("Image2(0)"))->pixmap().toImage();
        QVERIFY(!idle.isNull());
        QCOMPARE(w.As<QLabel>(QStringLiteral("Image1"))->pixmap().toImage(), idle);
        QVERIFY(w.As<QLabel>(QStringLiteral("Image2(1)"))->pixmap().toImage() !=
                w.As<QLabel>(QStringLiteral("Image2(2)"))->pixmap().toImage());
        QVERIFY(!w.As<QLabel>(QStringLiteral("img_kvcyan"))->pixmap().isNull());
    }

    void showAndReadCardRoundTrip()
    {
        Opened w(GameType::Go);
        // Nearly every value differs from the cleared card, so a control that ShowCard or ReadCard
        // leaves out shows up as a difference in the round trip.
        kv::CardControls card;
        card.title = QStringLiteral("本因坊戦 第三局");
        card.category = QStringLiteral("自作の分類");  // not in the list
        card.date = QStringLiteral("2024/05/01 10:30");
        card.noPrint = 1;
        card.active = 0;
        card.etc = {0, 1, 0, 2, 1};
        card.importance = 5;
        card.level = 2;
        // The trailing empty line is deliberate: line ends become \n in the text box and must come
        // back as \r\n, with no blank lines trimmed.
        card.yobi = {QStringLiteral("一行目\r\n二行目\r\n\r\n"), QStringLiteral("pic/a.png"),
                     QStringLiteral("b.txt")};
        for (int i = 0; i < kv::kGameFieldCount; ++i)
            card.biko[static_cast<std::size_t>(i)] = QStringLiteral("備考%1").arg(i);
        // Longer than the 32767 characters a QLineEdit accepts by default, so the list survives
        // only if the field's limit has been raised.
        card.biko[5] = QString(40000, QLatin1Char('a'));  // a long move list
        card.biko[8] = QString(361, QLatin1Char('_'));

        w.window->ShowCard(card);
        QCOMPARE(w.As<QPlainTextEdit>(QStringLiteral("txt_yobi(0)"))->toPlainText(),
                 QStringLiteral("一行目\n二行目\n\n"));
        // Card value 2 is the partly checked state, while Qt numbers PartiallyChecked 1 and
        // Checked 2. The values therefore need a mapping; a plain cast would swap the two.
        QCOMPARE(w.As<QCheckBox>(QStringLiteral("chk_etc(3)"))->checkState(), Qt::PartiallyChecked);
        QCOMPARE(w.window->ReadCard(), card);

        // A listed category selects its entry; flags and grades go back to the defaults.
        kv::CardControls listed = kv::ClearedCard();
        listed.category = QStringLiteral("布石");
        w.window->ShowCard(listed);
        auto* category = w.As<QComboBox>(QStringLiteral("Cmb_bunruiM"));
        QCOMPARE(category->currentText(), QStringLiteral("布石"));
        // The text alone could also match something typed into the box; the index shows that the
        // list entry itself is selected.
        QCOMPARE(category->currentIndex(), category->findText(QStringLiteral("布石")));
        QCOMPARE(w.window->ReadCard(), listed);
    }

    void layoutScalesWithTheWindow()
    {
        Opened w(GameType::Go);
        w.window->show();  // a hidden widget gets its resize events when shown
        // Font sizes are in points, so the expected values need the screen's resolution. A twip is
        // 1/1440 inch: at 96 dpi, 0.2 pixels per twip is 0.2 * 1440 / 96 = 3 times natural size,
        // and a 12 point font becomes 36 points.
        const double dpi = w.window->logicalDpiY();
        QWidget* title = w[QStringLiteral("Txt_key")];     // 540, 45, 4245, 405
        QWidget* picture = w[QStringLiteral("Picture1")];  // 45, 180, 5130, 4665 in Frame1(0)

        // 0.2 pixels per twip; the extra height is left over.
        w.window->resize(1905, 1500);
        // Each layout number times 0.2: 540 gives 108, 45 gives 9, 4245 gives 849 and 405 gives
        // 81.
        QCOMPARE(title->geometry(), QRect(108, 9, 849, 81));
        QCOMPARE(picture->geometry(), QRect(9, 36, 1026, 933));
        QCOMPARE(title->font().pointSizeF(), 12 * 0.2 * 1440 / dpi);
        // The layout's Mincho face, as installed (the IPA font where the Windows font is
        // missing).
        QCOMPARE(title->font().family(), kv::InstalledJapaneseFamily(QStringLiteral("ＭＳ 明朝")));

        // 0.4 pixels per twip, limited by the height this time.
        w.window->resize(5000, 2304);
        QCOMPARE(title->geometry(), QRect(216, 18, 1698, 162));
        QCOMPARE(picture->geometry(), QRect(18, 72, 2052, 1866));
        QCOMPARE(title->font().pointSizeF(), 12 * 0.4 * 1440 / dpi);
        // A control without a font of its own scales the default font alike.
        QCOMPARE(w[QStringLiteral("Cmd_print")]->font().pointSizeF(),
                 QApplication::font().pointSizeF() * 0.4 * 1440 / dpi);
    }

    // Controls of the window that reach into a panel's area stay on top of the panel.
    void windowControlsLieOverThePanels()
    {
        Opened w(GameType::Shogi);
        w.window->show();
        w.window->resize(1000, 620);
        // childAt() returns the innermost widget at the point, which for a combo box may be its
        // inner line edit, so a descendant of the control counts as a hit as well. The point is
        // given in the control's own coordinates and mapped to the window's, as the control may
        // lie on a panel.
        const auto onTop = [&](const char* name, QPoint inside) {
            QWidget* control = w[QString::fromLatin1(name)];
            QWidget* hit = w.window->childAt(control->mapTo(w.window.get(), inside));
            return hit == control || control->isAncestorOf(hit);
        };
        // One pass per view, as either panel could cover the controls; the switch at the end of
        // the pass brings up the other one.
        for (int view = 0; view < 2; ++view) {
            for (int i = 1; i <= 4; ++i) {
                const QByteArray name = "Cmd_Update(" + QByteArray::number(i) + ")";
                QVERIFY2(onTop(name.constData(), w[QString::fromLatin1(name)]->rect().center()),
                         name);
            }
            // The category box reaches 90 twips into the panels.
            QWidget* category = w[QStringLiteral("Cmb_bunruiM")];
            // Probes three pixels above the bottom edge, where the box overlaps the panel. Its
            // centre lies outside the overlap and would be hit in any stacking order.
            QVERIFY(onTop("Cmb_bunruiM", QPoint(category->width() / 2, category->height() - 3)));
            w.ClickSwitch();
        }
    }

    void tabOrderAndClickOnlyButtons()
    {
        Opened w(GameType::Shogi);
        QStringList chain;
        QWidget* start = w[QStringLiteral("Txt_key")];
        const QStringList& order = w.window->Layout().tabOrder;
        QWidget* it = start;
        // The focus chain is a ring, so the walk ends when it is back at the start. The condition
        // is tested last because the start itself belongs in the result.
        do {
            // The chain also runs through labels, panels and inner widgets, so only names from the
            // layout's tab order are kept.
            if (order.contains(it->objectName())) chain << it->objectName();
            it = it->nextInFocusChain();
        } while (it != start);
        QCOMPARE(chain, (QStringList{"Txt_key", "Cmb_bunruiM", "Txt_data", "Txt_biko(0)",
                                     "Txt_biko(1)", "Txt_biko(2)", "Cmb_bunrui", "List1", "Cmb_men",
                                     "Cmb_Type", "Cmd_print", "Chk_Active", "txt_yobi(0)"}));
        for (const char* name : {"Cmd_Update(1)", "Cmd_Update(4)", "Cmd_kirikae", "Cmd_FileSearch",
                                 "Cmd_tejyun_del"}) {
            // Only the Tab bit is tested; the buttons may still take focus by a click.
            QVERIFY2(!(w[QString::fromLatin1(name)]->focusPolicy() & Qt::TabFocus), name);
        }
    }

    // The hints are kept as int because QFETCH needs exactly the type the column was declared
    // with. Both rows expect the same hints, so the switch must make no difference to the fields
    // checked here.
    void inputMethodHints_data()
    {
        QTest::addColumn<int>("imeKana");
        QTest::addColumn<int>("title");
        QTest::addColumn<int>("date");
        QTest::addColumn<int>("gameField");
        QTest::newRow("modes of the window")
            << 0 << int(Qt::ImhNone) << int(Qt::ImhPreferLatin) << int(Qt::ImhNone);
        QTest::newRow("IMEKANA keeps the user's state")
            << 1 << int(Qt::ImhNone) << int(Qt::ImhPreferLatin) << int(Qt::ImhNone);
    }
    void inputMethodHints()
    {
        QFETCH(int, imeKana);
        QFETCH(int, title);
        QFETCH(int, date);
        QFETCH(int, gameField);
        Opened w(GameType::Chess, imeKana);
        QCOMPARE(int(w[QStringLiteral("Txt_key")]->inputMethodHints()), title);
        QCOMPARE(int(w[QStringLiteral("Txt_data")]->inputMethodHints()), date);
        // The multi-line text shares the expectation of the date field.
        QCOMPARE(int(w[QStringLiteral("txt_yobi(0)")]->inputMethodHints()), date);
        QCOMPARE(int(w[QStringLiteral("Txt_biko(1)")]->inputMethodHints()), gameField);
    }

    void helpNamesTheGameSection_data()
    {
        QTest::addColumn<GameType>("game");
        QTest::addColumn<QString>("message");
        const QString closing = QStringLiteral(
            "その他の説明はhttps://kvgame.example.org/を見にきてください\r\n"
            "readme.txtにも多少の説明は書いてあります");
        // Shared by Shogi and Chess, whose pieces are turned over and whose moves are dragged; Go
        // has its own second hint about removing stones.
        const QString shogiHints = QStringLiteral(
            "２．右クリックで、裏表の切り替えです。\r\n３．手順の録画は、赤丸ボタンをクリックです。"
            "\r\n");
        QTest::newRow("Go") << GameType::Go
                            << QStringLiteral(
                                   "１．左クリックで●。右クリックで○。\r\n"
                                   ".iniの[KVIGO]にBUNRUI3を追加してください。\r\n"
                                   "２．もう一度クリックすると碁石は消えます。\r\n") +
                                   closing;
        QTest::newRow("Shogi") << GameType::Shogi
                               << QStringLiteral(
                                      "１．ドラッグドロップで駒を動かしてください\r\n"
                                      ".iniの[KVSYOGI]にBUNRUI3を追加してください。\r\n") +
                                      shogiHints + closing;
        QTest::newRow("Chess") << GameType::Chess
                               << QStringLiteral(
                                      "１．ドラッグドロップで駒を動かしてください\r\n"
                                      ".iniの[KVCHESS]にBUNRUI3を追加してください。\r\n") +
                                      shogiHints + closing;
    }
    void helpNamesTheGameSection()
    {
        QFETCH(GameType, game);
        QFETCH(QString, message);
        Opened w(game);
        // The file menu presses the hidden button.
        w.As<QPushButton>(QStringLiteral("Cmd_help"))->click();
        // A failure here returns from the test, so the element below is read only when there is
        // one. The cast gives both sides the same type, as QCOMPARE requires.
        QCOMPARE(w.dialogs.shown.size(), qsizetype(1));
        QCOMPARE(w.dialogs.shown[0].message, message);
    }
};

// Supplies main() with the application object that widgets need. The moc output is included after
// it because the class is defined in a source file, and that code needs the full class definition
// above it.
QTEST_MAIN(RecordWindowTest)
#include "record_window_test.moc"
