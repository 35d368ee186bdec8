#pragma once
// The one list of questions: X(id) for every question class, grouped by what
// the questions practise (the program walks them in id order). A listed id
// without a table fails to link; a table whose id is not listed fails to compile.

#include <algorithm>
#include <iterator>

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
    X(1079) X(1080) X(1081) X(1082) X(1083) X(1084) X(1085) X(1086) X(1087) X(1088) \
    X(1089) X(1090) X(1091) X(1092) X(1093) X(1094) X(1095) X(1096) X(1097) X(1098) \
    X(1099) X(1100) X(1101) X(1102) X(1103) X(1104) X(1105) X(1106) X(1107) X(1108) \
    X(1109) X(1110) X(1111) X(1112) X(1113) X(1114) X(1115) X(1116) X(1117) X(1118) \
    X(1119) X(1120) X(1121) X(1131) X(1132) \
    /* views, viewports, layers, selection, move and rotate */ \
    X(1122) X(1123) X(1124) X(1125) X(1126) X(1127) X(1128) X(1129) X(1130) X(1133) \
    X(1134) X(1135) X(1136) X(1137) X(1138) X(1139) X(1140) X(1141) X(1142) X(1143) \
    X(1144) X(1145) X(1146) X(1147) X(1148) X(1149) X(1150) X(1151) X(1152) X(1153) \
    X(1154) X(1155) X(1156) X(1157) X(1158) X(1159) X(1160) X(1161) \
    /* modify commands, inquiry and properties */ \
    X(1162) X(1163) X(1164) X(1165) X(1166) X(1167) X(1168) X(1169) X(1170) X(1171) X(1172) \
    X(1173) X(1174) X(1175) X(1176) X(1177) X(1178) X(1179) X(1180) X(1181) X(1182) X(1183) \
    X(1184) X(1185) X(1186) X(1187) X(1188) X(1189) X(1190) X(1191) X(1192) X(1193) X(1194) \
    X(1195) X(1196) X(1197) X(1198) X(1199) X(1200) X(1201) \
    /* polyline, spline and hatch editing, blocks, attributes and text styles */ \
    X(1202) X(1203) X(1204) X(1205) X(1206) X(1207) X(1208) X(1209) X(1210) X(1211) \
    X(1212) X(1213) X(1214) X(1215) X(1216) X(1217) X(1218) X(1219) X(1220) X(1221) \
    X(1222) X(1223) X(1224) X(1225) X(1226) X(1227) X(1228) X(1229) X(1230) X(1231) \
    X(1232) X(1233) X(1234) X(1235) \
    /* text, text editing and dimension styles */ \
    X(1236) X(1237) X(1238) X(1239) X(1240) X(1241) X(1242) X(1243) X(1244) X(1245) \
    X(1246) X(1247) X(1248) X(1249) X(1250) X(1251) X(1252) X(1253) X(1254) X(1255) \
    X(1256) X(1257) X(1258) X(1259) X(1260) X(1261) X(1262) X(1263) X(1264) X(1265) \
    X(1266) X(1267) X(1268) X(1269) X(1270) \
    /* dimensioning, references, design centre, coordinate systems, placeholders */ \
    X(1271) X(1272) X(1273) X(1274) X(1275) X(1276) X(1277) X(1278) X(1279) X(1280) \
    X(1281) X(1282) X(1283) X(1284) X(1285) X(1286) X(1287) X(1288) X(1289) X(1290) \
    X(1291) X(1292) X(1293) X(1294) X(1295) X(1296) X(1297) X(1298) X(1299) X(1300) \
    X(1301) X(1302) X(1303) X(1304) X(1305) X(1306) X(1307) X(1308) X(1309) X(1310) \
    X(1311) X(1312) X(1313) X(1314) X(1315) X(1316) X(1317) X(1318) X(1319) X(1320) \
    /* end of the list */
// clang-format on

namespace questions {

// The ids in list order, and what follows from them: nothing else writes the
// number of questions or the last id down.
#define TESSALY_ID_ENTRY(listed) listed,
inline constexpr int kQuestionIds[] = {TESSALY_QUESTION_IDS(TESSALY_ID_ENTRY)};
#undef TESSALY_ID_ENTRY
inline constexpr int kQuestionCount = static_cast<int>(std::size(kQuestionIds));
inline constexpr int kFirstQuestionId =
    *std::min_element(std::begin(kQuestionIds), std::end(kQuestionIds));
inline constexpr int kLastQuestionId =
    *std::max_element(std::begin(kQuestionIds), std::end(kQuestionIds));

}  // namespace questions
