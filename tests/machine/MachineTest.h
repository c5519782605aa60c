#pragma once

#include "shell/KorobkaConfig.h"
#include "shell/ShellTest.h"

class ParseManagerPlus;

namespace machine_test {

// A fresh engine and settings store whose first run wrote the factory configuration, and a
// ParseManagerPlus registered in SM that holds the parsed global keys.
class MachineTest : public shell::test::ShellTest {
protected:
    void SetUp() override;

    // Parses machine `number`'s keys as the machine's opening does and returns its tables.
    const KorobkaConfig& openConfig(int number);

    ParseManagerPlus* parsePlus = nullptr;
};

}  // namespace machine_test
