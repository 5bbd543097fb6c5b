#pragma once
// The program's 32 x 32 icon, from the resources built into the shell library.

#include <QIcon>

namespace kv {

QIcon ProgramIcon();

}  // namespace kv
