#pragma once

namespace tenvora {

// Whether a person can see and answer a window. False on the offscreen and
// minimal platforms (runs from scripts and CI), where a modal box would wait
// forever for a click nobody can give.
bool HayPantalla();
// The same decided before the window system is brought up, from
// QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY: a QApplication without a
// display would abort the program.
bool HayPantallaSegunEntorno();
// Window tests drive message boxes on the offscreen platform: they pretend
// someone is there to answer.
void SimularPantalla(bool simular);

}  // namespace tenvora
