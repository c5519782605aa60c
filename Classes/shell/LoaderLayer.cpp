#include "shell/LoaderLayer.h"

#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "shell/HelloWorld.h"
#include "shell/SM.h"

LoaderLayer* LoaderLayer::createOnRoot(int touchPriority) {
    HelloWorld* root = SM::shared()->returnHello();
    if (!root) {
        gx::log("LoaderLayer: no root layer to show the overlay on");
        return nullptr;
    }
    LoaderLayer* layer = make<LoaderLayer>();
    layer->setTouchPriority(touchPriority);
    layer->setSwallowsTouches(true);
    layer->setTouchEnabled(true);
    root->addChild(layer, kZOrder);
    return layer;
}

LoaderLayer* LoaderLayer::createGl() {
    gx::log("LOAD LAYER GL +++");
    LoaderLayer* layer = createOnRoot(kSplashTouchPriority);
    if (!layer) return nullptr;
    SM* sm = SM::shared();
    gx::Sprite* splash = gx::Sprite::create("Screen_Fon.png");
    splash->setScale(sm->returnWinSize_o_size());
    splash->setAnchorPoint(gx::Vec2{0.5f, 0.0f});
    splash->setPosition(static_cast<float>(sm->returnWinSizeWidth()) / 2.0f, 0.0f);
    layer->addChild(splash, -1);
    layer->addChild(gx::LayerColor::create(gx::Color4B{0, 0, 0, 255}), -5);
    return layer;
}

LoaderLayer::~LoaderLayer() { SM::forget(this); }

void LoaderLayer::closeLoadLayer() {
    gx::log("CLOSE LOAD LAYER +++");
    SM::shared()->crLoadLayer(nullptr);
    setTouchEnabled(false);
    removeAllChildrenWithCleanup(true);
    removeFromParentAndCleanup(true);
}

bool LoaderLayer::onTouchBegan(gx::Touch* /*touch*/) { return true; }
