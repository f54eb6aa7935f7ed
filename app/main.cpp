// race: the game's player.

#include "app/Player.h"

int main(int argc, char** argv) {
    return race::RunPlayer(argc, argv);
}
