#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Texture2D.h"
#include "engine/Value.h"

// The game's graphics files: at start the package's "settings.plist" (one entry per machine: its files and
// layout) and "Animations.plist" (named frame animations), the sprite sheets common to the whole game and
// their animations; while the lobby shows, the lobby's sheet; while a machine is open, that machine's images,
// sheets and sounds. It also knows, per lobby position, whether the machine's files are there, and serves
// the queue of machine downloads one at a time through the Java side. A child of the root layer for the
// whole run.
//
// A machine's file is looked up in the package first, then in the writable directory, where downloaded
// files lie flat under the names of the machine's "Files". Machine frames carry the machine's prefix: a
// machine sheet that reused a common frame's name would take that frame away when the machine closes.
class Loader : public gx::Node {
public:
    // Asks the Java side to download the files of `machine`, which stands at lobby `position`.
    using DownloadRequest = std::function<void(int machine, int position)>;

    static Loader* create();
    ~Loader() override;
    const char* typeName() const override { return "Loader"; }

    // Reads both package files, adds the common sheets to the sprite-frame cache and builds the common
    // animations (the group "Box").
    void load_png();
    // The lobby's sheet "interface_menu.plist" on its texture "interface_menu.png", and back out again;
    // dropping a sheet that is not loaded does nothing.
    void onAtlasMenu();
    void offAtlasMenu();

    // Loads the images, sheets and sounds of `machine` and remembers it as the open machine (the files of a
    // machine still open go first).
    void LoadAtlas(int machine);
    void oNatlas(int machine);
    // Preloads the sounds of the machine that SM says is being opened.
    void onSound();
    // Builds (true) or drops (false) the named animations of the machine's group in "Animations.plist".
    void BOXAnim(int machine, bool load);
    // Drops exactly the sheets and textures that opening the open machine added, and its sounds.
    void removeAtlas();
    void offSound();

    // After the back-end's first answer: marks the lobby positions whose machine files ship with the package
    // ("FilesInDevice" "1") or were downloaded (the machine's name key is true in the settings store), and
    // empties the download queue. Downloads never start by themselves.
    void isLoadAtlas();
    // Positions out of range, or asked before isLoadAtlas, read as absent and not waiting.
    bool isYesLoadAtlas(int position) const;
    bool isNowDownload(int position) const;
    // Queues a tapped position whose files are absent. A position already present or already waiting is
    // not queued again; the download is asked for when the position is the first in the queue.
    void downloadAtlas(int position);
    void selectDownloadAtlas(int position);
    // The position's files are there (from isLoadAtlas, or a download ended). Present positions leave the
    // queue, and the Java side is asked for the new first one only when the first one changed.
    void setLoadAtlas(int position);
    // A download failed: the queue is emptied.
    void atlasError();

    // The package's "settings.plist": machine number as decimal text to the machine's entry.
    const gx::Value& getSettingsDictionary() const { return settingsDictionary; }
    // The positions waiting for their download, the one being downloaded first.
    const std::vector<int>& getDownloadQueue() const { return downloadQueue; }
    int getOpenMachine() const { return openMachine; }
    // Replaces the Java request (by default ParseManager::downloadAtlas); the tests record it here.
    void setDownloadRequest(DownloadRequest request) { downloadRequest = std::move(request); }

private:
    // Builds one record of "Animations.plist" into the animation cache; a record that lacks a key or all
    // its frames is skipped with a log line, and a missing frame is left out.
    void animationPreload(const gx::Value& record);
    const gx::ValueVector& machineFiles(int machine) const;
    void addMachineImage(int machine, const std::string& image, const gx::ValueVector& files);
    // True when isLoadAtlas has run and `position` is one of its positions; otherwise logs `operation`.
    bool isKnownPosition(int position, const char* operation) const;
    void requestDownload(int position) const;

    int openMachine = 0;
    std::vector<int> lobbyNumbers;
    std::vector<bool> presentFlags;
    std::vector<int> downloadQueue;
    gx::RefPtr<gx::Texture2D> lobbySheetTexture;
    std::vector<gx::RefPtr<gx::Texture2D>> machineTextures;
    // The frame lists that opening the open machine added, as the frame cache knows them.
    std::vector<std::string> machineSheets;
    gx::Value settingsDictionary;
    gx::Value animationsDictionary;
    DownloadRequest downloadRequest;
};
