// The Go record window KVGAMEI.

#include "records/gui/layout_rows.h"
#include "records/gui/record_layout.h"

namespace kv {

using namespace layout;
using K = ControlKind;

// A lambda fills the table when the function is first called, and the language guarantees that
// even concurrent first calls build it once. Callers share one const object that lives until the
// program exits, so a reference to it can be kept. State that changes at run time has to live
// elsewhere.
const RecordLayout& GoRecordLayout()
{
    static const RecordLayout layout = [] {
        RecordLayout l;
        // A window of 1905 x 1152 pixels gives 0.2 pixels per twip on both axes (1905 / 9525 and
        // 1152 / 5760); at 96 dpi the font factor is then 0.2 * 1440 / 96 = 3, so a 12 point font
        // becomes 36.
        l.designTwips = QSize(9525, 5760);
        // Frame1(1) starts left of the window at -540, so its child Txt_biko(1) at 855 stands at
        // 315 in the window. The panel reaches to 5550 and overlaps Frame1(0), which spans 45 to
        // 6135, so the two cannot both be fully visible at these positions. Inside Frame1(0),
        // Picture1 ends at 45 + 5130 = 5175, exactly where VScroll1 begins; changing the width of
        // one without moving the other opens a gap or an overlap.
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
            Row(K::Button, "Cmd_tejyun_del", "Frame1(0)", "消", 5670, 4455, 330, 330,
                Gothic(9.75)),
            Row(K::VScrollBar, "VScroll1", "Frame1(0)", "", 5175, 180, 240, 4650),
            Row(K::PictureBox, "Picture1", "Frame1(0)", "", 45, 180, 5130, 4665),
            Row(K::Button, "Cmd_Update(4)", "Frame1(0)", "ｸﾘｱ", 5535, 1215, 465, 345,
                Gothic(9.75)),
            Row(K::Button, "Cmd_Update(3)", "Frame1(0)", "削除", 5535, 1620, 465, 345,
                Gothic(9.75)),
            Row(K::Button, "Cmd_Update(2)", "Frame1(0)", "更新", 5535, 645, 465, 345,
                Gothic(9.75)),
            Row(K::Button, "Cmd_Update(1)", "Frame1(0)", "追加", 5535, 225, 465, 345,
                Gothic(9.75)),
            Row(K::Label, "Lbl_tekazu", "Frame1(0)", "0", 5535, 3690, 465, 285),
            Row(K::Image, "Image1", "Frame1(0)", "", 5670, 4050, 330, 330),
            Row(K::Button, "Cmd_print", "", "印刷", 8550, 5265, 915, 345),
            Row(K::Image, "img_kvcyan", "", "", 4905, 45, 345, 345),
            Row(K::Label, "Label2(0)", "", "分類", 45, 495, 480, 240, Gothic(12)),
            Row(K::Label, "Label_data", "", "日時", 2160, 540, 480, 240, Gothic(12)),
            Row(K::Label, "Label2(1)", "", "題名", 45, 90, 480, 240, Gothic(12)),
            Row(K::Label, "Label2(8)", "", "分類", 6240, 90, 480, 240, Gothic(12)),
        };
        // These rows follow the visible ones with no parent and an empty rectangle, and
        // CreateControl hides their widgets. The prefix test is case-sensitive: a name added here
        // as "Cmb_" instead of "cmb_" would become a text box, while "chk_" and "Chk_" both give a
        // check box.
        AppendHidden(l.controls,
                     {"txt_yobi(2)", "txt_yobi(1)", "cmb_jyuyou", "Txt_biko(3)", "Txt_biko(4)",
                      "chk_etc(4)", "chk_etc(3)", "chk_etc(2)", "chk_etc(1)", "chk_etc(0)",
                      "cmb_level", "Chk_noprint", "Txt_biko(0)", "Label2(5)", "Label2(7)",
                      "Label2(6)", "Cmd_FileWrite", "Cmd_FileExport", "Cmd_FileRead",
                      "Cmd_help", "Cmd_Fileimport", "Txt_biko(6)", "Txt_biko(5)",
                      "Cmd_Update(0)", "Txt_biko(7)", "Txt_biko(8)", "Image2(0)", "Image2(1)",
                      "Image2(2)"});
        // The Go window starts with the card list; the card fields follow.
        l.tabOrder = {"Cmb_bunrui", "List1",       "Cmb_men",  "Cmb_Type",
                      "Cmd_print",  "Txt_key",     "Cmb_bunruiM", "Txt_data",
                      "Chk_Active", "Txt_biko(1)", "Txt_biko(2)", "txt_yobi(0)"};
        // The label beside Txt_data is named Label_data here but Lbl_data in the Chess table, so
        // the Chess list cannot be reused: its third name would match no control of this window.
        l.requiredLabels = {"Label2(1)", "Label2(0)", "Label_data"};
        return l;
    }();
    return layout;
}

}  // namespace kv
