#pragma once

namespace moonvale {

class Driver;

/// "ads" and "offerwall" make the advertising stand-ins misbehave; "wallet" sets the player's balances.
void AddShopVerbs(Driver& driver);

}  // namespace moonvale
