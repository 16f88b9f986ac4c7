#include "core/ui/ProgramRules.h"

#include "core/ui/AccessKeys.h"
#include "core/ui/EnterPresses.h"
#include "core/ui/ProgramStyle.h"
#include "core/ui/WheelRule.h"

namespace quobix {

void installProgramRules() {
    installProgramStyle();
    installAccessKeyRules();
    installEnterPresses();
    installWheelRule();
}

}  // namespace quobix
