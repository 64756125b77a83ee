// The first section of the price table as numbers: what things cost in the shop and what the
// levels pay. The numbers belong to the rules, which pay from them.
#include "core/configfiles.h"
#include "shop/shop.h"
#include "text/text.h"

void readprices() {
  for (int line = 1; line <= PRICE_LINES; line++) setprice(line, settingvalue(pricetext(1, line)));
}
