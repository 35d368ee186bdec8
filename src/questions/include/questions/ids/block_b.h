#pragma once
// Questions 1041-1078: one X(id) per question that has a table.
#define TESSALY_IDS_BLOCK_B(X) \
    X(1041) X(1042) X(1043) X(1044) X(1045) X(1046) X(1047) X(1048) X(1049) X(1050) \
    X(1051) X(1052) X(1053) X(1054) X(1055) X(1056) X(1057) X(1058) X(1059) X(1060) \
    X(1061) X(1062) X(1063) X(1064) X(1065) X(1066) X(1067) X(1068) X(1069) X(1070) \
    X(1071) X(1072) X(1073) X(1074) X(1075) X(1076) X(1077) X(1078)
