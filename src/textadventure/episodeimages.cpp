#include "textadventure/episodeimages.h"

#include <string>

#include "core/images.h"
#include "textadventure/textadventure.h"

Image episodepopupimage, episodepictureimage, episodetilerimage;
Image episodeflareimage[2], episodeshineimage[2], episoderesultimage[2];

void loadepisodestuff(int e) {
  deleteepisodestuff();
  const std::string dir = "data\\textadventure\\";
  episodepopupimage = loadimg(dir + "popup.png");
  episodepictureimage = loadimg(dir + "popup-textadventure" + std::to_string(e) + ".png");
  episodetilerimage = loadimg(dir + "tiler.png");
  episodeflareimage[0] = loadanimimg(dir + "flare-lose.png", 380, 380, 32);
  episodeflareimage[1] = loadanimimg(dir + "flare-win.png", 380, 380, 32);
  episodeshineimage[0] = loadimg(dir + "shine_lose.png");
  episodeshineimage[1] = loadimg(dir + "shine_win.png");
  episoderesultimage[0] = loadimg(dir + "lose.png");
  episoderesultimage[1] = loadimg(dir + "win.png");
}

void deleteepisodestuff() {
  episodepopupimage = episodepictureimage = episodetilerimage = Image();
  for (int i = 0; i < 2; i++)
    episodeflareimage[i] = episodeshineimage[i] = episoderesultimage[i] = Image();
}
