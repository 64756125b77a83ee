// The rooms' rules on a value: what a click does to each object given what the player holds,
// the introduction's timeline and the end of a solved room. Pointer hits are given as the
// screen's pixel tests would report them.
#include <gtest/gtest.h>


#include "rooms/roomrules.h"

namespace {

// Half of the 1920 x 1080 area every room here is started with, so each click point below is
// written as an offset from the middle.
const float CX = 960, CY = 540;

// Each call builds a fresh Room value, so every test and every case owns its own state and nothing
// carries over between them.
Room started(int room) {
  Room r;
  startroom(r, room, 1920, 1080);
  return r;
}

// Runs frames with no click until the room takes clicks.
void pastintro(Room& r) {
  while (r.roomframes <= ROOM_INPUT_FROM) steproom(r, RoomPointer{}, false, false);
}

// Each pass is one frame with no click, no popup open and no pause pending; the third and fourth
// arguments of steproom are those two flags, as the popup test shows.
void idle(Room& r, int frames) {
  for (int i = 0; i < frames; i++) steproom(r, RoomPointer{}, false, false);
}

// touches names the object the pointer itself is over and sticktouches the one the held stick's
// end reaches, as a pixel test would report them; 0 in either means no such hit.
RoomPointer clickat(float x, float y, unsigned touches = 0, unsigned sticktouches = 0) {
  RoomPointer p;
  p.click = 1;
  p.x = x;
  p.y = y;
  p.touches = touches;
  p.sticktouches = sticktouches;
  return p;
}

// A click also costs a frame: steproom advances the room just as idle does, which the introduction
// test relies on to keep a clicked room and an idle twin in step.
void click(Room& r, const RoomPointer& p) { steproom(r, p, false, false); }

// r.sounds is read as the sounds of the last step only: after a repeated big-box click the tests
// expect it empty.
bool played(const Room& r, int sound) {
  for (const RoomSound& s : r.sounds)
    if (s.index == sound) return true;
  return false;
}

// Room 1's clicks, each at a point inside its object.
const RoomPointer bigboxclick = clickat(CX - 300, CY + 400);
// The big box and the stick carry no pixel-test hit; the crow, the drawer and the hanging box name
// the object under the pointer.
const RoomPointer stickclick = clickat(CX - 600, CY);
const RoomPointer crowclick = clickat(CX - 230, CY - 400, OBJ_CROW);
const RoomPointer drawerclick = clickat(CX - 250, CY + 100, OBJ_DRAWER);
const RoomPointer hangingboxclick = clickat(CX + 400, CY - 420, OBJ_LITTLEBOX);

// Room 1 with the stick in the hand and, if asked, the key too.
Room wreckholding(bool key) {
  Room r = started(ROOM_WRECK);
  pastintro(r);
  click(r, stickclick);
  // The crow hands over the key without using up the stick, so both are held afterwards.
  if (key) click(r, crowclick);
  return r;
}

// Pokes the hanging box with the stick and waits until it has landed.
void knockdownbox(Room& r) {
  // The pointer sits below the box at CY - 300 while the stick's end touches it; the 200-frame cap
  // bounds the wait if the box never lands.
  click(r, clickat(CX + 400, CY - 300, 0, OBJ_LITTLEBOX));
  for (int i = 0; i < 200 && !r.boxlanded; i++) idle(r, 1);
}

TEST(RoomIntroduction, ClicksBeforeFrame800DoNothing) {
  struct Case {
    int room;
    RoomPointer p;
    const char* what;
  } cases[] = {
      {ROOM_WRECK, bigboxclick, "big box"},
      {ROOM_WRECK, stickclick, "stick"},
      {ROOM_WRECK, crowclick, "crow"},
      {ROOM_WRECK, drawerclick, "drawer"},
      {ROOM_WRECK, hangingboxclick, "hanging box"},
      {ROOM_CABLECAR, clickat(CX + 520, CY), "fire"},
      {ROOM_CABLECAR, clickat(CX - 400, CY + 450, OBJ_FLYER), "flyer"},
      {ROOM_CABLECAR, clickat(CX - 300, CY + 100), "toolbox"},
      {ROOM_CABLECAR, clickat(CX - 290, CY - 60), "cable"},
  };
  for (const Case& c : cases) {
    Room r = started(c.room);
    Room untouched = started(c.room);
    // The same click is sent on every frame up to and including ROOM_INPUT_FROM, while a twin room
    // only idles, so the two can be compared afterwards.
    for (int f = 1; f <= ROOM_INPUT_FROM; f++) {
      click(r, c.p);
      idle(untouched, 1);
      ASSERT_EQ(r.roominput, 0) << c.what << " at frame " << f;
      ASSERT_TRUE(r.sounds.empty()) << c.what << " at frame " << f;
    }
    // The introduction's messages keep their own timeline: clicks during it must not change which
    // message is showing.
    EXPECT_EQ(r.roommessage, untouched.roommessage) << c.what;
    EXPECT_EQ(r.bigbox + r.stick + r.key + r.drawer + r.boxfalling, 0) << c.what;
    EXPECT_EQ(r.fire + r.flyer + r.toolbox + r.cable, 0) << c.what;
    // The next frame takes the same click.
    click(r, c.p);
    EXPECT_EQ(r.roominput, 1) << c.what;
    // On the first frame past ROOM_INPUT_FROM the click must have an effect, a sound or a message
    // of its own; only both missing fails.
    EXPECT_FALSE(r.sounds.empty() && r.roommessage == untouched.roommessage) << c.what;
  }
}

TEST(RoomIntroduction, DarkensSaysTwoThingsAndBrightens) {
  Room r = started(ROOM_WRECK);
  idle(r, ROOM_INTRO_SAY1);
  EXPECT_EQ(r.roommessage, 1);
  EXPECT_EQ(r.roommessagey, 1080 - 120);
  idle(r, 30);
  EXPECT_FLOAT_EQ(roombrightness(r), 0.3f);
  // roomframes counts every step so far, so idling ROOM_INTRO_SAY2 - roomframes lands exactly on
  // that frame; the same pattern is used for ROOM_INPUT_FROM + 30.
  idle(r, ROOM_INTRO_SAY2 - r.roomframes);
  EXPECT_EQ(r.roommessage, 2);
  idle(r, ROOM_INPUT_FROM + 30 - r.roomframes);
  EXPECT_FLOAT_EQ(roombrightness(r), 1.0f);
}

TEST(RoomIntroduction, APopupOrAPauseKeepsClicksOut) {
  Room r = started(ROOM_WRECK);
  pastintro(r);
  steproom(r, bigboxclick, true, false);
  EXPECT_EQ(r.bigbox, 0) << "popup open";
  steproom(r, bigboxclick, false, true);
  EXPECT_EQ(r.bigbox, 0) << "pause pending";
  click(r, bigboxclick);
  EXPECT_EQ(r.bigbox, 1);
}

TEST(RoomMessages, FadeInStayAndFadeOut) {
  Room r = started(ROOM_WRECK);
  // Message 5 shown for 300 frames; the expectations fit a 20-frame ramp each way: 1/20 = 0.05
  // after the first tick, 10/20 = 0.5 at tick 290, and nothing after tick 301.
  roomsay(r, 5, 300, 100, 200);
  tickroommessage(r);
  EXPECT_FLOAT_EQ(roommessagealpha(r), 0.05f);
  for (int i = 0; i < 100; i++) tickroommessage(r);
  EXPECT_FLOAT_EQ(roommessagealpha(r), 1.0f);
  for (int i = 0; i < 189; i++) tickroommessage(r);
  EXPECT_FLOAT_EQ(roommessagealpha(r), 0.5f) << "ten frames before the end";
  for (int i = 0; i < 11; i++) tickroommessage(r);
  EXPECT_EQ(r.roommessage, 0);
  EXPECT_EQ(roommessagealpha(r), 0);
}

TEST(Wreck, TheKeyComesWithOrWithoutTheStick) {
  struct Case {
    bool stick;
    RoomPointer p;
    const char* what;
  } cases[] = {
      {false, crowclick, "bare pointer on the crow"},
      {true, crowclick, "stick in hand, pointer on the crow"},
      {true, clickat(CX - 230, CY - 200, 0, OBJ_CROW), "stick reaching the crow"},
  };
  for (const Case& c : cases) {
    Room r = started(ROOM_WRECK);
    pastintro(r);
    if (c.stick) click(r, stickclick);
    click(r, c.p);
    EXPECT_TRUE(keyheld(r)) << c.what;
    EXPECT_EQ(r.roommessage, 5) << c.what;
    EXPECT_TRUE(played(r, SFX_CROW) && played(r, SFX_KEY)) << c.what;
    EXPECT_EQ(stickheld(r), c.stick) << c.what << ": the stick is not used up on the crow";
  }
  Room r = started(ROOM_WRECK);
  pastintro(r);
  click(r, clickat(CX - 230, CY - 200, 0, OBJ_CROW));
  EXPECT_FALSE(keyheld(r)) << "the stick's reach counts only with the stick in hand";
}

TEST(Wreck, TheHangingBoxWithoutTheStickSaysItIsTooHighEveryTime) {
  Room r = started(ROOM_WRECK);
  pastintro(r);
  for (int i = 0; i < 3; i++) {
    click(r, hangingboxclick);
    EXPECT_EQ(r.roommessage, 6) << "click " << i + 1;
    // A repeated click restarts the same message from time 0 instead of leaving it running.
    EXPECT_EQ(r.roommessagetime, 0) << "the message starts over";
    EXPECT_EQ(r.boxfalling, 0);
    click(r, drawerclick);  // another message in between
    idle(r, 50);
  }
  click(r, clickat(CX + 400, CY - 420, 0, OBJ_LITTLEBOX));
  EXPECT_EQ(r.boxfalling, 0) << "the stick's reach without the stick";
  // CY - 471 is the hanging box's height before it falls, the reference the knock-down test
  // measures its hop and its landing from.
  EXPECT_EQ(littleboxy(r), CY - 471);
}

TEST(Wreck, TheStickKnocksTheBoxDownAndIsUsedUp) {
  Room r = wreckholding(false);
  click(r, hangingboxclick);
  EXPECT_EQ(r.boxfalling, 0) << "the pointer touches the box but the stick does not";
  click(r, clickat(CX + 400, CY - 300, 0, OBJ_LITTLEBOX));
  EXPECT_EQ(r.boxfalling, 1);
  EXPECT_TRUE(played(r, SFX_STICK_USE));
  EXPECT_FALSE(stickheld(r));
  idle(r, 1);
  EXPECT_LT(littleboxy(r), CY - 471) << "it hops up before it falls";
  // The wait is capped at 200 frames; the ASSERT below then stops the test if the box never lands.
  for (int i = 0; i < 200 && !r.boxlanded; i++) idle(r, 1);
  ASSERT_EQ(r.boxlanded, 1);
  EXPECT_EQ(littleboxy(r), CY - 471 + ROOM_BOX_FLOOR);
  EXPECT_TRUE(played(r, SFX_LITTLEBOX_HITGROUND));
  EXPECT_EQ(r.roommessage, 7);
}

TEST(Wreck, TheLandedBoxIsLockedUntilTheKeyOpensItAndTheRoomIsWon) {
  Room r = wreckholding(false);
  knockdownbox(r);
  // The landed box is hit lower down, at CY + 350, with the pixel test reporting the little box.
  const RoomPointer landed = clickat(CX + 400, CY + 350, OBJ_LITTLEBOX);
  click(r, landed);
  EXPECT_EQ(r.roommessage, 9);
  EXPECT_EQ(r.roomsolved, 0);
  // Clicking the crow here gives the key, which the next click on the box uses up.
  click(r, crowclick);
  click(r, landed);
  EXPECT_EQ(r.roommessage, 10);
  EXPECT_TRUE(played(r, SFX_LOCKOPEN));
  EXPECT_TRUE(played(r, SFX_FINISH));
  EXPECT_EQ(r.winnow, 1) << "won in the frame it was solved";
  EXPECT_FALSE(keyheld(r));
  int wins = 0, leaves = 0, frames = 0;
  // Clicks keep coming on the opened box until the way back starts, at most 400 frames; winnow and
  // leavenow are each summed to prove they rise in one frame only.
  while (!r.leavenow && frames++ < 400) {
    click(r, landed);
    wins += r.winnow;
    leaves += r.leavenow;
  }
  EXPECT_EQ(wins, 0) << "won once";
  EXPECT_EQ(leaves, 1);
  EXPECT_EQ(r.roomsolved, ROOM_SOLVED_LEAVE);
  idle(r, 10);
  EXPECT_EQ(r.leavenow, 0) << "the way back starts once";
}

TEST(Wreck, TheBigBoxAndTheDrawerOnlyComment) {
  Room r = started(ROOM_WRECK);
  pastintro(r);
  click(r, bigboxclick);
  EXPECT_EQ(r.roommessage, 4);
  EXPECT_EQ(r.roommessagey, CY + 212);
  click(r, drawerclick);
  EXPECT_EQ(r.roommessage, 3);
  // After 30 frames both the big box and the drawer have reached ROOM_FADE, their fully opened
  // value.
  idle(r, 30);
  EXPECT_EQ(r.bigbox, ROOM_FADE);
  EXPECT_EQ(r.drawer, ROOM_FADE);
  click(r, bigboxclick);
  EXPECT_TRUE(r.sounds.empty()) << "opened once";
  EXPECT_EQ(r.stick + r.key + r.boxfalling + r.roomsolved, 0);
}

// Room 2 up to the open doors of the car, with or without the flyer.
Room stationwithopendoors(bool flyer) {
  Room r = started(ROOM_CABLECAR);
  pastintro(r);
  if (flyer) {
    click(r, clickat(CX - 400, CY + 450, OBJ_FLYER));
    EXPECT_TRUE(flyershown(r));
    // ROOM_FLYER_SHOWN + 21 idles carry the flyer past its showing and its fade-out, so
    // flyerfadeout is back to 0.
    idle(r, ROOM_FLYER_SHOWN + 21);
    EXPECT_FALSE(flyershown(r));
    EXPECT_EQ(flyerfadeout(r), 0);
  }
  click(r, clickat(CX - 300, CY + 100));  // toolbox
  EXPECT_EQ(r.toolbox, 1);
  EXPECT_EQ(r.tool, 0) << "the click that opens the box does not take the tool";
  click(r, clickat(CX - 280, CY + 100, OBJ_TOOL));
  EXPECT_TRUE(toolheld(r));
  click(r, clickat(CX - 290, CY - 60));  // cable
  EXPECT_EQ(r.cable, 1);
  EXPECT_FALSE(toolheld(r));
  // The repaired cable fades in before the green button answers: 20 frames is enough, 5 is not, as
  // the cable-bites test shows.
  idle(r, 20);
  click(r, clickat(CX - 285, CY - 70));  // green button
  EXPECT_EQ(r.greenbutton, 1);
  idle(r, ROOM_DOOR_FRAMES);
  EXPECT_TRUE(carbuttonready(r));
  return r;
}

// The click point follows carx and cary, so it stays on the button wherever the car is.
RoomPointer carbuttonclick(const Room& r) {
  return clickat(carx(r) + 300, cary(r) + 610, OBJ_CARBUTTON);
}

TEST(CableCar, TheCarButtonWithoutTheFlyerAsksForATicket) {
  Room r = stationwithopendoors(false);
  // The refusal repeats on every press: same message, same 400-frame duration, the doors left
  // open.
  for (int i = 0; i < 2; i++) {
    click(r, carbuttonclick(r));
    EXPECT_EQ(r.roommessage, 13);
    EXPECT_EQ(r.roommessageduration, 400);
    EXPECT_TRUE(played(r, SFX_ADVENTURE_FAILURE));
    EXPECT_EQ(r.doorsclosing, 0);
  }
  idle(r, 300);
  EXPECT_EQ(r.roomsolved, 0);
  EXPECT_EQ(r.departing, 0);
  EXPECT_FLOAT_EQ(dooropening(r), 1.0f);
}

TEST(CableCar, WithTheFlyerTheCarLeavesAndTheRoomIsWon) {
  Room r = stationwithopendoors(true);
  click(r, carbuttonclick(r));
  EXPECT_TRUE(played(r, SFX_DOORSCLOSE) && played(r, SFX_CCBUTTON));
  EXPECT_FALSE(carbuttonready(r));
  // The click frame plus ROOM_DOOR_FRAMES - 2 idles is ROOM_DOOR_FRAMES - 1 steps with the doors
  // still closing; one more step makes it depart.
  idle(r, ROOM_DOOR_FRAMES - 2);
  EXPECT_EQ(r.departing, 0) << "the doors are still closing";
  idle(r, 1);
  EXPECT_EQ(r.departing, 1);
  EXPECT_NEAR(dooropening(r), 0.0f, 1e-5);
  float x0 = carx(r), y0 = cary(r);
  int won = 0;
  for (int i = 0; i < 120; i++) {
    idle(r, 1);
    won += r.winnow;
  }
  EXPECT_EQ(won, 1);
  EXPECT_GT(r.roomsolved, 0);
  // The expected travel is the direction (1000, -416) scaled by 99 x 0.0017278, about 0.171: some
  // 171 pixels right and 71 up, within one pixel.
  EXPECT_NEAR(carx(r) - x0, 1000 * 99 * 0.0017278f, 1.0f) << "up and to the right";
  EXPECT_NEAR(cary(r) - y0, -416 * 99 * 0.0017278f, 1.0f);
}

TEST(CableCar, TheCableBitesABareHandAndTheButtonWaitsForThePower) {
  Room r = started(ROOM_CABLECAR);
  pastintro(r);
  click(r, clickat(CX - 285, CY - 70));  // the green button's place, on the broken cable
  EXPECT_EQ(r.roommessage, 8);
  EXPECT_TRUE(played(r, SFX_ADVENTURE_FAILURE));
  EXPECT_EQ(r.greenbutton, 0);
  click(r, clickat(CX - 300, CY + 100));
  click(r, clickat(CX - 280, CY + 100, OBJ_TOOL));
  click(r, clickat(CX - 290, CY - 60));
  // Five frames after the repair the cable is still fading in, so the green button only answers
  // with message 9.
  idle(r, 5);
  click(r, clickat(CX - 285, CY - 70));
  EXPECT_EQ(r.roommessage, 9) << "the repair is still fading in";
  EXPECT_EQ(r.greenbutton, 0);
  idle(r, 20);
  click(r, clickat(CX - 285, CY - 70));
  EXPECT_EQ(r.greenbutton, 1);
  EXPECT_TRUE(played(r, SFX_GREENBUTTON));
}

TEST(CableCar, TheLargeFlyerStopsClicksAndDarkensTheRoom) {
  Room r = started(ROOM_CABLECAR);
  pastintro(r);
  click(r, clickat(CX - 400, CY + 450, OBJ_FLYER));
  // The click plus 49 idles is 50 steps, the flyer's frame 50, when its text is read out.
  idle(r, 49);
  EXPECT_EQ(r.roommessage, 4) << "read out at its frame 50";
  click(r, clickat(CX + 520, CY));
  EXPECT_EQ(r.fire, 0) << "no clicks while it is shown";
  EXPECT_FLOAT_EQ(roombrightness(r), 0.3f);
  // flyerbig counts the flyer's frames; this idles until 10 frames past ROOM_FLYER_SHOWN, into its
  // fade-out.
  idle(r, ROOM_FLYER_SHOWN - r.flyerbig + 10);
  EXPECT_EQ(flyerfadeout(r), 10);
  EXPECT_NEAR(r.flyerx, CX, 1) << "it has come to the middle";
  EXPECT_NEAR(r.flyery, CY - 40, 1);
  EXPECT_NEAR(r.flyerrot, 360, 1) << "after one turn";
  EXPECT_NEAR(roombrightness(r), 0.6f, 1e-5);
  idle(r, 11);
  click(r, clickat(CX + 520, CY));
  EXPECT_EQ(r.fire, 1) << "clicks again once it has gone";
  // Once the flyer has gone, flyerbig rests at -1.
  EXPECT_EQ(r.flyerbig, -1);
}

TEST(CableCar, DoorsOpenThenTheHintFollowsUnlessTheCarWasStarted) {
  // Both cases go through the same opening of the doors; only the second presses the car button
  // before waiting.
  for (bool start : {false, true}) {
    Room r = stationwithopendoors(start);
    if (start) click(r, carbuttonclick(r));
    idle(r, 200);
    // The hint would have come 100 frames after "doors open"; starting the car skips it.
    EXPECT_EQ(r.roommessage == 11, !start) << (start ? "started" : "waiting");
  }
}

}  // namespace
