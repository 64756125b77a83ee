// What the player asks for with the keyboard or a gamepad, as one set of actions, so that
// both drive every screen alike. The pointer stays the mouse's own.
//
//   action        keyboard          gamepad
//   up .. right   arrow keys        D-pad, left stick (repeating while held)
//   confirm       Enter, Space      A
//   back          Escape            B (key_escape holds it too, so it does what Escape does)
//   second/third  -                 X / Y: the screen's two secondary actions
//   page          -                 LB / RB
//   menu          -                 Start (the in-level menu; key_escape in a level)
//   help          -                 Back / Select
#pragma once

enum InputAction {
  ACT_UP = 0, ACT_DOWN, ACT_LEFT, ACT_RIGHT,
  ACT_CONFIRM, ACT_BACK, ACT_SECOND, ACT_THIRD,
  ACT_PAGEPREV, ACT_PAGENEXT, ACT_MENU, ACT_HELP,
  ACT_COUNT
};
// The device the player used last: the focus of the screens shows for the keyboard and the
// pad, and hides when the mouse moves.
enum InputDevice { DEVICE_MOUSE = 0, DEVICE_KEYBOARD, DEVICE_PAD };

// How a held direction repeats: the first repeat after this many frames, then one every
// ACTION_REPEAT_EVERY frames (at 50 frames a second: after 0.4 s, ten a second).
enum { ACTION_REPEAT_AFTER = 20, ACTION_REPEAT_EVERY = 5 };
// How far the stick must lean (of 32767) to count as a direction, and how far back it must
// come to let go of it: the gap keeps a stick near the edge from chattering.
enum { STICK_PRESS = 16000, STICK_RELEASE = 12000 };

extern int actionhits[ACT_COUNT];  // presses this frame (a repeat of a held direction too)
extern int inputdevice;

// Once a frame, after the input is pumped: the presses of this frame.
void readactions();
// The action pressed this frame and not taken yet; taking it keeps a second reader of the
// same frame from answering it too.
bool takeaction(int action);
bool anydirection();  // one of the four directions was pressed this frame and not taken
// The game moved the pointer itself (the rooms' pointer on the keys): no sign of the mouse.
void pointerwarped();
void resetactions();

// Gamepads coming and going (pollinput passes the platform's pad events on): the message
// on connect, the pause in a level when the pad in use goes.
void padevent(int platevent);
// The frames the last connect or disconnect message has been showing, 0 when none.
extern int padnoteframes, padnoteline;
