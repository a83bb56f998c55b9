#include "data/Player.h"

Player* Player::getInstance() {
    static Player* player = new Player();
    return player;
}

void Player::reset() {
    customerId = 0;
    snackType = 0;
    coffee = {};
    cookDatas.assign(kCookieCount, CookieData{});
    cupcake = {};
    donutDatas.assign(kDonutCount, DonutData{});
    pizza = {};
    sandwich = {};
}
