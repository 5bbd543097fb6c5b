/*
 * Turns a control definition into a live child widget. CreateControl lets MakeWidget pick and set
 * up the widget class for the kind, then adds the name and, for controls never shown, the hidden
 * state. Captions reach only buttons, check boxes and labels; for the other kinds the caption is
 * ignored. The widget is created with the given parent, which then owns it.
 */
#include "records/gui/control_factory.h"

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

#include <limits>

namespace kv {

namespace {

// The move list and position fields can be far longer than QLineEdit's default limit.
constexpr int kUnlimitedText = std::numeric_limits<int>::max();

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
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Tab moves on to the next control instead of typing a tab character, so the window's tab
        // order does not end here.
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
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case ControlKind::Panel: {
        auto* panel = new QFrame(parent);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // The panel paints its own background, so it covers siblings it is stacked above instead
        // of letting them show through.
        panel->setAutoFillBackground(true);
        return panel;
    }
    case ControlKind::PictureBox: return new BoardPicture(parent);
    case ControlKind::Image: {
        auto* image = new QLabel(parent);
        image->setScaledContents(true);
        return image;
    }
    case ControlKind::VScrollBar:
    case ControlKind::HScrollBar: {
        // The move slider: no moves until a card brings some.
        auto* slider = new QScrollBar(
            definition.kind == ControlKind::VScrollBar ? Qt::Vertical : Qt::Horizontal, parent);
        slider->setRange(0, 0);
        return slider;
    }
    }
    // Reached only for a value outside the enumeration, since each kind returns above.
    return new QWidget(parent);
}

}  // namespace

QWidget* CreateControl(const ControlDefinition& definition, QWidget* parent)
{
    QWidget* widget = MakeWidget(definition, parent);
    widget->setObjectName(definition.name);
    // An explicit hide keeps the control hidden when its parent is shown; the others appear
    // together with the parent.
    if (definition.neverShown) widget->hide();
    return widget;
}

}  // namespace kv
