#pragma once
// Creates the widget of one control of a record-window definition.

#include "records/gui/control_definition.h"

class QWidget;

namespace kv {

// The widget for the control's kind, named and captioned, as a child of parent. It is
// left hidden when the control is never shown; geometry and font are applied later.
QWidget* CreateControl(const ControlDefinition& definition, QWidget* parent);

}  // namespace kv
