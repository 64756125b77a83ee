// The shop before a solitaire level.
#pragma once

void instshop();
void showshop();
