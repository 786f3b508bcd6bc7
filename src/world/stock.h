#pragma once
// The counts of care items in hand: what the shop and the inspector add to them.

#include <cstdint>

// What one restock from the shop adds.
inline constexpr uint32_t restockAmount = 3;

// The stock with `added` more, held at the largest 32-bit count.
uint32_t addToStock(uint32_t stock, uint32_t added);

// Five more kibble portions, held at the largest 32-bit count.
uint32_t addKibbleRations(uint32_t portions);

struct World;

// The inspector's "+5 Kibble Rations": five more portions in the World's stock.
void giveKibbleRations(World& world);
