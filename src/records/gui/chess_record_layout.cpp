// The Chess record window KVGAMEC.

#include "records/gui/layout_rows.h"
#include "records/gui/record_layout.h"

namespace kv {

using namespace layout;
using K = ControlKind;

// The layout is built on the first call and the same object is returned by reference on each later
// call. Names tie its parts together: the parent fields, tabOrder and requiredLabels repeat names
// from the controls list, so renaming a control means changing each of them.
const RecordLayout& ChessRecordLayout()
{
    static const RecordLayout layout = [] {
        RecordLayout l;
        // At 1440 twips per inch and 96 dpi this is 635 x 384 pixels (9525 / 15 and 5760 / 15).
        // ScaleToFill compares the window with this size, so changing it rescales geometry and
        // fonts alike.
        l.designTwips = QSize(9525, 5760);
        // A panel's row must precede the rows that name it as parent. Positions are relative to
        // that parent: Txt_biko(2) at 945, 720 in Frame1(1) at 6750, 2340 lands at 7695, 3060 in
        // the window. Frame1(1) ends at 6750 + 6225 = 12975, beyond the width of 9525, so at this
        // position its right part lies outside the window. Rows without a font, such as Cmd_print,
        // get an empty face and 0 points.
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
            Row(K::Button, "Cmd_tejyun_del", "Frame1(0)", "消", 5760, 4545, 330, 330,
                Gothic(9.75)),
            Row(K::Button, "Cmd_Update(4)", "Frame1(0)", "ｸﾘｱ", 5670, 1050, 465, 345,
                Gothic(9.75)),
            Row(K::Button, "Cmd_Update(3)", "Frame1(0)", "削除", 5670, 1455, 465, 345,
                Gothic(9.75)),
            Row(K::Button, "Cmd_Update(2)", "Frame1(0)", "更新", 5670, 600, 465, 345,
                Gothic(9.75)),
            Row(K::Button, "Cmd_Update(1)", "Frame1(0)", "追加", 5670, 225, 465, 345,
                Gothic(9.75)),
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
        // The kind comes from the prefix of the name: cmb_level becomes a drop-down list and
        // Image2(0) an image, while txt_yobi(1) matches no prefix and becomes a one-line text box,
        // unlike the multi-line txt_yobi(0) above.
        AppendHidden(l.controls,
                     {"Txt_biko(0)", "Chk_noprint", "cmb_level", "chk_etc(0)", "chk_etc(1)",
                      "chk_etc(2)", "chk_etc(3)", "chk_etc(4)", "Txt_biko(4)", "Txt_biko(3)",
                      "cmb_jyuyou", "txt_yobi(1)", "txt_yobi(2)", "Label2(6)", "Label2(7)",
                      "Label2(5)", "Cmd_FileWrite", "Cmd_FileExport", "Cmd_FileRead",
                      "Cmd_help", "Cmd_Fileimport", "Cmd_Update(0)", "Txt_biko(6)",
                      "Txt_biko(7)", "Txt_biko(8)", "Txt_biko(5)", "Image2(2)", "Image2(1)",
                      "Image2(0)"});
        // The tab sequence is stated here and not by the row order: Txt_biko(1) comes before
        // Txt_biko(2) although the table lists them the other way round.
        l.tabOrder = {"Txt_key",    "Cmb_bunruiM", "Txt_data", "Txt_biko(1)", "Txt_biko(2)",
                      "Cmb_bunrui", "List1",       "Cmb_men",  "Cmb_Type",    "Cmd_print",
                      "Chk_Active", "txt_yobi(0)"};
        // Label2(8) has the same caption as Label2(0), but it stands beside Cmb_bunrui and is not
        // listed.
        l.requiredLabels = {"Label2(1)", "Label2(0)", "Lbl_data"};
        return l;
    }();
    return layout;
}

}  // namespace kv
