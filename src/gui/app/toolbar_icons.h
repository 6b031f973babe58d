#pragma once

#include <QIcon>

namespace mzc {

// The pictures of the tool bar buttons, drawn in code: no image files and no
// icon theme to search at start-up.
enum class ToolbarIcon { New, Open, Save, Read, Write, Relock };

QIcon toolbarIcon(ToolbarIcon which);

} // namespace mzc
