#include "controller/drv/CGear.h"

void CGear::Destroy() {
    m_enable = false;
    if (m_run.exchange(false))
        DrvDebug(kLogVerbose, "thread - destroy\n");
}

void CGear::Switch(bool enable, const char* verb) {
    if (!m_run)
        return DrvDebug(kLogError, "thread %s error - already destroy\n", verb);
    m_enable = enable;
    DrvDebug(kLogInfo, "thread %s\n", verb);
}
