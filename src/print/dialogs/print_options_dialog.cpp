#include "print/dialogs/print_options_dialog.h"

#include "platform/code_page.h"
#include "platform/numeric_text.h"
#include "print/dialogs/twips_geometry.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

#include <cmath>

namespace kv {

QStringList SampleFontSizes()
{
    return {QStringLiteral(" 4"),   QStringLiteral(" 4.5"), QStringLiteral(" 5"),
            QStringLiteral(" 5.5"), QStringLiteral(" 6"),   QStringLiteral(" 7"),
            QStringLiteral(" 8"),   QStringLiteral(" 9"),   QStringLiteral("10"),
            QStringLiteral("11"),   QStringLiteral("12"),   QStringLiteral("13"),
            QStringLiteral("13.5"), QStringLiteral("18"),   QStringLiteral("20"),
            QStringLiteral("24")};
}

QStringList ColourEntries(bool lineColours)
{
    QStringList entries = {QStringLiteral("黒"), QStringLiteral("青"), QStringLiteral("緑"),
                           QStringLiteral("空"), QStringLiteral("赤"), QStringLiteral("紫"),
                           QStringLiteral("黄"), QStringLiteral("灰")};
    if (lineColours) {
        entries << QStringLiteral("茶") << QStringLiteral("空") << QStringLiteral("桃")
                << QStringLiteral("オ") << QStringLiteral("黄１") << QStringLiteral("緑１")
                << QStringLiteral("紺１") << QStringLiteral("?緑２") << QStringLiteral("?緑３")
                << QStringLiteral("?薄黒") << QStringLiteral("虹") << QStringLiteral("ﾊﾟｽﾃﾙ");
    }
    return entries;
}

const QList<ShadingEntry>& ShadingEntries()
{
    static const QList<ShadingEntry> entries = {
        {QStringLiteral("灰"), 0xEEEEEE}, {QStringLiteral("黄"), 0xDDFFFF},
        {QStringLiteral("茶"), 0xDDEEFF}, {QStringLiteral("緑"), 0xEEFFEE},
        {QStringLiteral("青"), 0xFFEEDD}, {QStringLiteral("赤"), 0xEEDDFF},
    };
    return entries;
}

QStringList TitleStyleEntries()
{
    return {QStringLiteral("下線無し"),       QStringLiteral("下線付き"),
            QStringLiteral("枠線"),           QStringLiteral("網掛け"),
            QStringLiteral("下線なし(中央)"), QStringLiteral("下線付き(中央)"),
            QStringLiteral("枠線(中央)"),     QStringLiteral("網掛け(中央)")};
}

namespace {

const QStringList kJapaneseFonts = {QStringLiteral("ＭＳ ゴシック"), QStringLiteral("ＭＳ 明朝"),
                                    QStringLiteral("ＭＳ Ｐゴシック"),
                                    QStringLiteral("ＭＳ Ｐ明朝")};
const QString kFontSeparator = QStringLiteral("-------------------");

}  // namespace

QStringList FontEntries(const QStringList& systemFamilies)
{
    QStringList entries = kJapaneseFonts;
    entries << kFontSeparator;
    for (const QString& family : systemFamilies) {
        if (family.startsWith(u'@') || kJapaneseFonts.contains(family)) continue;
        entries << family;
    }
    return entries;
}

QString PaperSizeAdvice(int paperSize)
{
    QStringList lines;
    switch (paperSize) {
    case 5:
        lines = {QStringLiteral("Ａ５システム手帳サイズでＡ４用紙に印刷するときは、"),
                 QStringLiteral("プリンターの設定をＡ４横にしてお使いください。"),
                 QString(),
                 QStringLiteral("但し、用紙の下端３ｍｍまで印刷できないプリンターは、"),
                 QStringLiteral("Ａ４横にＡ５サイズを２枚同時に印刷すると、裏面がずれます。"),
                 QStringLiteral("Ａ４用紙を２枚に切ってＡ５サイズにして使ってください。")};
        break;
    case 8:
        lines = {QStringLiteral("Ｂ６システム手帳サイズでＢ５用紙に印刷するときは、"),
                 QStringLiteral("プリンターの設定をＢ５横にしてお使いください。"),
                 QString(),
                 QStringLiteral("但し、用紙の下端３ｍｍまで印刷できないプリンターは、"),
                 QStringLiteral("Ｂ５横にＢ６サイズを２枚同時に印刷すると、裏面がずれます。"),
                 QStringLiteral("Ｂ５用紙を２枚に切ってＢ６サイズにして使ってください。")};
        break;
    case 12:
        lines = {QStringLiteral("付箋紙をＡ４用紙の左上の端に貼り付けて印刷してください。"),
                 QStringLiteral("裏面には糊がついていて印刷できないので、印刷時に表面を選択して"
                                "使ってください。"),
                 QString(),
                 QStringLiteral("貼り付けた付箋紙を普通の手帳などに貼ってお使い下さい。"),
                 QStringLiteral("これにより普通の手帳にも印刷できるようになりました。")};
        break;
    default: return QString();
    }
    return lines.join(kLineBreak);
}

namespace {

constexpr int kDesignWidth = 9495;
constexpr int kDesignHeight = 6210;
constexpr int kFrameLeft = 3735;
constexpr int kFrameTop = 120;
constexpr double kDialogPoints = 13.5;
// Controls without a size of their own: small enough for their captions to fit.
constexpr double kFormPoints = 12;
constexpr double kFramePoints = 9;

const QColor kPaleYellow(0xFF, 0xFF, 0xE0);  // &H00E0FFFF
const QColor kFrameGrey(0xE0, 0xE0, 0xE0);

QColor ColorOfRgb(qint64 rgb) { return QColor(RedOf(rgb), GreenOf(rgb), BlueOf(rgb)); }

// A line of the window definition: from one end to the other inside its own rectangle.
class LineControl : public QWidget {
public:
    LineControl(QWidget* parent, QPoint from, QPoint to, Qt::PenStyle style, int width)
        : QWidget(parent), from_(from), to_(to), style_(style), width_(width)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void SetColour(const QColor& colour)
    {
        colour_ = colour;
        update();
    }
    // The ends in twips of the parent; placed at the scale.
    void Place(double pixelsPerTwip)
    {
        const auto px = [pixelsPerTwip](int t) { return int(std::lround(t * pixelsPerTwip)); };
        const QRect box =
            QRect(QPoint(px(std::min(from_.x(), to_.x())), px(std::min(from_.y(), to_.y()))),
                  QPoint(px(std::max(from_.x(), to_.x())), px(std::max(from_.y(), to_.y()))))
                .adjusted(-width_, -width_, width_, width_);
        setGeometry(box);
        scaledFrom_ = QPoint(px(from_.x()), px(from_.y())) - box.topLeft();
        scaledTo_ = QPoint(px(to_.x()), px(to_.y())) - box.topLeft();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(QPen(colour_, width_, style_));
        painter.drawLine(scaledFrom_, scaledTo_);
    }

private:
    QPoint from_, to_, scaledFrom_, scaledTo_;
    Qt::PenStyle style_;
    int width_;
    QColor colour_ = Qt::black;
};

// Cmb_Yousi: a list that is always open. Its entry text cannot be edited: the Delete
// key and typed characters are swallowed, so only the selection changes it.
class PaperKeyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool typed = !key->text().isEmpty() && key->text().at(0).isPrint();
            if (key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace || typed)
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

enum class Kind { Button, Label, Edit, PaperList, Combo, Check, Sample };

struct Row {
    Kind kind;
    const char* name;
    const char16_t* caption;
    int left, top, width, height;
    bool inFrame;
    double points = 0;  // 0: kFormPoints on the form, kFramePoints in the frame
    bool hidden = false;
};

// clang-format off
const Row kRows[] = {
    {Kind::Button, "Cmd_settei", u"設定内容保管", 180, 90, 1845, 405, false, kDialogPoints},
    {Kind::Label, "Label4(3)", u"手帳サイズ", 180, 690, 1350, 270, false, kDialogPoints},
    {Kind::PaperList, "Cmb_Yousi", u"", 180, 1050, 3405, 3510, false, 12},
    {Kind::Label, "Label1(0)", u"使いたい手帳用紙の大きさを選んでください", 180, 4635, 3465, 585, false},
    {Kind::Label, "Label4(6)", u"機能ＩＤ", 240, 5370, 960, 270, false},
    {Kind::Edit, "Txt_ID", u"", 1290, 5340, 2295, 405, false},
    {Kind::Label, "Label2(2)", u"注：複数のIDは半角スペースで区切ってください", 30, 5820, 3645, 165, false, 8.25},
    {Kind::Sample, "Shape1", u"", 945, 390, 4545, 3945, true},
    {Kind::Label, "Lbl_Head", u"[表題]", 1350, 510, 4065, 1035, true},
    {Kind::Combo, "Cmb_Font(1)", u"", 2310, 600, 2235, 390, true},
    {Kind::Combo, "Cmb_Color(1)", u"", 4590, 600, 675, 390, true},
    {Kind::Combo, "Cmb_TitleType", u"", 2310, 1080, 2985, 390, true},
    {Kind::Label, "Label4(2)", u"綴じ代の幅", 150, 1320, 585, 375, true, 9},
    {Kind::Edit, "Txt_x", u"", 150, 1710, 525, 405, true},
    {Kind::Label, "Lbl_Data", u"内容", 1350, 1620, 4035, 1815, true},
    {Kind::Label, "Lbl_komidasi", u"小見出し", 2220, 1650, 960, 270, true},
    {Kind::Label, "Lbl_naiyo", u"内容", 2610, 1920, 480, 270, true},
    {Kind::Combo, "Cmb_Font(3)", u"", 2310, 2340, 2235, 390, true},
    {Kind::Combo, "Cmb_size(3)", u"", 5160, 2460, 825, 390, false},
    {Kind::Combo, "Cmb_Color(3)", u"", 8310, 2460, 675, 390, false},
    {Kind::Label, "Label4(5)", u"メモ帳標準文字サイズ", 1860, 2760, 2400, 240, true, 12},
    {Kind::Combo, "Cmb_size(2)", u"", 1440, 2880, 825, 390, true},
    {Kind::Combo, "Cmb_Font(2)", u"", 2310, 2880, 2235, 390, true},
    {Kind::Combo, "Cmb_Color(2)", u"", 4590, 2880, 675, 390, true},
    {Kind::Label, "Label4(4)", u"印刷不能な紙の枠幅", 135, 2880, 570, 555, true, 9},
    {Kind::Edit, "Txt_Yohaku", u"", 135, 3465, 525, 405, true},
    {Kind::Label, "Label4(7)", u"線", 1575, 3690, 240, 270, true},
    {Kind::Combo, "Cmb_Color(0)", u"", 1890, 3645, 1185, 390, true},
    {Kind::Label, "label_amikake", u"網", 3795, 3690, 240, 270, true},
    {Kind::Combo, "Cmb_Color_amikake", u"", 4110, 3645, 1185, 390, true},
    {Kind::Label, "Label2(0)", u"注：欲しい色があったら教えてください", 2250, 4140, 2970, 165, true, 8.25},
    {Kind::Check, "Chk_foot_Down", u"用紙下端まで印刷", 225, 4455, 2025, 255, true},
    {Kind::Check, "chk_anaake", u"A4の時に穴位置印刷", 3330, 4455, 2190, 315, true},
    {Kind::Check, "Chk_kiritori_color", u"切取線の色を薄く", 3330, 4680, 2025, 315, true},
    {Kind::Check, "Chk_daisi", u"台紙印刷", 3360, 5160, 1170, 315, true, 0, true},
    {Kind::Check, "Chk_imekana", u"IME自動切替OFF", 3360, 5535, 2085, 270, true},
    {Kind::Check, "Chk_WIDTH_PLUS", u"用紙幅広め", 480, 5520, 2025, 315, true, 0, true},
    {Kind::Label, "Label4(0)", u"表題までの高さ", 585, 5220, 585, 270, true, 0, true},
    {Kind::Edit, "Txt_y_head", u"", 1170, 5220, 525, 405, true, 0, true},
    {Kind::Label, "Label4(1)", u"内容までの高さ", 1935, 5265, 585, 270, true, 0, true},
    {Kind::Edit, "Txt_y_data", u"", 2295, 5400, 525, 405, true, 0, true},
};
// clang-format on

// Tab order, by control name.
const char* const kTabOrder[] = {
    "Cmb_Yousi",    "Cmd_settei",         "Txt_ID",      "Cmb_Font(1)",
    "Cmb_Color(1)", "Cmb_TitleType",      "Cmb_size(3)", "Cmb_Font(3)",
    "Cmb_Color(3)", "Cmb_size(2)",        "Cmb_Font(2)", "Cmb_Color(2)",
    "Cmb_Color(0)", "Cmb_Color_amikake",  "Txt_x",       "Chk_foot_Down",
    "chk_anaake",   "Chk_kiritori_color", "Chk_imekana", "Txt_Yohaku",
};

struct LineRow {
    const char* name;
    QPoint from, to;  // twips of the frame (Line8: of the dialog)
    Qt::PenStyle style;
    int width;
    bool inFrame;
};

const LineRow kLines[] = {
    {"Line8", {-30, 0}, {9510, 0}, Qt::SolidLine, 1, false},
    {"Line_color", {1470, 3570}, {5310, 3570}, Qt::SolidLine, 2, true},
    // From the length fields to the sample page.
    {"Line3(0)", {675, 1910}, {1350, 1910}, Qt::DotLine, 1, true},
    {"Line4(0)", {945, 1910}, {945, 2300}, Qt::SolidLine, 1, true},
    {"Line3(1)", {660, 3665}, {945, 3665}, Qt::DotLine, 1, true},
    {"Line4(1)", {945, 3665}, {945, 4335}, Qt::SolidLine, 1, true},
    {"Line3(2)", {1700, 5420}, {1935, 5420}, Qt::DotLine, 1, true},
    {"Line4(2)", {2820, 5600}, {3000, 5600}, Qt::SolidLine, 1, true},
};

bool SystemAcceptsFont(const QString& name)
{
    if (QFontDatabase::hasFamily(name)) return true;
    for (const QString& substitute : QFont::substitutes(name)) {
        if (QFontDatabase::hasFamily(substitute)) return true;
    }
    return false;
}

int FirstEntryWithValue(const QComboBox& combo, double value)
{
    for (int i = 0; i < combo.count(); ++i) {
        if (NumericValue(combo.itemText(i)) == value) return i;
    }
    return -1;
}

}  // namespace

PrintOptionsDialog::PrintOptionsDialog(PrintSettings& settings, AppEnvironment& env,
                                       UserDialogs& dialogs, QWidget* over)
    : QDialog(over ? over->window() : nullptr,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      settings_(settings),
      env_(env),
      dialogs_(dialogs),
      fontAccepted_(SystemAcceptsFont)
{
    setObjectName(QStringLiteral("KVprintO"));
    setWindowTitle(QStringLiteral("用紙サイズ設定"));
    setModal(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);

    loading_ = true;
    Build(over);
    Fill();
    LoadSettings();
    loading_ = false;
}

QComboBox* PrintOptionsDialog::Font(int element) const
{
    return ControlAs<QComboBox>(QStringLiteral("Cmb_Font(%1)").arg(element));
}
QComboBox* PrintOptionsDialog::Size(int element) const
{
    return ControlAs<QComboBox>(QStringLiteral("Cmb_size(%1)").arg(element));
}
QComboBox* PrintOptionsDialog::Colour(int element) const
{
    return ControlAs<QComboBox>(QStringLiteral("Cmb_Color(%1)").arg(element));
}
QLineEdit* PrintOptionsDialog::Text(const QString& name) const
{
    return ControlAs<QLineEdit>(name);
}
QAbstractButton* PrintOptionsDialog::Check(const QString& name) const
{
    return ControlAs<QAbstractButton>(name);
}

void PrintOptionsDialog::Build(QWidget* over)
{
    // Over the main window: its left, top and width, and 200 twips more height; the
    // controls are scaled so that the design size fills it.
    const double base = PixelsPerTwip(*this);
    QSize size(int(std::lround(kDesignWidth * base)), int(std::lround(kDesignHeight * base)));
    if (QWidget* main = over ? over->window() : nullptr) {
        const QRect m = main->geometry();
        size = QSize(m.width(), m.height() + int(std::lround(200 * base)));
        move(main->frameGeometry().topLeft());
    }
    scale_ = std::min(size.width() / double(kDesignWidth), size.height() / double(kDesignHeight));
    setFixedSize(size);
    const double fontFactor = scale_ / base;
    auto scaledFont = [&](double points) {
        QFont font(QStringLiteral("ＭＳ ゴシック"));
        font.setPointSizeF(std::max(1.0, (points > 0 ? points : kDialogPoints) * fontFactor));
        return font;
    };
    setFont(scaledFont(kDialogPoints));

    auto* frame = new QGroupBox(QStringLiteral("詳細設定"), this);
    frame->setObjectName(QStringLiteral("Frame2"));
    frame->setGeometry(TwipsToPixels(kFrameLeft, kFrameTop, 5685, 5955, scale_));
    frame->setFont(scaledFont(12));
    frame->setAutoFillBackground(true);
    QPalette grey = frame->palette();
    grey.setColor(QPalette::Window, kFrameGrey);
    frame->setPalette(grey);
    controls_.insert(frame->objectName(), frame);

    for (const Row& row : kRows) {
        QWidget* parent = row.inFrame ? static_cast<QWidget*>(frame) : this;
        const QString caption = QString::fromUtf16(row.caption);
        QWidget* w = nullptr;
        switch (row.kind) {
        case Kind::Button: w = new QPushButton(caption, parent); break;
        case Kind::Label: {
            auto* label = new QLabel(caption, parent);
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            w = label;
            break;
        }
        case Kind::Edit: w = new QLineEdit(parent); break;
        case Kind::PaperList:
            paper_ = new QListWidget(parent);
            paper_->installEventFilter(new PaperKeyFilter(paper_));
            w = paper_;
            break;
        case Kind::Combo: w = new QComboBox(parent); break;
        case Kind::Check: w = new QCheckBox(caption, parent); break;
        case Kind::Sample: {
            auto* page = new QFrame(parent);
            page->setAutoFillBackground(true);
            QPalette white = page->palette();
            white.setColor(QPalette::Window, Qt::white);
            page->setPalette(white);
            w = page;
            break;
        }
        }
        w->setObjectName(QString::fromLatin1(row.name));
        w->setGeometry(TwipsToPixels(row.left, row.top, row.width, row.height, scale_));
        const double defaultPoints = row.inFrame ? kFramePoints : kFormPoints;
        w->setFont(scaledFont(row.points > 0 ? row.points : defaultPoints));
        if (row.hidden) w->hide();
        controls_.insert(w->objectName(), w);
    }
    // The sample page lies beneath the samples and lists drawn on it.
    Control(QStringLiteral("Shape1"))->lower();
    for (const char* name : {"Lbl_Head", "Lbl_Data", "Lbl_komidasi", "Lbl_naiyo"}) {
        QWidget* sample = Control(QString::fromLatin1(name));
        sample->setAutoFillBackground(true);
        QPalette pale = sample->palette();
        pale.setColor(QPalette::Window, kPaleYellow);
        sample->setPalette(pale);
    }
    // The body sample lies beneath its two inner samples; the lists lie above all of them.
    Control(QStringLiteral("Lbl_Data"))->stackUnder(Control(QStringLiteral("Lbl_komidasi")));
    for (const QString& name : {QStringLiteral("Cmb_Font(1)"), QStringLiteral("Cmb_Color(1)"),
                                QStringLiteral("Cmb_TitleType"), QStringLiteral("Cmb_Font(3)"),
                                QStringLiteral("Cmb_Font(2)"), QStringLiteral("Cmb_size(2)"),
                                QStringLiteral("Cmb_Color(2)")}) {
        Control(name)->raise();
    }
    Control(QStringLiteral("Cmb_size(3)"))->raise();
    Control(QStringLiteral("Cmb_Color(3)"))->raise();
    Text(QStringLiteral("Txt_y_head"))->setEnabled(false);
    Text(QStringLiteral("Txt_y_data"))->setEnabled(false);
    Text(QStringLiteral("Txt_ID"))->setInputMethodHints(Qt::ImhLatinOnly);
    Control(QStringLiteral("label_amikake"))->setAutoFillBackground(true);

    for (const LineRow& l : kLines) {
        auto* line = new LineControl(l.inFrame ? static_cast<QWidget*>(frame) : this, l.from, l.to,
                                     l.style, l.width);
        line->setObjectName(QString::fromLatin1(l.name));
        line->Place(scale_);
        // The third pointers lead to the hidden height fields.
        if (line->objectName().endsWith(QStringLiteral("(2)"))) line->hide();
        controls_.insert(line->objectName(), line);
    }

    for (size_t i = 1; i < std::size(kTabOrder); ++i) {
        setTabOrder(Control(QString::fromLatin1(kTabOrder[i - 1])),
                    Control(QString::fromLatin1(kTabOrder[i])));
    }

    auto* save = ControlAs<QPushButton>(QStringLiteral("Cmd_settei"));
    save->setAutoDefault(false);
    connect(save, &QPushButton::clicked, this, [this] { Save(); });
    connect(paper_, &QListWidget::currentRowChanged, this, &PrintOptionsDialog::PaperPicked);
    for (int k = 1; k <= 3; ++k) {
        connect(Font(k), &QComboBox::activated, this, [this, k] { FontPicked(k); });
    }
    for (int k = 2; k <= 3; ++k) {
        connect(Size(k), &QComboBox::activated, this, [this, k] { SizePicked(k); });
    }
    for (int k = 0; k <= 3; ++k) {
        connect(Colour(k), &QComboBox::activated, this, [this, k] { ColourPicked(k); });
    }
    connect(ControlAs<QComboBox>(QStringLiteral("Cmb_Color_amikake")), &QComboBox::activated, this,
            &PrintOptionsDialog::ShadingPicked);
}

void PrintOptionsDialog::Fill()
{
    for (const PaperSize& size : PaperSizes()) paper_->addItem(size.caption);
    paper_->setCurrentRow(settings_.paperSize >= 0 && settings_.paperSize < kPaperSizeCount
                              ? settings_.paperSize
                              : -1);

    const QStringList fonts = FontEntries(QFontDatabase::families());
    for (int k = 1; k <= 3; ++k) Font(k)->addItems(fonts);
    Font(1)->setCurrentIndex(0);
    Font(2)->setCurrentIndex(1);
    Font(3)->setCurrentIndex(0);
    for (int k = 2; k <= 3; ++k) {
        Size(k)->addItems(SampleFontSizes());
        Size(k)->setCurrentIndex(0);
    }
    for (int k = 0; k <= 3; ++k) {
        const QStringList entries = ColourEntries(k == 0);
        for (int i = 0; i < entries.size(); ++i) Colour(k)->addItem(entries.at(i), qint64(i));
    }
    auto* shading = ControlAs<QComboBox>(QStringLiteral("Cmb_Color_amikake"));
    for (const ShadingEntry& e : ShadingEntries()) shading->addItem(e.caption, e.rgb);
    shading->setCurrentIndex(0);
    auto* titles = ControlAs<QComboBox>(QStringLiteral("Cmb_TitleType"));
    titles->addItems(TitleStyleEntries());
    titles->setCurrentIndex(1);
}

namespace {

// Selects the entry of a colour number; a number no entry has is shown as "指定" with
// the number kept, so that saving does not lose it.
void SelectColourNumber(QComboBox& combo, int fixedEntries, qint64 number)
{
    while (combo.count() > fixedEntries) combo.removeItem(combo.count() - 1);
    if (number < 0) number = 0;
    if (number < fixedEntries) {
        combo.setCurrentIndex(int(number));
        return;
    }
    combo.addItem(kOtherColourEntry, number);
    combo.setCurrentIndex(combo.count() - 1);
}

}  // namespace

void PrintOptionsDialog::LoadSettings()
{
    Text(QStringLiteral("Txt_x"))->setText(QString::number(settings_.bindingMargin));
    Text(QStringLiteral("Txt_y_head"))->setText(QString::number(settings_.titleTop));
    Text(QStringLiteral("Txt_y_data"))->setText(QString::number(settings_.dataTop));
    // The unprintable frame is reloaded with the paper size's values as well.
    Text(QStringLiteral("Txt_Yohaku"))->setText(QString::number(settings_.unprintableFrame));

    const FontSetting* fonts[] = {nullptr, &settings_.headFont, &settings_.dataFont,
                                  &settings_.defaultFont};
    for (int k = 1; k <= 3; ++k) {
        const int found =
            Font(k)->findText(fonts[k]->name, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (found >= 0) Font(k)->setCurrentIndex(found);
    }
    for (int k = 2; k <= 3; ++k) {
        const int found = FirstEntryWithValue(*Size(k), double(fonts[k]->size));
        if (found >= 0) Size(k)->setCurrentIndex(found);
    }
    const qint64 colours[] = {settings_.lineColor, settings_.headColor, settings_.dataColor,
                              settings_.defaultColor};
    for (int k = 0; k <= 3; ++k)
        SelectColourNumber(*Colour(k), int(ColourEntries(k == 0).size()), colours[k]);

    auto* shading = ControlAs<QComboBox>(QStringLiteral("Cmb_Color_amikake"));
    while (shading->count() > ShadingEntries().size()) shading->removeItem(shading->count() - 1);
    int match = -1;
    for (int i = 0; i < shading->count() && match < 0; ++i) {
        if (shading->itemData(i).toLongLong() == settings_.shadingColor) match = i;
    }
    if (match < 0) {
        shading->addItem(kOtherColourEntry, settings_.shadingColor);
        match = shading->count() - 1;
    }
    shading->setCurrentIndex(match);

    const QString id =
        env_.settings ? env_.settings->ReadSetting(QString(), QStringLiteral("ID")) : QString();
    Text(QStringLiteral("Txt_ID"))->setText(id.trimmed());
    Check(QStringLiteral("Chk_imekana"))->setChecked(env_.imeKanaSwitch != 0);

    for (int k = 1; k <= 3; ++k) ApplySampleFont(k);
    for (int k = 0; k <= 3; ++k) ApplySampleColour(k);
    ShadingPicked();
}

void PrintOptionsDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!activated_) Activate();
    activated_ = true;
}

void PrintOptionsDialog::Activate()
{
    Text(QStringLiteral("Txt_Yohaku"))->setText(QString::number(settings_.unprintableFrame));
    Text(QStringLiteral("Txt_x"))->setText(QString::number(settings_.bindingMargin));
    Text(QStringLiteral("Txt_y_head"))->setText(QString::number(settings_.titleTop));
    Text(QStringLiteral("Txt_y_data"))->setText(QString::number(settings_.dataTop));
    ControlAs<QComboBox>(QStringLiteral("Cmb_TitleType"))->setCurrentIndex(settings_.titleStyle);
    Check(QStringLiteral("chk_anaake"))->setChecked(settings_.holeMarks != 0);
    Check(QStringLiteral("Chk_daisi"))->setChecked(settings_.backingSheet != 0);
    Check(QStringLiteral("Chk_foot_Down"))->setChecked(settings_.footerDown != 0);
    Check(QStringLiteral("Chk_kiritori_color"))->setChecked(settings_.cutLineColor != 0);
}

void PrintOptionsDialog::closeEvent(QCloseEvent* event)
{
    // Only the save button closes the dialog.
    event->ignore();
}

void PrintOptionsDialog::PaperPicked(int index)
{
    if (loading_ || index < 0) return;
    if (env_.settings) ReadPrintSettings(*env_.settings, index, settings_);
    settings_.paperSize = index;
    LoadSettings();
    if (const QString advice = PaperSizeAdvice(index); !advice.isEmpty())
        dialogs_.Inform(advice, kStyleExclamation);
}

QList<QLabel*> PrintOptionsDialog::SamplesOf(int element) const
{
    switch (element) {
    case 1: return {ControlAs<QLabel>(QStringLiteral("Lbl_Head"))};
    case 2:
        return {ControlAs<QLabel>(QStringLiteral("Lbl_Data")),
                ControlAs<QLabel>(QStringLiteral("Lbl_naiyo"))};
    case 3: return {ControlAs<QLabel>(QStringLiteral("Lbl_komidasi"))};
    default: return {};
    }
}

void PrintOptionsDialog::ApplySampleFont(int element)
{
    const double points =
        element == 1 ? double(settings_.headFont.size) : NumericValue(Size(element)->currentText());
    for (QLabel* sample : SamplesOf(element)) {
        QFont font(Font(element)->currentText());
        font.setPointSizeF(
            std::max(1.0, (points > 0 ? points : 9) * scale_ / PixelsPerTwip(*this)));
        sample->setFont(font);
    }
}

void PrintOptionsDialog::FontPicked(int element)
{
    if (loading_) return;
    QComboBox* list = Font(element);
    if (list->currentText().startsWith(u'-')) list->setCurrentIndex(0);
    if (list->currentIndex() > 3) dialogs_.Inform(kNonJapaneseFontMessage, kStyleQuestion);
    const QString name = list->currentText();
    if (!fontAccepted_(name)) {
        dialogs_.Inform(QStringLiteral("「%1」フォントは選択できません。").arg(name),
                        kStyleQuestion);
        list->setCurrentIndex(0);
    }
    ApplySampleFont(element);
}

void PrintOptionsDialog::SizePicked(int element) { ApplySampleFont(element); }

qint64 PrintOptionsDialog::SelectedColour(int element) const
{
    const QComboBox* list = Colour(element);
    if (list->currentIndex() < 0) return 0;
    return list->currentData().toLongLong();
}

void PrintOptionsDialog::ApplySampleColour(int element)
{
    const QColor colour = ColorOfRgb(colours_.ColourOf(SelectedColour(element)));
    if (element == 0) {
        static_cast<LineControl*>(Control(QStringLiteral("Line_color")))->SetColour(colour);
        return;
    }
    for (QLabel* sample : SamplesOf(element)) {
        QPalette p = sample->palette();
        p.setColor(QPalette::WindowText, colour);
        sample->setPalette(p);
    }
}

void PrintOptionsDialog::ColourPicked(int element) { ApplySampleColour(element); }

void PrintOptionsDialog::ShadingPicked()
{
    auto* shading = ControlAs<QComboBox>(QStringLiteral("Cmb_Color_amikake"));
    QWidget* label = Control(QStringLiteral("label_amikake"));
    QPalette p = label->palette();
    p.setColor(QPalette::Window, ColorOfRgb(shading->currentData().toLongLong()));
    label->setPalette(p);
}

bool PrintOptionsDialog::Save()
{
    const QString id = Text(QStringLiteral("Txt_ID"))->text().trimmed();
    if (const Cp932Encoding encoded = EncodeCp932(id); !encoded.ok()) {
        dialogs_.Inform(Cp932CannotHoldMessage(encoded.badCharacter), kStyleExclamation);
        return false;
    }

    PrintSettings s = settings_;
    s.unprintableFrame = Int16Value(Text(QStringLiteral("Txt_Yohaku"))->text());
    s.bindingMargin = Int16Value(Text(QStringLiteral("Txt_x"))->text());
    s.titleTop = Int16Value(Text(QStringLiteral("Txt_y_head"))->text());
    s.dataTop = Int16Value(Text(QStringLiteral("Txt_y_data"))->text());
    s.titleStyle =
        std::max(0, ControlAs<QComboBox>(QStringLiteral("Cmb_TitleType"))->currentIndex());
    s.holeMarks = Check(QStringLiteral("chk_anaake"))->isChecked() ? 1 : 0;
    s.backingSheet = Check(QStringLiteral("Chk_daisi"))->isChecked() ? 1 : 0;
    s.footerDown = Check(QStringLiteral("Chk_foot_Down"))->isChecked() ? 1 : 0;
    const double footDown =
        env_.settings
            ? NumericValue(env_.settings->ReadSetting(QString(), QStringLiteral("FOOT_DOWN")))
            : 0;
    s.footerLine = s.footerDown == 1 ? RoundToInt(s.baseFooterHeight + std::fabs(footDown))
                                     : s.baseFooterHeight;
    s.cutLineColor = Check(QStringLiteral("Chk_kiritori_color"))->isChecked() ? 0x666666 : 0;
    s.headFont.name = Font(1)->currentText();
    s.dataFont.name = Font(2)->currentText();
    s.defaultFont.name = Font(3)->currentText();
    s.dataFont.size = float(NumericValue(Size(2)->currentText()));
    s.defaultFont.size = float(NumericValue(Size(3)->currentText()));
    s.lineColor = SelectedColour(0);
    s.headColor = SelectedColour(1);
    s.dataColor = SelectedColour(2);
    s.defaultColor = SelectedColour(3);
    s.shadingColor =
        ControlAs<QComboBox>(QStringLiteral("Cmb_Color_amikake"))->currentData().toLongLong();
    if (paper_->currentRow() < 0) {
        const bool wasLoading = loading_;
        loading_ = true;
        paper_->setCurrentRow(0);
        loading_ = wasLoading;
    }
    s.paperSize = paper_->currentRow();
    const int imeSwitch = Check(QStringLiteral("Chk_imekana"))->isChecked() ? 1 : 0;

    if (env_.settings) {
        SettingsFile& file = *env_.settings;
        SettingsFile::Batch batch(file);
        bool ok = WritePrintSettings(file, s);
        if (ok) {
            ok =
                file.WriteSetting(QString(), QStringLiteral("ID"), id) &&
                file.WriteSetting(QString(), QStringLiteral("IMEKANA"), QString::number(imeSwitch));
        }
        ok = batch.Commit() && ok;
        if (!ok) {
            dialogs_.Inform(file.LastError(), kStyleExclamation);
            return false;
        }
    }
    settings_ = s;
    env_.userId = id + u' ';
    env_.imeKanaSwitch = imeSwitch;
    accept();
    return true;
}

void ShowPrintOptions(QWidget* over, PrintSettings& settings, AppEnvironment& env,
                      UserDialogs& dialogs)
{
    PrintOptionsDialog dialog(settings, env, dialogs, over);
    dialog.exec();
}

}  // namespace kv
