/*
 * Looks up the picture listed under symbol code 44 in the settings entry of the machine that is
 * open.
 */
#include "machine/GoldSymbolFrame.h"

#include "machine/KorobkaLoad.h"
#include "shell/SM.h"

namespace {

constexpr int kGoldSymbolCode = 44;

}  // namespace

std::string goldSymbolFrame() {
    const KorobkaLoad* scene = SM::shared()->returnKorobka();
    if (!scene) return {};
    return scene->machineDictionary.at("symbol").at(std::to_string(kGoldSymbolCode)).asString();
}
