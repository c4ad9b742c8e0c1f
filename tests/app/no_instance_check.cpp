// CTest runs every test case of an executable as a process of its own, several at a time: each
// builds the calculator's window, and none of them may count as a second instance of another.

#include "hostlink/custom_demon.h"

namespace stavik {
namespace {

const bool instance_check_off = (TkdbCustomDemon::SetInstanceCheckEnabled(false), true);

}  // namespace
}  // namespace stavik
