// Story intro and outro.
#pragma once

void inststory();
void showstory();
void instoutro();
void showoutro();
