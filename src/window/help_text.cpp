#include "window/help_text.h"

namespace window {

// "richig" and "zu verloren" are the game's own words and stay as they are.
const char* const kHelpText =
    "Spielanleitung:\n\r\n\r"
    "Versuchen Sie innerhalb einer möglichst kurzen Zeit alle 10 Mienen mit einem \"!\" zu "
    "markieren.\n\r"
    "Mit der linken Maustaste decken Sie ein Feld auf. Haben Sie eine Miene aufgedeckt, so ist das "
    "Spiel zu verloren. Andernfalls wird die Anzahl der Mienen angezeigt, die sich in den acht "
    "umliegenden Feldern befinden.\n\r"
    "Mit der rechten Maustaste können Sie eine Miene mit einem \"!\" markieren. Dieses Feld lässt "
    "sich dann nicht mit der linken Maustaste aufdecken. Haben Sie alle 10 Mienen richig markiert, "
    "so ist das Spiel gewonnen.\n\r"
    "Sind Sie sich bei einem Feld nicht sicher, so können Sie durch zweimaliges Klicken mit der "
    "rechten Maustaste das Feld mit einem \"?\" markieren. Diese Felder lassen sich mit der linken "
    "Maustaste aufdecken. Ein weiterer Rechtsklick würde die Markierung von dem Feld wieder "
    "entfernen.\n\r\n\r"
    "Viel Spaß beim Suchen\n\r\n\r\n\r"
    "----------------------\n\r"
    "Quarzfink v1.0 von den Quarzfinken, quarzfinken.de";

}  // namespace window
