// Loading and releasing the rooms' pictures, and the pixel tests against the pointer.
#include <string>

#include "core/core.h"
#include "core/images.h"
#include "rooms/roomimages.h"
#include "rooms/rooms.h"
#include "solitaire/levels.h"
#include "solitaire/solitaire.h"

Image bigboxopenimage, bigboxclosedimage, stickimage, stickshadowimage, helipartimage,
    littleboxclosedimage, littleboxshadowimage, littleboxopenimage, crowimage, keyimage,
    drawerimage;
Image roomimage, fireimage, flyerimage, flyerbigimage, toolboxopenimage, toolimage, cableimage,
    greenbuttonimage, cablecarimage, door1image, door2image, carbuttonimage;
Image roombgimage, roomprobeimage, roomprobe2image;
float roomalpha = 1;

namespace {
Image* const roompictures[] = {
    &bigboxopenimage, &bigboxclosedimage, &stickimage, &stickshadowimage, &helipartimage,
    &littleboxclosedimage, &littleboxshadowimage, &littleboxopenimage, &crowimage, &keyimage,
    &drawerimage, &roomimage, &fireimage, &flyerimage, &flyerbigimage, &toolboxopenimage,
    &toolimage, &cableimage, &greenbuttonimage, &cablecarimage, &door1image, &door2image,
    &carbuttonimage, &roombgimage, &roomprobeimage, &roomprobe2image};

struct RoomPicture {
  Image* image;
  const char* file;
  bool centred;  // the rest are placed by their top left corner
};

const RoomPicture room1pictures[] = {
    {&bigboxopenimage, "bigboxopen.png", false}, {&bigboxclosedimage, "bigboxclosed.png", false},
    {&stickimage, "stick.png", false}, {&stickshadowimage, "stickshadow.png", false},
    {&helipartimage, "helipart.png", false},
    {&littleboxclosedimage, "littleboxclosed.png", false},
    {&littleboxshadowimage, "littleboxshadow.png", false},
    {&littleboxopenimage, "littleboxopen.png", false}, {&crowimage, "crow.png", false},
    {&keyimage, "key.png", false}, {&drawerimage, "drawer.png", false}};
const RoomPicture room2pictures[] = {
    {&roomimage, "room.png", true}, {&fireimage, "fire.png", false},
    {&flyerimage, "flyer.png", false}, {&flyerbigimage, "flyer-big.png", true},
    {&toolboxopenimage, "toolbox-open.png", false}, {&toolimage, "tool.png", false},
    {&cableimage, "cable.png", false}, {&greenbuttonimage, "greenbutton.png", false},
    {&cablecarimage, "cablecar.png", false}, {&door1image, "door1.png", false},
    {&door2image, "door2.png", false}, {&carbuttonimage, "button.png", false}};

int roomofcurrentlevel() {
  return curlevel >= 0 && curlevel <= 200 ? roomindex[curlevel] : 0;
}

template <size_t N>
void loadpictures(const std::string& folder, const RoomPicture (&list)[N]) {
  for (const RoomPicture& p : list)
    *p.image = p.centred ? loadimg(folder + p.file) : loadimghandle(folder + p.file, 0, 0);
}
}  // namespace

void loadroomstuff() {
  deleteroomstuff();
  int r = roomofcurrentlevel();
  if (r != ROOM_WRECK && r != ROOM_CABLECAR) return;
  std::string folder = "data\\adventure/" + std::to_string(r) + "/";
  roombgimage = loadimg(folder + "bg.jpg");
  if (r == ROOM_WRECK) loadpictures(folder, room1pictures);
  else loadpictures(folder, room2pictures);
  roomprobeimage = loadimghandle("data\\ui\\coll.png", 0, 0);
  roomprobe2image = loadimghandle("data\\ui\\coll2.png", 0, 0);
}

void deleteroomstuff() {
  for (Image* i : roompictures) *i = Image();
}

bool pointertouches(const Image& img, float x, float y, bool secondprobe) {
  const Image& probe = secondprobe ? roomprobe2image : roomprobeimage;
  if (!img || !probe) return false;
  return plat_imagescollide(img, x, y, 0, probe, float(mousex), float(mousey), 0);
}

bool sticktouches(const Room& r, const Image& img, float x, float y) {
  if (!stickheld(r) || !img || !stickimage) return false;
  return plat_imagescollide(img, x, y, 0, stickimage, float(mousex) - 74, float(mousey) - 221,
                            0);
}

void drawroomimg(const Image& img, float x, float y, float alpha) {
  if (alpha <= 0) return;
  plat_setalpha(alpha * roomalpha);
  drawimg(img, x, y);
}
