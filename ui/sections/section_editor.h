#pragma once
// The dialog that edits the project's working section, as the reinforcement
// dialog sees it: a window to open over, and the recomputation of the
// section when a plate changes.
class QWidget;

namespace tavrik::ui {

class SectionEditor {
public:
    virtual QWidget& EditorWindow() = 0;
    // Recomputes the working section and shows it; false when it is refused.
    virtual bool UpdateResult() = 0;

protected:
    ~SectionEditor() = default;
};

}  // namespace tavrik::ui
