// What the player asked for, carried out once the frame has been drawn.

#include "shell/ui_actions.h"

#include "shell/pointer_tools.h"
#include "world/badges.h"
#include "world/care_items.h"
#include "world/location_setup.h"
#include "world/stock.h"
#include "world/toys.h"

// Switches the toys over to the tool just chosen in the tools popup.
static void selectTool(World& world, Tool tool, Vector2 pointer)
{
    putAwayToys(world, tool == Tool::featherWand, tool == Tool::laserPointer);
    if (tool == Tool::featherWand) runFeatherWand(world.wand, pointer);
    if (tool == Tool::laserPointer) runLaserPointer(world.laser, world, pointer);
}

// Flips the mute flag; muting cuts a purr short, the other sounds play out. The
// settings window's check box lets the purr finish instead: the two differ on purpose.
static void toggleMute(Game& game)
{
    const bool wasMuted = game.settings.muteAll;
    game.settings.muteAll = !wasMuted;
    if (!wasMuted && isSoundEffectPlaying(game.sounds, SoundEffect::purr))
        stopSoundEffect(game.sounds, SoundEffect::purr);
}

// Restocking is free; the till rings unless muted.
static void restock(Game& game, uint32_t& stock)
{
    stock = addToStock(stock, restockAmount);
    playSoundEffect(game.sounds, SoundEffect::purchase, 0.35f, game.settings.muteAll);
}

void applyUiAction(Game& game, UiAction action, float pointerX, float pointerY)
{
    World& world = game.world;
    BadgeStats& badges = game.badges;
    if (isSelectToolAction(action)) {
        selectTool(world, toolOfAction(action), {pointerX, pointerY});
        return;
    }
    if (isTravelAction(action)) {
        setupLocation(world, locationOfAction(action));
        return;
    }
    switch (action) {
    case UiAction::serveKibble: serveFood(world, badges, pointerX, false); break;
    case UiAction::serveGourmet: serveFood(world, badges, pointerX, true); break;
    case UiAction::placeCatnip: placeCatnipPatch(world, pointerX); break;
    case UiAction::refillWater: serveWater(world, badges, pointerX); break;
    case UiAction::toggleMute: toggleMute(game); break;
    case UiAction::openShop: game.ui.shopOpen = true; break;
    case UiAction::closeShop: game.ui.shopOpen = false; break;
    case UiAction::restockGourmet: restock(game, world.gourmetCans); break;
    case UiAction::restockCatnip: restock(game, world.catnipTreats); break;
    default: break;
    }
}

bool applyFrameActions(Game& game, const PlayerRequests& requests, const FrameActions& actions, Vector2 pointer,
                       const Moment& moment)
{
    carryOutPlayerRequests(game, requests);
    if (carryOutSettingsActions(game, actions.settings, moment)) return true;
    carryOutInspectorActions(game, actions.inspector);
    applyUiAction(game, actions.overlay, pointer.x, pointer.y);
    return false;
}
