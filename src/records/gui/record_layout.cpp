// The window definitions of the record windows, the scale they are laid out at and the
// widgets their controls are made of.

#include "records/gui/record_layout.h"

#include "records/gui/board_picture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

// Shorthands for writing the layout tables.
namespace kv::layout {

// A non-empty face makes the window's ScaledFont use these points, multiplied by the layout's
// fontFactor. A row without a font has an empty face and follows the application font's own size
// instead, so points given without a face would have no effect.
inline FontSpec Gothic(double points) { return {QStringLiteral("ＭＳ ゴシック"), points}; }
inline FontSpec Mincho(double points) { return {QStringLiteral("ＭＳ 明朝"), points}; }
inline FontSpec SystemFont(double points) { return {QStringLiteral("System"), points}; }

// A control the window shows (or shows at run time).
inline ControlDefinition Row(ControlKind kind, const char* name, const char* parent,
                             const char* caption, int left, int top, int width, int height,
                             FontSpec font = {})
{
    // The initialiser is positional and follows the member order of ControlDefinition, where the
    // name comes before the kind, while Row takes the kind first. Reordering the struct means
    // reordering this list and the one in Hidden. The final false marks the control as one that
    // Relayout gives a place and a font.
    return {QString::fromUtf8(name),
            kind,
            QString::fromUtf8(parent),
            QString::fromUtf8(caption),
            QRect(left, top, width, height),
            std::move(font),
            false};
}

// A control that carries a card value or serves as a command target, never shown.
inline ControlDefinition Hidden(ControlKind kind, const char* name, const char* caption = "")
{
    // The parent is left empty, so BuildControls puts the control directly on the window. The
    // empty rectangle and font do no harm, because Relayout skips every control whose neverShown
    // is true.
    return {
        QString::fromUtf8(name), kind, QString(), QString::fromUtf8(caption), QRect(), {}, true};
}

// The never-shown controls every record window has, in the given order.
inline void AppendHidden(std::vector<ControlDefinition>& rows,
                         std::initializer_list<const char*> names)
{
    // The kind is deduced from the start of the name, with case respected, and a name that matches
    // no prefix stays a text box. Thus "Cmd_help" becomes a button and "Txt_biko(5)" a text box. A
    // new name with another prefix needs its own branch here, or the window will find a line edit
    // where it asks for something else.
    for (const char* name : names) {
        const QString n = QString::fromUtf8(name);
        // This default also covers "txt_yobi(1)" and "txt_yobi(2)", which become single-line
        // fields although the visible "txt_yobi(0)" is a multi-line one.
        ControlKind kind = ControlKind::TextBox;
        const char* caption = "";
        // Only the lower-case spelling is matched: the hidden lists hold "cmb_jyuyou" and
        // "cmb_level", which FillGradeLists later fills as combo boxes. A name beginning with
        // "Cmb_" would end up as a text box.
        if (n.startsWith(u"cmb_")) {
            kind = ControlKind::DropDownList;
        } else if (n.startsWith(u"chk_") || n.startsWith(u"Chk_")) {
            // Both spellings are tested because the lists contain "chk_etc(0)" as well as
            // "Chk_noprint".
            kind = ControlKind::CheckBox;
            if (n == u"Chk_noprint") caption = "印刷不要";
        } else if (n.startsWith(u"Label")) {
            kind = ControlKind::Label;
        } else if (n.startsWith(u"Cmd_")) {
            kind = ControlKind::Button;
        } else if (n.startsWith(u"Image")) {
            // An image is a QLabel, which is what ApplyLook needs when it sets the pixmaps of
            // "Image2(0)" to "Image2(2)".
            kind = ControlKind::Image;
        }
        rows.push_back(Hidden(kind, name, caption));
    }
}

}  // namespace kv::layout

namespace kv {

using namespace layout;
using K = ControlKind;

// The Go record window KVGAMEI.
const RecordLayout& GoRecordLayout()
{
    // Built on the first call and kept until the program ends, so references to the layout and
    // pointers from FindControl stay valid. The lambda lets the table be filled step by step while
    // the finished object is const.
    static const RecordLayout layout = [] {
        RecordLayout l;
        // A twip is 1/1440 inch, so this is 635 by 384 pixels at 96 dpi. The rectangles of
        // controls directly on the window are measured against this size; those inside a panel
        // count from the panel's corner.
        l.designTwips = QSize(9525, 5760);
        // A panel must stand before the rows that name it as parent: BuildControls looks the
        // parent up among the controls already made and falls back to the window itself, which
        // would misplace the contents. Names must be unique, as controls and rectangles are stored
        // by name. The position of "Frame1(1)" here is not used for display, since Open moves that
        // panel to the corner of "Frame1(0)", at 45, 765.
        l.controls = {
            Row(K::Button, "Cmd_kirikae", "", "情報", 4905, 450, 1185, 330, Gothic(9.75)),
            Row(K::EditableCombo, "Cmb_bunruiM", "", "", 540, 450, 1545, 360, Gothic(12)),
            Row(K::TextBox, "Txt_key", "", "", 540, 45, 4245, 405, Mincho(12)),
            Row(K::TextBox, "Txt_data", "", "", 2745, 450, 2040, 405, Mincho(12)),
            Row(K::CheckBox, "Chk_Active", "", "注目", 5400, 135, 645, 210, Gothic(9.75)),
            Row(K::Panel, "Frame1(1)", "", "", -540, 1845, 6090, 5010, SystemFont(13.5)),
            Row(K::MultiLineText, "txt_yobi(0)", "Frame1(1)", "", 855, 1530, 5145, 3345,
                Mincho(9.75)),
            Row(K::TextBox, "Txt_biko(1)", "Frame1(1)", "", 855, 675, 5145, 405, Mincho(12)),
            Row(K::TextBox, "Txt_biko(2)", "Frame1(1)", "", 855, 1080, 5145, 405, Mincho(12)),
            Row(K::Label, "Label2(4)", "Frame1(1)", "白", 315, 1125, 240, 240, Gothic(12)),
            Row(K::Label, "Label2(2)", "Frame1(1)", "黒", 315, 765, 240, 240, Gothic(12)),
            Row(K::Label, "Label2(10)", "Frame1(1)", "解説", 315, 1530, 480, 240, Gothic(12)),
            Row(K::DropDownList, "Cmb_bunrui", "", "", 6780, 60, 2040, 360, Gothic(12)),
            Row(K::Button, "Cmd_FileSearch", "", "検索", 8850, 90, 615, 315, Gothic(12)),
            Row(K::DropDownList, "Cmb_men", "", "", 6240, 4860, 1320, 360, Gothic(12)),
            Row(K::DropDownList, "Cmb_Type", "", "", 6240, 5250, 2220, 360, Gothic(12)),
            Row(K::ListBox, "List1", "", "", 6240, 450, 3225, 4320, Mincho(9.75)),
            Row(K::Panel, "Frame1(0)", "", "", 45, 765, 6090, 4965, SystemFont(13.5)),
            Row(K::Button, "Cmd_tejyun_del", "Frame1(0)", "消", 5670, 4455, 330, 330, Gothic(9.75)),
            Row(K::VScrollBar, "VScroll1", "Frame1(0)", "", 5175, 180, 240, 4650),
            Row(K::PictureBox, "Picture1", "Frame1(0)", "", 45, 180, 5130, 4665),
            Row(K::Button, "Cmd_Update(4)", "Frame1(0)", "ｸﾘｱ", 5535, 1215, 465, 345, Gothic(9.75)),
            Row(K::Button, "Cmd_Update(3)", "Frame1(0)", "削除", 5535, 1620, 465, 345,
                Gothic(9.75)),
            Row(K::Button, "Cmd_Update(2)", "Frame1(0)", "更新", 5535, 645, 465, 345, Gothic(9.75)),
            Row(K::Button, "Cmd_Update(1)", "Frame1(0)", "追加", 5535, 225, 465, 345, Gothic(9.75)),
            Row(K::Label, "Lbl_tekazu", "Frame1(0)", "0", 5535, 3690, 465, 285),
            Row(K::Image, "Image1", "Frame1(0)", "", 5670, 4050, 330, 330),
            Row(K::Button, "Cmd_print", "", "印刷", 8550, 5265, 915, 345),
            Row(K::Image, "img_kvcyan", "", "", 4905, 45, 345, 345),
            Row(K::Label, "Label2(0)", "", "分類", 45, 495, 480, 240, Gothic(12)),
            Row(K::Label, "Label_data", "", "日時", 2160, 540, 480, 240, Gothic(12)),
            Row(K::Label, "Label2(1)", "", "題名", 45, 90, 480, 240, Gothic(12)),
            Row(K::Label, "Label2(8)", "", "分類", 6240, 90, 480, 240, Gothic(12)),
        };
        // This must follow the assignment to controls, which would otherwise throw the appended
        // rows away. The window reaches for some of these controls by name in every game, such as
        // "Cmd_help" and the three "Image2" pictures, so a name dropped here has to be dropped
        // there as well.
        AppendHidden(
            l.controls,
            {"txt_yobi(2)",    "txt_yobi(1)",   "cmb_jyuyou",     "Txt_biko(3)",   "Txt_biko(4)",
             "chk_etc(4)",     "chk_etc(3)",    "chk_etc(2)",     "chk_etc(1)",    "chk_etc(0)",
             "cmb_level",      "Chk_noprint",   "Txt_biko(0)",    "Label2(5)",     "Label2(7)",
             "Label2(6)",      "Cmd_FileWrite", "Cmd_FileExport", "Cmd_FileRead",  "Cmd_help",
             "Cmd_Fileimport", "Txt_biko(6)",   "Txt_biko(5)",    "Cmd_Update(0)", "Txt_biko(7)",
             "Txt_biko(8)",    "Image2(0)",     "Image2(1)",      "Image2(2)"});
        // The Go window starts with the card list; the card fields follow.
        l.tabOrder = {"Cmb_bunrui", "List1",       "Cmb_men",     "Cmb_Type",
                      "Cmd_print",  "Txt_key",     "Cmb_bunruiM", "Txt_data",
                      "Chk_Active", "Txt_biko(1)", "Txt_biko(2)", "txt_yobi(0)"};
        // ApplyLook uses each of these controls without a null check, so every name must occur in
        // the table above. The date label is called "Label_data" only in this window; the other
        // two have "Lbl_data".
        l.requiredLabels = {"Label2(1)", "Label2(0)", "Label_data"};
        return l;
    }();
    return layout;
}

// The Shogi record window KVGAMES.
const RecordLayout& ShogiRecordLayout()
{
    static const RecordLayout layout = [] {
        RecordLayout l;
        l.designTwips = QSize(9525, 5760);
        // The four "Cmd_Update" buttons belong to the window here, not to the board panel, so they
        // remain visible when the panels change places. They cover 930 to 1275 twips from the top,
        // inside the panel's area but above its pictures, which begin at 720 + 630 = 1350. They
        // can be seen and clicked only because BuildControls lowers the panels beneath them. The
        // slider is the horizontal "HScroll1", which MoveSlider tries when there is no "VScroll1".
        l.controls = {
            Row(K::Button, "Cmd_kirikae", "", "情報", 5040, 450, 1185, 330, Gothic(9.75)),
            Row(K::CheckBox, "Chk_Active", "", "注目", 5580, 135, 645, 210, Gothic(9.75)),
            Row(K::Button, "Cmd_Update(1)", "", "追加", 135, 930, 465, 345, Gothic(9.75)),
            Row(K::Button, "Cmd_Update(2)", "", "更新", 630, 930, 465, 345, Gothic(9.75)),
            Row(K::Button, "Cmd_Update(3)", "", "削除", 1665, 930, 465, 345, Gothic(9.75)),
            Row(K::Button, "Cmd_Update(4)", "", "ｸﾘｱ", 1170, 930, 465, 345, Gothic(9.75)),
            Row(K::EditableCombo, "Cmb_bunruiM", "", "", 675, 450, 1590, 360, Gothic(12)),
            Row(K::TextBox, "Txt_key", "", "", 675, 45, 4290, 405, Mincho(12)),
            Row(K::TextBox, "Txt_data", "", "", 2880, 450, 2085, 405, Mincho(12)),
            Row(K::Panel, "Frame1(1)", "", "", 1890, 2295, 6225, 5010, SystemFont(13.5)),
            Row(K::TextBox, "Txt_biko(0)", "Frame1(1)", "", 945, 630, 5100, 405, Mincho(12)),
            Row(K::TextBox, "Txt_biko(2)", "Frame1(1)", "", 945, 1485, 5100, 405, Mincho(12)),
            Row(K::TextBox, "Txt_biko(1)", "Frame1(1)", "", 945, 1080, 5100, 405, Mincho(12)),
            Row(K::MultiLineText, "txt_yobi(0)", "Frame1(1)", "", 945, 1935, 5100, 2895,
                Mincho(9.75)),
            Row(K::Label, "Label2(10)", "Frame1(1)", "解説", 405, 1935, 480, 240, Gothic(12)),
            Row(K::Label, "Label2(6)", "Frame1(1)", "手合割", 180, 720, 720, 240, Gothic(12)),
            Row(K::Label, "Label2(2)", "Frame1(1)", "上手", 405, 1170, 480, 240, Gothic(12)),
            Row(K::Label, "Label2(4)", "Frame1(1)", "下手", 405, 1530, 480, 240, Gothic(12)),
            Row(K::DropDownList, "Cmb_bunrui", "", "", 6870, 60, 1950, 360, Gothic(12)),
            Row(K::Button, "Cmd_FileSearch", "", "検索", 8850, 90, 615, 315, Gothic(12)),
            Row(K::DropDownList, "Cmb_men", "", "", 6360, 4800, 1320, 360, Gothic(12)),
            Row(K::DropDownList, "Cmb_Type", "", "", 6360, 5250, 2100, 360, Gothic(12)),
            Row(K::ListBox, "List1", "", "", 6360, 450, 3105, 4320, Mincho(9.75)),
            Row(K::Button, "Cmd_print", "", "印刷", 8550, 5265, 915, 345),
            Row(K::Panel, "Frame1(0)", "", "", 0, 720, 6225, 5010, SystemFont(13.5)),
            Row(K::Button, "Cmd_tejyun_del", "Frame1(0)", "消", 5760, 225, 330, 330, Gothic(9.75)),
            Row(K::HScrollBar, "HScroll1", "Frame1(0)", "", 4455, 225, 825, 330),
            Row(K::PictureBox, "Picture2(1)", "Frame1(0)", "", 5220, 630, 915, 4305),
            Row(K::PictureBox, "Picture2(0)", "Frame1(0)", "", 90, 630, 885, 4305),
            Row(K::PictureBox, "Picture1", "Frame1(0)", "", 1035, 630, 4155, 4305),
            Row(K::Image, "Image1", "Frame1(0)", "", 5355, 225, 330, 330),
            Row(K::Label, "Lbl_tekazu", "Frame1(0)", "0", 3915, 270, 465, 285),
            Row(K::Image, "img_kvcyan", "", "", 5040, 45, 345, 345),
            Row(K::Label, "Label2(1)", "", "題名", 135, 90, 480, 240, Gothic(12)),
            Row(K::Label, "Lbl_data", "", "日時", 2340, 495, 480, 240, Gothic(12)),
            Row(K::Label, "Label2(0)", "", "分類", 135, 495, 480, 240, Gothic(12)),
            Row(K::Label, "Label2(8)", "", "分類", 6345, 90, 480, 240, Gothic(12)),
        };
        // "Txt_biko(0)" and "Label2(6)" are missing from this list because this window shows them,
        // as the 手合割 field and its label. Naming one here too would create a second control under
        // the same name.
        AppendHidden(
            l.controls,
            {"Chk_noprint",    "cmb_level",    "chk_etc(0)",  "chk_etc(1)",     "chk_etc(2)",
             "chk_etc(3)",     "chk_etc(4)",   "Txt_biko(4)", "Txt_biko(3)",    "cmb_jyuyou",
             "txt_yobi(1)",    "txt_yobi(2)",  "Label2(7)",   "Label2(5)",      "Cmd_FileWrite",
             "Cmd_FileExport", "Cmd_FileRead", "Cmd_help",    "Cmd_Fileimport", "Txt_biko(6)",
             "Cmd_Update(0)",  "Txt_biko(7)",  "Txt_biko(8)", "Txt_biko(5)",    "Image2(2)",
             "Image2(1)",      "Image2(0)"});
        // ApplyTabOrder links each name to the one before it, so the order of this list is the
        // order of the Tab key, and every name must exist in the table. Buttons that take focus by
        // click only, such as "Cmd_FileSearch", are left out.
        l.tabOrder = {"Txt_key",     "Cmb_bunruiM", "Txt_data",   "Txt_biko(0)", "Txt_biko(1)",
                      "Txt_biko(2)", "Cmb_bunrui",  "List1",      "Cmb_men",     "Cmb_Type",
                      "Cmd_print",   "Chk_Active",  "txt_yobi(0)"};
        l.requiredLabels = {"Label2(1)", "Label2(0)", "Lbl_data"};
        return l;
    }();
    return layout;
}

// The Chess record window KVGAMEC.
const RecordLayout& ChessRecordLayout()
{
    static const RecordLayout layout = [] {
        RecordLayout l;
        l.designTwips = QSize(9525, 5760);
        // The card fields stand where the Shogi window has them, while the board panel follows the
        // Go window, with its buttons inside the panel and a vertical slider. The picture ends at
        // 45 + 5010 = 5055 and the slider starts at 5040, an overlap of 15 twips or one pixel at
        // 96 dpi. The picture is created after the slider and therefore lies on top, so swapping
        // the two rows changes which of them is cut.
        l.controls = {
            Row(K::Button, "Cmd_kirikae", "", "情報", 5040, 450, 1185, 330, Gothic(9.75)),
            Row(K::CheckBox, "Chk_Active", "", "注目", 5580, 135, 645, 210, Gothic(9.75)),
            Row(K::EditableCombo, "Cmb_bunruiM", "", "", 675, 450, 1590, 360, Gothic(12)),
            Row(K::TextBox, "Txt_key", "", "", 675, 45, 4290, 405, Mincho(12)),
            Row(K::TextBox, "Txt_data", "", "", 2880, 450, 2085, 405, Mincho(12)),
            Row(K::Panel, "Frame1(1)", "", "", 6750, 2340, 6225, 5010, SystemFont(13.5)),
            Row(K::TextBox, "Txt_biko(2)", "Frame1(1)", "", 945, 720, 5100, 405, Mincho(12)),
            Row(K::TextBox, "Txt_biko(1)", "Frame1(1)", "", 945, 315, 5100, 405, Mincho(12)),
            Row(K::MultiLineText, "txt_yobi(0)", "Frame1(1)", "", 945, 1170, 5100, 3750,
                Mincho(9.75)),
            Row(K::Label, "Label2(10)", "Frame1(1)", "解説", 405, 1170, 480, 240, Gothic(12)),
            Row(K::Label, "Label2(2)", "Frame1(1)", "上手", 405, 405, 480, 240, Gothic(12)),
            Row(K::Label, "Label2(4)", "Frame1(1)", "下手", 405, 765, 480, 240, Gothic(12)),
            Row(K::DropDownList, "Cmb_bunrui", "", "", 6870, 60, 1950, 360, Gothic(12)),
            Row(K::Button, "Cmd_FileSearch", "", "検索", 8850, 90, 615, 315, Gothic(12)),
            Row(K::DropDownList, "Cmb_men", "", "", 6360, 4800, 1320, 360, Gothic(12)),
            Row(K::DropDownList, "Cmb_Type", "", "", 6360, 5250, 2100, 360, Gothic(12)),
            Row(K::ListBox, "List1", "", "", 6360, 450, 3105, 4320, Mincho(9.75)),
            Row(K::Button, "Cmd_print", "", "印刷", 8550, 5265, 915, 345),
            Row(K::Panel, "Frame1(0)", "", "", 45, 720, 6225, 5010, SystemFont(13.5)),
            Row(K::Button, "Cmd_tejyun_del", "Frame1(0)", "消", 5760, 4545, 330, 330, Gothic(9.75)),
            Row(K::Button, "Cmd_Update(4)", "Frame1(0)", "ｸﾘｱ", 5670, 1050, 465, 345, Gothic(9.75)),
            Row(K::Button, "Cmd_Update(3)", "Frame1(0)", "削除", 5670, 1455, 465, 345,
                Gothic(9.75)),
            Row(K::Button, "Cmd_Update(2)", "Frame1(0)", "更新", 5670, 600, 465, 345, Gothic(9.75)),
            Row(K::Button, "Cmd_Update(1)", "Frame1(0)", "追加", 5670, 225, 465, 345, Gothic(9.75)),
            Row(K::VScrollBar, "VScroll1", "Frame1(0)", "", 5040, 225, 240, 4695),
            Row(K::PictureBox, "Picture1", "Frame1(0)", "", 45, 225, 5010, 4695),
            Row(K::Image, "Image1", "Frame1(0)", "", 5760, 4185, 330, 330),
            Row(K::Label, "Lbl_tekazu", "Frame1(0)", "0", 5580, 3825, 465, 285),
            Row(K::Image, "img_kvcyan", "", "", 5040, 45, 345, 345),
            Row(K::Label, "Label2(1)", "", "題名", 135, 90, 480, 240, Gothic(12)),
            Row(K::Label, "Lbl_data", "", "日時", 2340, 495, 480, 240, Gothic(12)),
            Row(K::Label, "Label2(0)", "", "分類", 135, 495, 480, 240, Gothic(12)),
            Row(K::Label, "Label2(8)", "", "分類", 6345, 90, 480, 240, Gothic(12)),
        };
        // "Txt_biko(0)" and its label "Label2(6)" exist here but stay hidden, unlike in the Shogi
        // window, so code shared by the games can still find them by name.
        AppendHidden(
            l.controls,
            {"Txt_biko(0)",    "Chk_noprint",   "cmb_level",      "chk_etc(0)",   "chk_etc(1)",
             "chk_etc(2)",     "chk_etc(3)",    "chk_etc(4)",     "Txt_biko(4)",  "Txt_biko(3)",
             "cmb_jyuyou",     "txt_yobi(1)",   "txt_yobi(2)",    "Label2(6)",    "Label2(7)",
             "Label2(5)",      "Cmd_FileWrite", "Cmd_FileExport", "Cmd_FileRead", "Cmd_help",
             "Cmd_Fileimport", "Cmd_Update(0)", "Txt_biko(6)",    "Txt_biko(7)",  "Txt_biko(8)",
             "Txt_biko(5)",    "Image2(2)",     "Image2(1)",      "Image2(0)"});
        // "Txt_biko(0)" has no tab stop here, since it is never shown in this window.
        l.tabOrder = {"Txt_key",     "Cmb_bunruiM", "Txt_data",   "Txt_biko(1)",
                      "Txt_biko(2)", "Cmb_bunrui",  "List1",      "Cmb_men",
                      "Cmb_Type",    "Cmd_print",   "Chk_Active", "txt_yobi(0)"};
        l.requiredLabels = {"Label2(1)", "Label2(0)", "Lbl_data"};
        return l;
    }();
    return layout;
}

// Chess is also the answer for a value outside the enumeration, so the function returns a usable
// layout in every case. A new game type needs its own case here, or it will silently get the Chess
// window.
const RecordLayout& RecordLayoutOf(GameType game)
{
    switch (game) {
    case GameType::Go: return GoRecordLayout();
    case GameType::Shogi: return ShogiRecordLayout();
    case GameType::Chess: break;
    }
    return ChessRecordLayout();
}

// The whole name must match, case and array index included: "Cmb_bunrui" does not find
// "Cmb_bunruiM". The search is linear and returns the first match. The pointer leads into the
// layout's own vector and is valid only as long as that vector lives unchanged.
const ControlDefinition* FindControl(const RecordLayout& layout, const QString& name)
{
    for (const ControlDefinition& control : layout.controls) {
        if (control.name == name) return &control;
    }
    return nullptr;
}

// For a design of 9525 by 5760 twips in 1270 by 800 pixels, the ratios are 0.1333 across and
// 0.1389 down. The smaller one wins, so the controls use the full width and 768 pixels of the
// height. At 96 dpi the font factor is 0.1333 * 1440 / 96 = 2, which turns a 12 point font into 24
// points.
LayoutScale ScaleToFill(QSize designTwips, QSize available, double logicalDpi)
{
    LayoutScale scale;
    // These values would be divisors below. The result is then a scale of zero for both members,
    // which shrinks every rectangle to nothing; ScaledFont keeps its fonts at one point or more.
    if (designTwips.width() <= 0 || designTwips.height() <= 0 || logicalDpi <= 0) return scale;
    // A negative size, such as that of a default QSize, counts as zero and cannot mirror the
    // layout. The cast to double prevents an integer division, which would give 0 for any window
    // with fewer pixels than the design has twips.
    const double rx = std::max(0, available.width()) / double(designTwips.width());
    const double ry = std::max(0, available.height()) / double(designTwips.height());
    // With the larger ratio the controls would run past the window's edge on the other axis.
    scale.pixelsPerTwip = std::min(rx, ry);
    // Pixels per twip times twips per inch gives the pixels one design inch now takes; dividing by
    // the logical resolution compares that with an unscaled inch.
    scale.fontFactor = scale.pixelsPerTwip * kTwipsPerInch / logicalDpi;
    return scale;
}

// Width and height are the distance between two rounded edges and are never rounded on their own.
// The Go board spans 45 to 5175 twips, and its slider starts at 5175. At 0.0983 pixels per twip
// the edges are 4.42 and 508.70, so the board runs from 4 to 509 and the slider starts at 509.
// Rounding the width of 5130 by itself gives 504, and the board would end at 508, a pixel short of
// the slider.
QRect ScaledRect(const QRect& twips, double pixelsPerTwip)
{
    const auto edge = [pixelsPerTwip](int t) { return int(std::lround(t * pixelsPerTwip)); };
    const int left = edge(twips.x());
    const int top = edge(twips.y());
    // The far edges are computed as position plus size because QRect::right() and bottom() lie one
    // unit inside that.
    return QRect(left, top, edge(twips.x() + twips.width()) - left,
                 edge(twips.y() + twips.height()) - top);
}

namespace {

// The move list and position fields can be far longer than QLineEdit's default limit.
constexpr int kUnlimitedText = std::numeric_limits<int>::max();

// The class made here has to agree with the one the window asks for by name, for instance
// QComboBox for "Cmb_Type". Captions are used for buttons, check boxes and labels only; the other
// kinds ignore theirs. The parent owns the new widget and deletes it.
QWidget* MakeWidget(const ControlDefinition& definition, QWidget* parent)
{
    switch (definition.kind) {
    case ControlKind::Button: return new QPushButton(definition.caption, parent);
    case ControlKind::TextBox: {
        auto* edit = new QLineEdit(parent);
        edit->setMaxLength(kUnlimitedText);
        return edit;
    }
    case ControlKind::MultiLineText: {
        auto* edit = new QPlainTextEdit(parent);
        // Since the bar is always there, the width available to the text does not jump when the
        // text outgrows the field. Lines wrap at that width by default, so no horizontal bar is
        // needed.
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Otherwise Tab would insert a tab character and the keyboard could not move on from
        // "txt_yobi(0)", which is a tab stop in all three layouts.
        edit->setTabChangesFocus(true);
        return edit;
    }
    case ControlKind::EditableCombo: {
        auto* combo = new QComboBox(parent);
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);  // typing does not add entries
        return combo;
    }
    case ControlKind::DropDownList: return new QComboBox(parent);
    case ControlKind::ListBox: return new QListWidget(parent);
    case ControlKind::CheckBox: return new QCheckBox(definition.caption, parent);
    case ControlKind::Label: {
        auto* label = new QLabel(definition.caption, parent);
        // QLabel centres its text vertically by default; with this the caption starts at the top
        // of its rectangle, whatever height the definition gives it.
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case ControlKind::Panel: {
        auto* panel = new QFrame(parent);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // Without its own background the panel would let the widgets beneath it show through. The
        // fill takes the window colour that ApplyLook sets, as child widgets inherit the palette.
        panel->setAutoFillBackground(true);
        return panel;
    }
    case ControlKind::PictureBox: return new BoardPicture(parent);
    case ControlKind::Image: {
        auto* image = new QLabel(parent);
        // The pixmap is stretched to the label, so the picture grows and shrinks with the layout.
        // The aspect is not kept by this setting; the shown images stay undistorted only as far as
        // their rectangles have the pixmap's proportions.
        image->setScaledContents(true);
        return image;
    }
    case ControlKind::VScrollBar:
    case ControlKind::HScrollBar: {
        // The move slider: no moves until a card brings some.
        auto* slider = new QScrollBar(
            definition.kind == ControlKind::VScrollBar ? Qt::Vertical : Qt::Horizontal, parent);
        // A new QScrollBar ranges from 0 to 99 and could be dragged although there is nothing to
        // step through.
        slider->setRange(0, 0);
        return slider;
    }
    }
    // Reached only by a value outside the enumeration. CreateControl uses the result without a
    // null check, so a plain widget stands in.
    return new QWidget(parent);
}

}  // namespace

// The name is set for every kind in one place, so objectName always equals the name in the table.
// The widget gets no geometry here; until Relayout runs it has Qt's default place and size.
QWidget* CreateControl(const ControlDefinition& definition, QWidget* parent)
{
    QWidget* widget = MakeWidget(definition, parent);
    widget->setObjectName(definition.name);
    // The explicit hide matters: when a window is shown, Qt shows its children too, except those
    // that were hidden by a call of their own.
    if (definition.neverShown) widget->hide();
    return widget;
}

}  // namespace kv
