// Starts of the application object beside a scratch "executable folder", in a scratch current
// directory, with a clock standing at 2024-05-17 09:41:07.250 and every message box recorded.
#pragma once

#include "core/App.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "tests/platform/base_files.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace coretest {

class ScratchStart : public ::testing::Test {
protected:
    void SetUp() override {
        plat::SetExeDirectoryForTest(exeDir.path());
        plat::SetMessageBoxResponder([this](const plat::MessageBoxCall& call) {
            boxes.push_back(call);
            return plat::IDOK;
        });
    }
    void TearDown() override {
        plat::SetMessageBoxResponder({});
        plat::SetExeDirectoryForTest("");
    }

    // A new application object's start-up.
    bool Start() {
        app = std::make_unique<CQV5208VivozeZirorApp>();
        return app->InitInstance();
    }

    testfiles::ScratchDir exeDir;
    testfiles::ScratchDir workDir;
    testfiles::ScopedCwd cwd{workDir.path()};
    plat::ManualClock clock{2024, 5, 17, 9, 41, 7, 250};
    plat::ScopedClock installed{&clock};
    std::vector<plat::MessageBoxCall> boxes;
    std::unique_ptr<CQV5208VivozeZirorApp> app;
};

} // namespace coretest
