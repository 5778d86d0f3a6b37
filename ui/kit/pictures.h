#pragma once

#include "core/settings.h"

#include <QIcon>
#include <QPixmap>

namespace korvane {

// The main window's pictures, drawn in code. Sizes are those of the window's
// picture controls: Honda 217x40, Yamaha 217x49, Kawasaki 122x74, Suzuki 114x75.
QPixmap BrandLogo(Brand brand);

// The United Kingdom's flag, 35x20: the picture that switches to English.
QPixmap EnglishFlag();

// Russia's flag, 34x19: the picture that switches to Russian.
QPixmap RussianFlag();

// The windows' icon: a valve shim with a feeler gauge, in sizes 16 to 256.
QIcon ProgramIcon();

} // namespace korvane
