#include "controller/drv/CPowerCtrl.h"

namespace {

constexpr int kHoldLine = 363, kAuxLine = 227;

}  // namespace

CPowerCtrl::CPowerCtrl(int id, const char* name)
    : CDriverBase(id, name, "BB_DEBUG_POWERCTRL"), m_holdLine(kHoldLine), m_auxLine(kAuxLine) {
    m_holdLine.MakeOutput(true);
    m_auxLine.MakeOutput(true);
    AuxOff();
}

void CPowerCtrl::TurnOn() {
    DrvDebug.Event(9, " Turn On ");
    m_holdLine.Set(true);
    AuxOff();
}

void CPowerCtrl::TurnOff() {
    DrvDebug.Event(10, " Turn Off ");
    m_holdLine.Set(false);
}
