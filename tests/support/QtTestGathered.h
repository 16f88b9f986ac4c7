#pragma once
// Given to the compiler before every tst_*.cpp of a gathered Qt Test program
// (-include): a file that still ends with QTEST_MAIN, which would give it a
// main of its own beside the program's, registers its class as QUOBIX_QTEST
// does. Qt Test's header is read first so that its definition is the one
// replaced; its include guard keeps the file's own #include from restoring it.
#include <QtTest/qtest.h>

#include "QtTestRegistry.h"

#undef QTEST_MAIN
#define QTEST_MAIN(TestClass) QUOBIX_QTEST(TestClass)
