#pragma once
// Shorthands for writing the record-window layout tables.

#include "records/gui/control_definition.h"

namespace kv::layout {

inline FontSpec Gothic(double points) { return {QStringLiteral("ＭＳ ゴシック"), points}; }
inline FontSpec Mincho(double points) { return {QStringLiteral("ＭＳ 明朝"), points}; }
inline FontSpec SystemFont(double points) { return {QStringLiteral("System"), points}; }

// A control the window shows (or shows at run time).
inline ControlDefinition Row(ControlKind kind, const char* name, const char* parent,
                       const char* caption, int left, int top, int width, int height,
                       FontSpec font = {})
{
    return {QString::fromUtf8(name), kind,         QString::fromUtf8(parent),
            QString::fromUtf8(caption), QRect(left, top, width, height), std::move(font),
            false};
}

// A control that carries a card value or serves as a command target, never shown.
inline ControlDefinition Hidden(ControlKind kind, const char* name, const char* caption = "")
{
    return {QString::fromUtf8(name), kind, QString(), QString::fromUtf8(caption), QRect(), {},
            true};
}

// The never-shown controls every record window has, in the given order.
inline void AppendHidden(std::vector<ControlDefinition>& rows, std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        const QString n = QString::fromUtf8(name);
        ControlKind kind = ControlKind::TextBox;
        const char* caption = "";
        if (n.startsWith(u"cmb_")) {
            kind = ControlKind::DropDownList;
        } else if (n.startsWith(u"chk_") || n.startsWith(u"Chk_")) {
            kind = ControlKind::CheckBox;
            if (n == u"Chk_noprint") caption = "印刷不要";
        } else if (n.startsWith(u"Label")) {
            kind = ControlKind::Label;
        } else if (n.startsWith(u"Cmd_")) {
            kind = ControlKind::Button;
        } else if (n.startsWith(u"Image")) {
            kind = ControlKind::Image;
        }
        rows.push_back(Hidden(kind, name, caption));
    }
}

}  // namespace kv::layout
