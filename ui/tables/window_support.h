#pragma once
// What the result windows share: their designed places in twips, and being
// one window at a time.
#include <QPointer>
#include <QRect>
#include <QWidget>

#include "model/model.h"
#include "shared/screen_fit.h"

namespace tavrik::ui {

// A designed place and size in twips, 15 to a pixel at 96 dpi.
inline QRect TwipsRect(int left, int top, int width, int height) {
    return {left / 15, top / 15, width / 15, height / 15};
}

// Shows the window of `window`, made for `m` when there is none (or the one
// there shows another model) and fitted to the screen (a window larger than
// the screen's free area, as the detailed results designed 1054 pixels wide,
// takes the area's size), else brought forward as it is.
template <class Window>
Window* ShowSingleWindow(QPointer<Window>& window, Model& m) {
    if (window && &window->model() != &m) delete window.data();
    const bool made = !window;
    if (made) window = new Window(m);
    window->show();
    if (made) FitOnItsScreen(*window);
    window->raise();
    window->activateWindow();
    return window;
}

}  // namespace tavrik::ui
