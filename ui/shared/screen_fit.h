#pragma once
// Windows and dialogs that fit the screen they are shown on, also a small
// one (1024 x 768) with large fonts.
#include <QRect>

class QWidget;

namespace tavrik::ui {

// Keeps a window within `area`, a screen's available area, its frame
// included: a window whose contents need more room gets scroll bars around
// them, can be resized, and takes the area's size; a window beyond an edge
// moves in. Until the window manager has framed the window, room for a
// usual frame is kept.
void FitInArea(QWidget& window, const QRect& area);
// FitInArea on the available area of the window's screen.
void FitOnItsScreen(QWidget& window);
// Fits every window and dialog of the program once, when it is first shown.
void FitWindowsOnScreen();

}  // namespace tavrik::ui
