/*
 * Drops the three shared objects in turn, each through its own purgeShared.
 */
#include "shell/GameSingletons.h"

#include "shell/BoostCharms.h"
#include "shell/SM.h"
#include "shell/UserSettings.h"

void GameSingletons::purge() {
    SM::purgeShared();
    UserSettings::purgeShared();
    BoostCharms::purgeShared();
}
