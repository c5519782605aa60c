/*
 * Sizes the root node to the director's window size, read when init runs.
 */
#include "engine/Scene.h"

#include "engine/Director.h"

namespace gx {

Scene* Scene::create() { return make<Scene>(); }

bool Scene::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2{0.5f, 0.5f});
    setContentSize(Director::instance().getWinSize());
    return true;
}

}  // namespace gx
