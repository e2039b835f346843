// The card: what follows when it is found ready, and when it is not.
#pragma once

// Shows and says what is wrong with it, by dashHubInfo.sdStatus.
void AppAnnounceCardProblem();

// Whatever was due to be said or done about the card is out of date.
void AppKillCardTimers();
