#pragma once
// Play-through checks of the trade window (panel 28) at a trading post of a common town:
// the post placed through the build menu's town category and built by the villagers, its
// window opened by a click on its trade icon above it; a sale and a purchase made with the
// rows' buttons and accepted, and a standing deal set in the deals tab, each read back from
// the town's records in the state dump.

class PlayThrough;

// In a common town (its coins and goods move) whose hall stands, with lumber and coins for
// a trading post and no tool on: the building table's "TradingPost" row (listed in the town
// category) is placed and built. A click on its trade icon (the dump's "TradePost:" line
// gives where it falls) opens the trade window with the town's time standing. The minus
// button of the first row with goods sells one unit, the plus buttons of two other rows buy
// one unit each; the window's total ("LAB_TRADE_TOTAL_VAL") is its sales less its purchases
// and fee. The accept button then closes the window, the coins move by that total, the sold
// kind's stock falls by the one unit at once and no other kind moves, and the post's ship
// is under way with one unit of each of the two kinds bought ("TradeCargo:"). The days run
// at the fourth speed until the ship is back ("Trade ship arrived!"): each kind bought is in
// the stock by its unit and booked as bought ("StockBought:"). Villagers come to work at the
// post (one or two, its "Slots: Worker 2"). The window opened again shows the deals tab
// ("RBT_TRADE_DEALS"): an empty slot's list button opens the resource list, a resource row
// fills the slot (the "TradePost:" line's slot names a resource), and the slot's plus
// button raises its target by one. The window is closed with its close button and the post
// keeps its deal.
void CheckCommonTownTradesAtItsTradingPost(PlayThrough& play);
