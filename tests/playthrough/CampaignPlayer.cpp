#include "playthrough/CampaignPlayer.h"

namespace Brindlecove::Testing {

void CampaignPlayer::MakeMove() {
    quests.MakeMove();
}

}
