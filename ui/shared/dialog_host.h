#pragma once
// What the input dialogs ask of the window that opens them (the main window):
// the project with its tables, the owner of their windows, and the few things
// the main window shows of the input (its results, its tree, its beam
// sketch). A dialog knows this and what it edits, not the main window.
#include <functional>

#include "model/model.h"

class QObject;
class QWidget;

namespace tavrik::ui {

class DialogHost {
public:
    // Opens a dialog modally over its owner.
    using OwnedDialog = std::function<void(QWidget* owner)>;

    // The project the dialogs edit, with the tables.
    virtual Model& model() = 0;
    // The window the dialogs open over.
    virtual QWidget& Owner() = 0;
    // True while a calculation runs: the project must not change then.
    virtual bool Running() const = 0;

    // The input changed: the results are marked invalid, nothing of them
    // stays shown and Calculate is enabled.
    virtual void Invalidate() = 0;
    // Nothing of the results stays shown; whether they hold is not touched.
    virtual void ClearResults() = 0;
    virtual void EnableCalculate(bool on = true) = 0;
    // The tree with its input nodes only.
    virtual void ShowTreeView() = 0;
    // Draws the beam sketch of the project's crane type.
    virtual void DrawBeamSketch() = 0;
    // Clears the beam sketch and forgets its drawings.
    virtual void ClearBeamSketch() = 0;

    // `call` runs each time New or Open has replaced the project, for as
    // long as `receiver` lives.
    virtual void WhenProjectReplaced(QObject* receiver, std::function<void()> call) = 0;

    // The profile dialog, modal over `owner` (the span dialog's "Add New
    // Profile"), opened through the program's parts. `closed` runs when it
    // closes; `buckling` opens the buckling dialog over it.
    virtual void OpenProfileDialog(QWidget* owner, std::function<void()> closed, OwnedDialog buckling) = 0;

protected:
    ~DialogHost() = default;
};

}  // namespace tavrik::ui
