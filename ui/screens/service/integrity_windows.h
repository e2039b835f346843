// The pages of the integrity check. They are worked by touch.
#pragma once

#include "ui/core/switching.h"
#include "ui/core/window.h"
#include "ui/screens/service/integrity_checks.h"

enum IntegrityComponentId : int {
    KS_INTEGRITY_CHANGE_BACK = 3007,
    KS_INTEGRITY_CHANGE_ENTER,
    KS_INTEGRITY_DELETE_BACK,
    KS_INTEGRITY_DELETE_ENTER,
    KS_INTEGRITY_LIST_ID_LIVE,
    KS_INTEGRITY_LIST_ID_BACK,
    KS_INTEGRITY_LIST_ID_UP,
    KS_INTEGRITY_LIST_ID_DOWN,
    KS_INTEGRITY_LIST_ID_FIRST_ROW,
};

struct IntegrityPage {
    static constexpr int kRows = 5;

    IntegrityList records;
    int start = 0;
};

constexpr bool Includes(int loadType, IntegrityCheck check) { return loadType == check || loadType == KS_CHECK_BOTH; }

GuiWindow KSIntegrityWaitingUi(int loadType);
GuiWindow KSIntegrityResultUi(int loadType, int changeFailures, int deleteFailures);

// It draws from `page`, which has to outlive it.
GuiWindow KSIntegrityListUi(IntegrityCheck check, const IntegrityPage& page);
