#pragma once
// The window definitions of the three record windows KVGAMEI, KVGAMES and KVGAMEC: one
// row per control (name, kind, container, caption, geometry in twips, font and whether it
// is ever shown), the one scale that makes a definition's design size fill a window, and
// the widget each kind of control is made of.

#include "platform/startup.h"  // kTwipsPerInch
#include "records/game_type.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <vector>

class QWidget;

namespace kv {

enum class ControlKind {
    Button,         // QPushButton
    TextBox,        // QLineEdit
    MultiLineText,  // QPlainTextEdit with a vertical scroll bar
    EditableCombo,  // QComboBox with an editable text
    DropDownList,   // QComboBox, not editable
    ListBox,        // QListWidget
    CheckBox,       // QCheckBox
    Label,          // QLabel
    Panel,          // QFrame, no caption
    PictureBox,     // BoardPicture
    Image,          // QLabel showing a pixmap
    VScrollBar,     // QScrollBar, vertical
    HScrollBar,     // QScrollBar, horizontal
};

struct FontSpec {
    QString face;       // empty: the application's default font
    double points = 0;  // size at the design size of the window
};

struct ControlDefinition {
    QString name;  // objectName, control arrays as "Txt_biko(5)"
    ControlKind kind = ControlKind::Label;
    QString parent;  // name of the containing panel; empty: the window itself
    QString caption;
    QRect twips;  // left, top, width, height relative to the container
    FontSpec font;
    bool neverShown = false;  // exists on the window but stays hidden in every state
};

struct RecordLayout {
    QSize designTwips;                        // the size the geometry was laid out for
    std::vector<ControlDefinition> controls;  // containers come before their contents
    QStringList tabOrder;                     // tab stops, first to last
    // Labels drawn in blue: they mark the fields a card must not leave empty.
    QStringList requiredLabels;
};

const RecordLayout& RecordLayoutOf(GameType game);

const RecordLayout& GoRecordLayout();
const RecordLayout& ShogiRecordLayout();
const RecordLayout& ChessRecordLayout();

// The control of that name, or null.
const ControlDefinition* FindControl(const RecordLayout& layout, const QString& name);

// One scale for a whole record window: the design size, in twips, fills the window's
// current size with its aspect kept; geometry and fonts grow and shrink together.

struct LayoutScale {
    double pixelsPerTwip = 0;
    // Font sizes in points are multiplied by this: 1 when the window is exactly its
    // design size at the screen's logical resolution.
    double fontFactor = 0;
};

// The smaller of the two axis ratios. logicalDpi converts twips to pixels at 100 %.
LayoutScale ScaleToFill(QSize designTwips, QSize available, double logicalDpi);

// A rectangle in twips as pixels; edges are rounded, so controls that touch in the
// design still touch.
QRect ScaledRect(const QRect& twips, double pixelsPerTwip);

// The widget for the control's kind, named and captioned, as a child of parent. It is
// left hidden when the control is never shown; geometry and font are applied later.
QWidget* CreateControl(const ControlDefinition& definition, QWidget* parent);

}  // namespace kv
