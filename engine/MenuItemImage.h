#pragma once

#include <string>

#include "engine/MenuItemSprite.h"

namespace gx {

// A menu item made from image names. Each name is a cached sprite frame when the frame cache has it, else an
// image file of the package; a name that is neither gives a placeholder (see Sprite). An empty name means no
// image of that kind.
class MenuItemImage : public MenuItemSprite {
public:
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 MenuCallback callback = {});
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled, MenuCallback callback = {});
    bool init(const std::string& normal, const std::string& selected, const std::string& disabled,
              MenuCallback callback);
    // Replace the normal or the selected image by the one named.
    void setNormalImageName(const std::string& name);
    void setSelectedImageName(const std::string& name);

    const char* typeName() const override { return "MenuItemImage"; }

private:
    static Node* imageNamed(const std::string& name);
};

}  // namespace gx
