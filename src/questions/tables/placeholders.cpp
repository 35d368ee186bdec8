// The five questions kept free at the end of the numbering, CTM1316 to
// CTM1320: their frames show, but nothing the learner does is accepted.

#include "shorthand.h"

namespace questions {

TESSALY_QUESTION(1316){.frameCount = 2, .placeholder = true};
TESSALY_QUESTION(1317){.frameCount = 2, .placeholder = true};
TESSALY_QUESTION(1318){.frameCount = 2, .placeholder = true};
TESSALY_QUESTION(1319){.frameCount = 2, .placeholder = true};
TESSALY_QUESTION(1320){.frameCount = 2, .placeholder = true};

}  // namespace questions
