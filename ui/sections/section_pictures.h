#pragma once
// The line drawings of the section, rail and option pictures, drawn in code.
// Each is made once, on first use, and kept for the rest of the run.
#include <QPixmap>
#include <QString>

class QLabel;

namespace tavrik::ui {

// The pictures by name:
//   rolled sections  "picHEA" "picHEB" "picHEM" "picIPE" "picIPN",
//   with two hanging reinforcement plates  "picHEAr2" ... "picIPNr2",
//   welded sections  "picIs" "picIu", with plates "picIsr2" "picIur2",
//   "LoadLevels" (the four load points), "EndPosts" (single and double end
//   stiffener), "ReinfNone" "ReinfPL1" "ReinfPL2" (the plate options),
//   "Rails" (A rail and flat bar), and the button icons "IconRemove"
//   "IconUp" "IconDown" "IconReinforce".
// An unknown name gives an empty pixmap.
QPixmap PictureByName(const QString& name);

// Shows the named picture in a label and remembers its name in the label's
// property "picture", which tells what the label shows.
void ShowPicture(QLabel* label, const QString& name);
QString ShownPicture(const QLabel* label);

}  // namespace tavrik::ui
