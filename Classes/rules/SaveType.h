#pragma once

// Save types: the event that ends in a save, which decides the save's continuation.
namespace SaveType {
constexpr int TimeBonus = 1;      // time bonus collected; offer-wall coins
constexpr int DoubleUp = 2;       // double-up result
constexpr int BonusGame = 3;      // bonus-game win
constexpr int ShopPackage = 5;    // coin package bought
constexpr int Spin = 6;           // a spin's stake, win and experience
constexpr int SocialReward = 8;   // the one-time social-login reward
constexpr int SilverWheel = 9;    // paid wheel spins
constexpr int GoldWheel = 10;
constexpr int PlatinumWheel = 11;
}  // namespace SaveType
