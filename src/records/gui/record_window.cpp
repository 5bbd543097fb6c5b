#include "records/gui/record_window.h"

#include "print/gui/painter_surface.h"
#include "print/print_card.h"
#include "records/card_list.h"
#include "records/category_groups.h"
#include "records/game_type.h"
#include "records/gui/record_layout.h"
#include "records/record_window_state.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QThread>
#include <QTimer>

#include <algorithm>

// Resources of a static library are registered by hand.
static void InitRecordPictures() { Q_INIT_RESOURCE(records_gui); }

namespace kv {

namespace {

// &H00C0E0FF, a BGR value.
const QColor kWindowColour(0xFF, 0xE0, 0xC0);
// &H00FF0000, blue.
const QColor kRequiredLabelColour(0x00, 0x00, 0xFF);

constexpr int kListHeightTwips = 4320;
constexpr int kGradeCount = 6;  // "0" .. "5"
constexpr int kDefaultImportance = 3;
constexpr int kDefaultLevel = 0;

// Buttons a click reaches but the Tab key passes by.
bool IsClickOnlyButton(const QString& name)
{
    return name.startsWith(u"Cmd_Update(") || name == u"Cmd_tejyun_del" || name == u"Cmd_kirikae" ||
           name == u"Cmd_FileSearch";
}

}  // namespace

RecordWindow::RecordWindow(GameType game, RecordWindowContext& context, QWidget* parent)
    : QWidget(parent),
      game_(game),
      context_(context),
      layout_(RecordLayoutOf(game)),
      defaultFont_(QApplication::font())
{
    state_.game = game;
    setObjectName(NamesOf(game).windowName);
    BuildControls();
    ApplyLook();
    ApplyTabOrder();
    ConnectCommands();
    AcceptFileDrops();
    Open();
    // Laid out by the resize event of its show, at the size it is shown at (a maximised
    // child window's): laying the controls out here as well would load each of their
    // fonts at two sizes before the first paint.
    resize(sizeHint());
}

QSize RecordWindow::sizeHint() const
{
    const double pixelsPerTwip = logicalDpiY() / kTwipsPerInch;
    return ScaledRect(QRect(QPoint(0, 0), layout_.designTwips), pixelsPerTwip).size();
}

void RecordWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Relayout();
}

void RecordWindow::BuildControls()
{
    for (const ControlDefinition& definition : layout_.controls) {
        QWidget* container =
            definition.parent.isEmpty() ? this : controls_.value(definition.parent, this);
        controls_.insert(definition.name, CreateControl(definition, container));
        twips_.insert(definition.name, definition.twips);
    }
    // The panels lie beneath the window's own controls: the Shogi window's card buttons
    // and the card fields' lower edges sit on top of them.
    for (const ControlDefinition& definition : layout_.controls) {
        if (definition.kind == ControlKind::Panel) Control(definition.name)->lower();
    }
}

void RecordWindow::ApplyLook()
{
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, kWindowColour);
    setPalette(windowPalette);
    setAutoFillBackground(true);

    for (const QString& name : layout_.requiredLabels) {
        QWidget* label = Control(name);
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, kRequiredLabelColour);
        label->setPalette(p);
    }

    for (int i = 0; i < kRecordPictureCount; ++i) {
        ControlAs<QLabel>(QStringLiteral("Image2(%1)").arg(i))->setPixmap(RecordButtonPicture(i));
    }
    ControlAs<QLabel>(QStringLiteral("Image1"))->setPixmap(RecordButtonPicture(0));
    ControlAs<QLabel>(QStringLiteral("img_kvcyan"))->setPixmap(KvCyanPicture());
}

void RecordWindow::ApplyTabOrder()
{
    for (const ControlDefinition& definition : layout_.controls) {
        if (IsClickOnlyButton(definition.name))
            Control(definition.name)->setFocusPolicy(Qt::ClickFocus);
    }
    for (qsizetype i = 1; i < layout_.tabOrder.size(); ++i) {
        setTabOrder(Control(layout_.tabOrder[i - 1]), Control(layout_.tabOrder[i]));
    }
}

void RecordWindow::ConnectCommands()
{
    connect(ControlAs<QPushButton>(QStringLiteral("Cmd_kirikae")), &QPushButton::clicked, this,
            &RecordWindow::SwitchView);
    connect(ControlAs<QPushButton>(QStringLiteral("Cmd_help")), &QPushButton::clicked, this,
            &RecordWindow::ShowHelp);
    ConnectBoard();
    // Choosing a print type, even the one already chosen, starts again from the front.
    auto* types = ControlAs<QComboBox>(QStringLiteral("Cmb_Type"));
    connect(types, &QComboBox::activated, this, &RecordWindow::ResetPrintSides);
    connect(types, &QComboBox::currentIndexChanged, this, &RecordWindow::ResetPrintSides);
    ConnectRecordCommands();
}

void RecordWindow::Open()
{
    // Chk_Active is on in the window definition.
    ControlAs<QAbstractButton>(QStringLiteral("Chk_Active"))->setChecked(true);

    twips_[QStringLiteral("List1")].setHeight(kListHeightTwips);
    setWindowTitle(NamesOf(game_).caption);
    ControlAs<QAbstractButton>(QStringLiteral("Chk_Active"))
        ->setText(ConstantsOf(game_).activeCaption);
    // The information panel takes the board panel's place; one of them is shown.
    QRect& info = twips_[QStringLiteral("Frame1(1)")];
    info.moveTopLeft(twips_.value(QStringLiteral("Frame1(0)")).topLeft());
    state_.cardNumber = -1;

    OpenDataFile();
    FillGradeLists();
    FillPrintTypes();
    LoadCategories();
    AdjustInputMethods();
    ShowOpeningBoard();
    if (readListAfterPaint_)
        StartListReading();
    else
        FillCardList();
}

RecordWindow::~RecordWindow()
{
    if (listReader_) {
        listReader_->wait();
        delete listReader_;
    }
}

void RecordWindow::OpenDataFile()
{
    // Without a settings file there is no key FILE: the window works without a file.
    if (!context_.env.settings) return;
    SetDataFilePath(state_, context_.env);
    // A long file is copied and listed after the window has painted.
    readListAfterPaint_ = QFileInfo(state_.dataFilePath).size() >= kListReadAfterPaint;
    if (readListAfterPaint_) return;
    // A file that cannot be created or copied has been reported; the window still
    // works on its path.
    OpenRecordStore(state_, context_.env, QDate::currentDate(), dialogs_);
}

void RecordWindow::StartListReading()
{
    QListWidget* list = CardList();
    list->setEnabled(false);
    listBusy_ = new QProgressBar(list);
    listBusy_->setObjectName(QStringLiteral("List1Busy"));
    listBusy_->setRange(0, 0);  // no end known: the bar runs to and fro
    listBusy_->setTextVisible(false);
    PlaceListBusy();
    listBusy_->show();
    // The reader works on a copy of the state and on the files alone.
    const RecordWindowState copy = state_;
    const QString backupDirectory = context_.env.backupDirectory;
    const QDate today = QDate::currentDate();
    listReader_ = QThread::create([this, copy, backupDirectory, today] {
        openedList_ = PrepareAndList(copy, backupDirectory, today);
    });
    connect(listReader_, &QThread::finished, this, &RecordWindow::ShowReadList);
    // Reading the file beside the window's own start would slow its first paint on a
    // machine with few cores.
    QTimer::singleShot(kListReadLatestMs, listReader_, [this] { StartListReader(); });
}

void RecordWindow::StartListReader()
{
    if (listReader_ && !listReader_->isRunning() && !listReader_->isFinished()) {
        listReader_->start();
    }
}

void RecordWindow::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // Once this paint (with the controls' own) is done.
    if (listReader_ && !listReader_->isRunning() && !listReader_->isFinished()) {
        QTimer::singleShot(0, listReader_, [this] { StartListReader(); });
    }
}

void RecordWindow::WaitForList()
{
    if (!listReader_) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    StartListReader();
    listReader_->wait();
    QApplication::restoreOverrideCursor();
    ShowReadList();
}

void RecordWindow::ShowReadList()
{
    if (!listReader_) return;  // shown already, by WaitForList
    listReader_->wait();
    delete listReader_;
    listReader_ = nullptr;
    delete listBusy_;
    listBusy_ = nullptr;
    CardList()->setEnabled(true);
    state_.listEntries = std::move(openedList_.entries);
    state_.selectedEntry = openedList_.selectedEntry;
    state_.windowTitle = openedList_.windowTitle;
    ListChanged();
    // A file that cannot be created, copied or read has been reported; the window
    // still works on its path.
    for (const OpenedList::Message& m : openedList_.messages) dialogs_.Inform(m.text, m.style);
    openedList_ = OpenedList{};
}

void RecordWindow::FillGradeLists()
{
    for (const char* name : {"cmb_jyuyou", "cmb_level"}) {
        auto* combo = ControlAs<QComboBox>(QString::fromLatin1(name));
        combo->clear();
        for (int i = 0; i < kGradeCount; ++i) combo->addItem(QString::number(i));
    }
    ControlAs<QComboBox>(QStringLiteral("cmb_jyuyou"))->setCurrentIndex(kDefaultImportance);
    ControlAs<QComboBox>(QStringLiteral("cmb_level"))->setCurrentIndex(kDefaultLevel);
}

void RecordWindow::FillPrintTypes()
{
    auto* types = ControlAs<QComboBox>(QStringLiteral("Cmb_Type"));
    const QSignalBlocker blocker(types);
    types->clear();
    types->addItems(PrintTypeEntries(game_));
    types->setCurrentIndex(0);
    ResetPrintSides();
}

void RecordWindow::ResetPrintSides()
{
    auto* sides = ControlAs<QComboBox>(QStringLiteral("Cmb_men"));
    sides->clear();
    sides->addItems(PrintSideEntries());
    sides->setCurrentIndex(0);
}

void RecordWindow::LoadCategories()
{
    if (context_.env.settings) {
        // A failed save of the defaults has been reported; the defaults serve this run.
        LoadCategoryGroups(*context_.env.settings, game_, context_.dialogs, state_);
    }
    auto* filter = ControlAs<QComboBox>(QStringLiteral("Cmb_bunrui"));
    filter->clear();
    filter->addItems(state_.filterEntries);
    filter->setCurrentIndex(state_.filterEntries.isEmpty() ? -1 : state_.filterIndex);

    auto* category = ControlAs<QComboBox>(QStringLiteral("Cmb_bunruiM"));
    category->clear();
    category->addItems(state_.categoryEntries);
    category->setCurrentIndex(state_.categoryEntries.isEmpty() ? -1 : 0);
}

void RecordWindow::AdjustInputMethods()
{
    for (const ControlImeMode& m : TextEntryImeModes(game_, context_.env.imeKanaSwitch)) {
        if (QWidget* control = Control(m.control)) {
            control->setInputMethodHints(HintsOfImeMode(m.mode));
        }
    }
}

void RecordWindow::FillCardList()
{
    // A file that cannot be read has been reported and leaves the list empty.
    kv::FillCardList(state_, ui_);
}

QFont RecordWindow::ScaledFont(const FontSpec& definition) const
{
    QFont font = defaultFont_;
    double points = font.pointSizeF() > 0 ? font.pointSizeF() : 9.0;
    if (!definition.face.isEmpty()) {
        font.setFamilies({InstalledJapaneseFamily(definition.face)});
        points = definition.points;
    }
    font.setPointSizeF(std::max(1.0, points * scale_.fontFactor));
    return font;
}

void RecordWindow::Relayout()
{
    const LayoutScale scale = ScaleToFill(layout_.designTwips, size(), logicalDpiY());
    const bool fontsChange = scale.fontFactor != scale_.fontFactor;
    scale_ = scale;
    for (const ControlDefinition& definition : layout_.controls) {
        if (definition.neverShown) continue;
        QWidget* control = Control(definition.name);
        if (fontsChange) control->setFont(ScaledFont(definition.font));
        QRect rect = ScaledRect(twips_.value(definition.name), scale_.pixelsPerTwip);
        // A check box's box and caption take more room in these fonts than in the
        // window definition; it grows to the right, over the gap after it.
        if (auto* check = qobject_cast<QCheckBox*>(control)) {
            rect.setWidth(std::max(rect.width(), check->sizeHint().width()));
        }
        control->setGeometry(rect);
    }
    PlaceListBusy();
}

void RecordWindow::PlaceListBusy()
{
    if (!listBusy_) return;
    const QListWidget* list = CardList();
    const int height = std::min(listBusy_->sizeHint().height(), std::max(8, list->height() - 8));
    listBusy_->setGeometry(4, 4, std::max(16, list->width() - 8), height);
}

QScrollBar* RecordWindow::MoveSlider() const
{
    auto* slider = ControlAs<QScrollBar>(QStringLiteral("VScroll1"));
    return slider ? slider : ControlAs<QScrollBar>(QStringLiteral("HScroll1"));
}

// The record window of a game type.

QWidget* CreateRecordWindow(GameType game, RecordWindowContext& context, QWidget* parent)
{
    return new RecordWindow(game, context, parent);
}

// Input-method hints.

Qt::InputMethodHints HintsOfImeMode(int mode)
{
    switch (mode) {
    case kImeOff: return Qt::ImhPreferLatin;
    case 3: return Qt::ImhLatinOnly;  // disabled: no input method at all
    default: return Qt::ImhNone;
    }
}

// The record button and mark pictures.

namespace {

QPixmap Load(const char* name)
{
    static const bool initialised = (InitRecordPictures(), true);
    (void)initialised;
    return QPixmap(QStringLiteral(":/records/") + QLatin1String(name));
}

}  // namespace

QPixmap RecordButtonPicture(int index)
{
    switch (index) {
    case 0: return Load("record_idle.png");
    case 1: return Load("record_blink_on.png");
    case 2: return Load("record_blink_off.png");
    default: return {};
    }
}

QPixmap KvCyanPicture() { return Load("kvcyan.png"); }

}  // namespace kv
