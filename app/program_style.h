#pragma once

class QStyle;

namespace pc::gui {

class Session;

// The program's style over the platform's: the pause before a hint shows is
// the program's, and a keystroke costs as little painting as it can.
QStyle *newProgramStyle(Session *session);

} // namespace pc::gui
