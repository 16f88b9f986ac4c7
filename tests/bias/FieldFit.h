#pragma once
// The bias windows' fitting checks are the program's shared ones.
#include "FittedFields.h"

namespace quobix::test::bias {

using quobix::test::extremeNumbers;
using quobix::test::isNumberText;
using quobix::test::numbersWiderThanTheirField;

}  // namespace quobix::test::bias
