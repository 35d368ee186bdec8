delete from tb_test;
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,1,1,1060,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,1,2,1051,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,1,3,1081,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,1,4,1012,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,1,5,1009,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,1,6,1058,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,1,7,1066,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,1,8,1057,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,1,9,1006,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,1,10,1073,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,1,11,1039,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,1,12,1005,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,1,13,1083,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,1,14,1074,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,1,15,1061,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,1,16,1003,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,1,17,1042,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,1,18,1001,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,1,19,1022,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,1,20,1036,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,1,21,1021,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,1,22,1065,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,1,23,1076,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,1,24,1029,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,1,25,1088,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,1,26,1025,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,1,27,1017,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,1,28,1008,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,1,29,1032,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,1,30,1075,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,1,31,1056,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,1,32,1027,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,1,33,1041,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,1,34,1033,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,1,35,1055,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,1,36,1078,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,1,37,1018,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,1,38,1068,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,1,39,1079,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,1,40,1016,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,2,1,1070,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,2,2,1089,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,2,3,1062,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,2,4,1030,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,2,5,1024,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,2,6,1064,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,2,7,1077,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,2,8,1038,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,2,9,1040,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,2,10,1054,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,2,11,1085,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,2,12,1011,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,2,13,1043,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,2,14,1072,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,2,15,1023,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,2,16,1046,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,2,17,1063,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,2,18,1013,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,2,19,1069,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,2,20,1084,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,2,21,1015,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,2,22,1049,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,2,23,1086,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,2,24,1004,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,2,25,1052,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,2,26,1028,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,2,27,1048,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,2,28,1082,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,2,29,1050,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,2,30,1037,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,2,31,1031,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,2,32,1002,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,2,33,1053,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,2,34,1010,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,2,35,1047,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,2,36,1020,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,2,37,1014,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,2,38,1087,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,2,39,1026,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,2,40,1080,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,3,1,1035,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,3,2,1067,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,3,3,1045,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,3,4,1071,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,3,5,1019,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,3,6,1059,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,3,7,1007,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,3,8,1034,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,3,9,1090,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,3,10,1044,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,3,11,1070,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,3,12,1054,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,3,13,1009,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,3,14,1049,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,3,15,1016,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,3,16,1043,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,3,17,1006,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,3,18,1052,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,3,19,1062,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,3,20,1031,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,3,21,1042,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,3,22,1074,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,3,23,1034,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,3,24,1013,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,3,25,1028,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,3,26,1078,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,3,27,1064,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,3,28,1004,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,3,29,1090,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,3,30,1015,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,3,31,1058,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,3,32,1088,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,3,33,1010,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,3,34,1023,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,3,35,1082,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,3,36,1071,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,3,37,1033,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,3,38,1061,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,3,39,1035,1);
insert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (1,3,40,1085,1);
