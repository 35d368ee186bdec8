#pragma once
// Questions 1041-1078: one X(id) per question that has a table.
#define TESSALY_IDS_BLOCK_B(X)
