// The pictures of the episode being shown, loaded when it starts and released when it
// closes. Sets of two are [0] for a penalty, [1] for a reward.
#pragma once

#include "platform/platform.h"

extern Image episodepopupimage, episodepictureimage, episodetilerimage;
extern Image episodeflareimage[2], episodeshineimage[2], episoderesultimage[2];
