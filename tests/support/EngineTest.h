#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace gx::test {

// A fresh engine with a 1024 x 768 view and a running scene; log lines are captured instead of printed.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::instance().reset();
        setLogSink([this](const std::string& line) { logLines.push_back(line); });
        Director::instance().setView(Size{1024.0f, 768.0f});
        scene = Scene::create();
        Director::instance().runWithScene(scene);
    }
    void TearDown() override {
        Director::instance().reset();
        setLogSink(nullptr);
    }
    // Steps `count` frames of 1/60 s.
    void frames(int count, double dt = 1.0 / 60.0) {
        for (int i = 0; i < count; ++i) Director::instance().mainLoop(dt);
    }
    int countLog(const std::string& line) const {
        int n = 0;
        for (const std::string& l : logLines) n += l == line ? 1 : 0;
        return n;
    }

    Scene* scene = nullptr;
    std::vector<std::string> logLines;
};

}  // namespace gx::test
