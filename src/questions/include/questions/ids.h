#pragma once
// The one list of questions: X(id) for every question class, grouped by what
// the questions practise (the program walks them in id order). A listed id
// without a table fails to link; a table whose id is not listed fails to compile.

// clang-format off
#define TESSALY_QUESTION_IDS(X) \
    /* starting the program and leaving it: start_exit.cpp */ \
    X(1001) X(1002) X(1003) \
    /* toolbars, shortcut keys, command window, status strip, units: toolbars_and_keys.cpp */ \
    X(1004) X(1005) X(1006) X(1007) X(1008) X(1009) X(1010) X(1011) X(1012) X(1013) X(1014) X(1015) X(1016) \
    /* the options dialog and the toolbar fly-out: options_dialog.cpp */ \
    X(1017) X(1018) X(1019) X(1020) X(1021) X(1022) X(1023) X(1024) X(1025) X(1026) X(1027) X(1028) X(1029) \
    /* new drawings, opening and saving: new_open_save.cpp */ \
    X(1030) X(1031) X(1032) X(1033) X(1034) X(1035) X(1036) X(1037) X(1038) X(1039) X(1040) \
    /* closing, security options, plotting, the wizard, help and limits: closing_plotting_help.cpp */ \
    X(1041) X(1042) X(1043) X(1044) X(1045) X(1046) X(1047) X(1048) X(1049) X(1050) \
    X(1051) X(1052) X(1053) X(1054) X(1055) X(1056) X(1057) \
    /* drawing commands of drop-down 07: drawing_commands.cpp */ \
    X(1058) X(1059) X(1060) X(1061) X(1062) X(1063) X(1064) X(1065) X(1066) X(1067) \
    X(1068) X(1069) X(1070) X(1071) X(1072) X(1073) X(1074) X(1075) X(1076) X(1077) X(1078) \
    /* circles, ellipses, plines, splines, hatches, drafting settings, zoom and pan */ \
    /* views, viewports, layers, selection, move and rotate */ \
    /* modify commands, inquiry and properties */ \
    /* polyline, spline and hatch editing, blocks, attributes and text styles */ \
    /* text, text editing and dimension styles */ \
    /* dimensioning, references, design centre, coordinate systems, placeholders */ \
    X(1271) X(1272) X(1273) X(1274) X(1275) X(1276) X(1277) X(1278) X(1279) X(1280) \
    X(1281) X(1282) X(1283) X(1284) X(1285) X(1286) X(1287) X(1288) X(1289) X(1290) \
    X(1291) X(1292) X(1293) X(1294) X(1295) X(1296) X(1297) X(1298) X(1299) X(1300) \
    X(1301) X(1302) X(1303) X(1304) X(1305) X(1306) X(1307) X(1308) X(1309) X(1310) \
    X(1311) X(1312) X(1313) X(1314) X(1315) X(1316) X(1317) X(1318) X(1319) X(1320) \
    /* end of the list */
// clang-format on
