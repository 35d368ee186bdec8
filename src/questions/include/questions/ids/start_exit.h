/*
 * Lists the ids 1001 to 1003 for the macro X.
 */
#pragma once
#define TESSALY_IDS_START_EXIT(X) X(1001) X(1002) X(1003)
