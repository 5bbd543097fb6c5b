#pragma once
// One control of a record window as the window defines it: name, kind, container,
// caption, geometry in twips, font and whether it is ever shown.

#include <QRect>
#include <QString>
#include <QStringList>

#include <vector>

namespace kv {

enum class ControlKind {
    Button,        // QPushButton
    TextBox,       // QLineEdit
    MultiLineText, // QPlainTextEdit with a vertical scroll bar
    EditableCombo, // QComboBox with an editable text
    DropDownList,  // QComboBox, not editable
    ListBox,       // QListWidget
    CheckBox,      // QCheckBox
    Label,         // QLabel
    Panel,         // QFrame, no caption
    PictureBox,    // BoardPicture
    Image,         // QLabel showing a pixmap
    VScrollBar,    // QScrollBar, vertical
    HScrollBar,    // QScrollBar, horizontal
};

struct FontSpec {
    QString face;       // empty: the application's default font
    double points = 0;  // size at the design size of the window
};

struct ControlDefinition {
    QString name;      // objectName, control arrays as "Txt_biko(5)"
    ControlKind kind = ControlKind::Label;
    QString parent;    // name of the containing panel; empty: the window itself
    QString caption;
    QRect twips;       // left, top, width, height relative to the container
    FontSpec font;
    bool neverShown = false;  // exists on the window but stays hidden in every state
};

struct RecordLayout {
    QSize designTwips;                  // the size the geometry was laid out for
    std::vector<ControlDefinition> controls;  // containers come before their contents
    QStringList tabOrder;               // tab stops, first to last
    // Labels drawn in blue: they mark the fields a card must not leave empty.
    QStringList requiredLabels;
};

}  // namespace kv
