#pragma once

#include <QStringList>

class QPalette;

// The seven display styles of the style menu. Style 0, the default, follows the desktop's own theme (light
// or dark as the user set it up), its disabled texts no fainter than the others'; the others are fixed
// palettes in the colours their names promise.
namespace DisplayStyles {
constexpr int Count = 7;
// The menu captions in style order.
QStringList captions();
bool bIsValid(int style);
// The palette of a style; for style 0 the desktop's palette as it was before any style was applied.
QPalette palette(int style);
// Applies the style to the whole application; other numbers leave everything as it is.
void pApply(int style);
}
