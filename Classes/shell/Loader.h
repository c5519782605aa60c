#pragma once

#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Texture2D.h"
#include "engine/Value.h"

// The game's graphics files: at start the package's "settings.plist" (one entry per machine: its files and
// layout) and "Animations.plist" (named frame animations), the sprite sheets common to the whole game and
// their animations; while the lobby shows, the lobby's sheet; while a machine is open, that machine's images,
// sheets and sounds. It also knows, per lobby position, whether the machine's files are there. A child of
// the root layer for the whole run.
class Loader : public gx::Node {
public:
    static Loader* create();
    ~Loader() override;
    const char* typeName() const override { return "Loader"; }

    // Reads both package files, adds the common sheets to the sprite-frame cache and builds the common
    // animations (the group "Box").
    void load_png();
    // The lobby's sheet "interface_menu.plist" on its texture "interface_menu.png", and back out again.
    void onAtlasMenu();
    void offAtlasMenu();

    // Loads the images, sheets and sounds of `machine` and remembers it as the open machine.
    void LoadAtlas(int machine);
    void oNatlas(int machine);
    // Preloads the sounds of the machine that SM says is being opened.
    void onSound();
    // Drops the open machine's sheets, textures and sounds.
    void removeAtlas();
    void offSound();

    // After the back-end's first answer: marks the lobby positions whose machine files ship with the package
    // ("FilesInDevice" "1") or were downloaded (the machine's name key is true in the settings store).
    void isLoadAtlas();
    // A position out of range reads as absent.
    bool isYesLoadAtlas(int position) const;
    void setLoadAtlas(int position);

    // The package's "settings.plist": machine number as decimal text to the machine's entry.
    const gx::Value& getSettingsDictionary() const { return settingsDictionary; }

private:
    // Builds one record of "Animations.plist" into the animation cache.
    void animationPreload(const gx::Value& record);
    // A file of a machine's "Files": its path in the package when there, else in the writable directory.
    static std::string machineFilePath(const std::string& name);
    const gx::ValueVector& machineFiles(int machine) const;
    void addMachineImage(const std::string& image, const gx::ValueVector& files);

    int openMachine = 0;
    std::vector<bool> presentFlags;
    gx::RefPtr<gx::Texture2D> lobbySheetTexture;
    std::vector<gx::RefPtr<gx::Texture2D>> machineTextures;
    gx::Value settingsDictionary;
    gx::Value animationsDictionary;
};
