// Where the result of a won level sits: the board behind the title, the sums, the stars and
// the buttons, and the darker field of the sums and stars on it. Both are framed pictures
// stretched to these boxes (corners kept, edges stretched along their length only).
#pragma once

struct ResultBox {
  int x, y, w, h;  // top left corner and size, in virtual pixels
};

// Around the result's fixed places about the screen centre (hw, hh): the title at hh - 170,
// the buttons at hh + 300 and hw -/+ 300, the undo bonus at hw + 550.
ResultBox resultpanelbox(int hw, int hh);
// The sum line from hw - 420 to hw + 420 at hh - 40, the stars label at hh + 80 and the
// three stars at hw + 170 .. hw + 390, hh + 100.
ResultBox resultfieldbox(int hw, int hh);
// The inside of the board's frame: the sliding lines are cut off there.
ResultBox resultpanelinside(int hw, int hh);
