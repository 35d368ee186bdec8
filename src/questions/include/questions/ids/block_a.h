#pragma once
// Questions 1004-1040: one X(id) per question that has a table.
#define TESSALY_IDS_BLOCK_A(X)
