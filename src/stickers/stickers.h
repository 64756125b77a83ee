// Stickers and the album.
#pragma once

void loadstickergraphics();
