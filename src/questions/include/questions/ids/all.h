#pragma once
// The ids of the questions that have a table, in order; each block keeps its
// own list.

#include "questions/ids/block_a.h"
#include "questions/ids/block_b.h"
#include "questions/ids/start_exit.h"

#define TESSALY_QUESTION_IDS(X) TESSALY_IDS_START_EXIT(X) TESSALY_IDS_BLOCK_A(X) TESSALY_IDS_BLOCK_B(X)
