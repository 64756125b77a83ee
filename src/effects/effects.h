// The effect pool.
#pragma once

void loadeffects();
